// The yardstick: a bare Qt window of the main window's size showing the same
// backdrop (through Qt's own JPEG reader) and one label in the score's font.
#include "startup_probe.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(639, 479);
    auto* backdrop = new QLabel(&window);
    backdrop->setPixmap(QPixmap(QStringLiteral(":/pictures/backdrop.jpg")));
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
