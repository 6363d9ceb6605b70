// Build step: stores PNGs in the layout a pixmap holds them in.
// Usage: brambleroute_raw_pictures OUTPUT_FOLDER PICTURE.png...
// Each picture becomes OUTPUT_FOLDER/<name>.raw.
#include "raw_picture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmap>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER PICTURE.png...\n", argv[0]);
        return 2;
    }
    const QDir output(arguments[1]);
    if (!output.mkpath(QStringLiteral(".")))
        return 1;
    for (const QString& path : arguments.mid(2)) {
        // Through a pixmap, so the stored layout is the one the game's pixmap will have.
        const QImage held = QPixmap(path).toImage();
        const QByteArray bytes = brambleroute::writeRawPicture(held);
        QFile file(output.filePath(QFileInfo(path).completeBaseName() + QStringLiteral(".raw")));
        if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "cannot store %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
