// A bare Qt window of the main window's size with one label and nothing else,
// the yardstick that tools/measure-startup times from outside against the
// game; with --backdrop it also shows the game's backdrop, decoded as the game
// decodes it. It runs until it is ended.
#include "ui/jpeg_image.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char** argv)
{
    const bool withBackdrop = argc > 1 && std::strcmp(argv[1], "--backdrop") == 0;
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(639, 479);
    if (withBackdrop) {
        QFile file(QStringLiteral(":/pictures/backdrop.jpg"));
        file.open(QIODevice::ReadOnly);
        auto* backdrop = new QLabel(&window);
        backdrop->setPixmap(QPixmap::fromImage(DecodeJpeg(file.readAll())));
        backdrop->setGeometry(0, 0, 640, 480);
    }
    auto* label = new QLabel(QStringLiteral("1"), &window);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(138, 78, 47, 42);
    window.show();
    return application.exec();
}
