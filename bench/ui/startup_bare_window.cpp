// The yardstick: a bare Qt window of the main window's size showing the same
// backdrop, decoded as the game decodes it, and one label in the score's font.
// Qt's own reader would first ask every image plugin about the file, loading
// them all, which the game does not.
#include "bench/ui/startup_probe.h"
#include "ui/jpeg_image.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(639, 479);
    auto* backdrop = new QLabel(&window);
    QFile backdropFile(QStringLiteral(":/pictures/backdrop.jpg"));
    backdropFile.open(QIODevice::ReadOnly);
    backdrop->setPixmap(QPixmap::fromImage(DecodeJpeg(backdropFile.readAll())));
    backdrop->setGeometry(0, 0, 640, 480);
    auto* score = new QLabel(QStringLiteral("1"), &window);
    score->setObjectName(QStringLiteral("score"));
    QFont font(QStringLiteral("Blankenburg_UNZ1A"));
    font.setBold(true);
    font.setPixelSize(37);
    score->setFont(font);
    QPalette palette = score->palette();
    palette.setColor(QPalette::WindowText, QColor(255, 255, 0));
    score->setPalette(palette);
    score->setAlignment(Qt::AlignCenter);
    score->setGeometry(138, 78, 47, 42);
    probe::FirstPaint watch(QStringLiteral("score"), nullptr);
    window.show();
    return application.exec();
}
