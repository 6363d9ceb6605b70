// Writes every picture of the game into one folder, at 1x and 2x; with --preview,
// writes composed views of the windows instead, for looking at the art; with
// --icons, the knight icon laid out as the desktop's icon theme wants it.
#include <QDir>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>
#include <exception>

#include "assets/pictures/catalogue.h"
#include "assets/pictures/desktop_icons.h"
#include "assets/pictures/jpeg_writer.h"
#include "assets/pictures/paint_kit.h"
#include "assets/pictures/preview.h"

namespace {

constexpr int kJpegQuality = 92;

void writePicture(const art::PictureEntry& entry, int scale, const QDir& dir)
{
    const QImage image = art::render(entry, scale);
    const QString path = dir.filePath(art::fileName(entry, scale));
    if (entry.kind == art::FileKind::Jpeg) {
        art::writeJpeg(image, path, kJpegQuality);
        return;
    }
    if (!image.save(path, "PNG"))
        throw std::runtime_error("cannot write " + path.toStdString());
}

void writeAll(const QDir& dir)
{
    for (const art::PictureEntry& entry : art::catalogue()) {
        writePicture(entry, 1, dir);
        if (entry.hiDpi)
            writePicture(entry, 2, dir);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const QString mode = args.size() == 2 ? args[0] : QString();
    const bool preview = mode == QLatin1String("--preview");
    const bool icons = mode == QLatin1String("--icons");
    if (args.size() != 1 && !preview && !icons) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR | --preview OUTPUT_DIR | --icons THEME_DIR\n", argv[0]);
        return 2;
    }
    try {
        art::loadFonts();
        const QDir dir(args.last());
        if (!dir.mkpath(QStringLiteral(".")))
            throw std::runtime_error("cannot create " + args.last().toStdString());
        if (preview)
            art::writePreviews(dir);
        else if (icons)
            art::writeDesktopIcons(dir);
        else
            writeAll(dir);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "brambleroute_picture_gen: %s\n", e.what());
        return 1;
    }
    return 0;
}
