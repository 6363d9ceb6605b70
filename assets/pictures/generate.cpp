// Writes every picture of the game into one folder, at 1x and 2x, and the list
// of them for Qt's resource compiler (pictures.qrc, under /pictures); with
// --language, the pictures with words on them, in the words of that
// language's catalogue, listed for that language (the folder's name); with --preview, writes composed views of the windows
// instead, for looking at the art; with --icons, the knight icon laid out as
// the desktop's icon theme wants it.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>
#include <QTranslator>
#include <QXmlStreamWriter>
#include <cstdio>
#include <exception>

#include "assets/pictures/catalogue.h"
#include "assets/pictures/desktop_icons.h"
#include "assets/pictures/jpeg_writer.h"
#include "assets/pictures/paint_kit.h"
#include "assets/pictures/preview.h"

namespace {

constexpr int kJpegQuality = 92;

// Returns the file's name.
QString writePicture(const art::PictureEntry& entry, int scale, const QDir& dir)
{
    QImage image;
    try {
        image = art::render(entry, scale);
    } catch (const std::exception& e) {
        throw std::runtime_error("the picture " + art::fileName(entry, scale).toStdString() + ": " + e.what());
    }
    const QString path = dir.filePath(art::fileName(entry, scale));
    if (entry.kind == art::FileKind::Jpeg)
        art::writeJpeg(image, path, kJpegQuality);
    else if (!image.save(path, "PNG"))
        throw std::runtime_error("cannot write " + path.toStdString());
    return art::fileName(entry, scale);
}

// The list is written last, so a build that stopped at a picture leaves none
// that would name it.
void writeResourceList(const QDir& dir, const QStringList& files, const QString& language)
{
    QFile file(dir.filePath(QStringLiteral("pictures.qrc")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write " + file.fileName().toStdString());
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartElement(QStringLiteral("RCC"));
    xml.writeStartElement(QStringLiteral("qresource"));
    xml.writeAttribute(QStringLiteral("prefix"), QStringLiteral("/pictures"));
    if (!language.isEmpty())
        xml.writeAttribute(QStringLiteral("lang"), language);
    for (const QString& name : files) {
        xml.writeStartElement(QStringLiteral("file"));
        xml.writeAttribute(QStringLiteral("alias"), name);
        xml.writeCharacters(dir.absoluteFilePath(name));
        xml.writeEndElement();
    }
    xml.writeEndDocument();
    if (!file.flush() || xml.hasError())
        throw std::runtime_error("cannot write " + file.fileName().toStdString());
}

void writeAll(const QDir& dir, bool onlyWithWords)
{
    QStringList files;
    for (const art::PictureEntry& entry : art::catalogue()) {
        if (onlyWithWords && !entry.words)
            continue;
        files << writePicture(entry, 1, dir);
        if (entry.hiDpi)
            files << writePicture(entry, 2, dir);
    }
    writeResourceList(dir, files, onlyWithWords ? dir.dirName() : QString());
}

// A catalogue that would leave a word in English, or none at all, is a mistake
// of the build, not something to draw around.
void loadCatalogue(QTranslator& translator, const QString& file)
{
    if (!translator.load(file) || translator.isEmpty())
        throw std::runtime_error("cannot read the catalogue " + file.toStdString());
    QCoreApplication::installTranslator(&translator);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const QString mode = args.size() >= 2 ? args[0] : QString();
    const bool preview = mode == QLatin1String("--preview") && args.size() == 2;
    const bool icons = mode == QLatin1String("--icons") && args.size() == 2;
    const bool language = mode == QLatin1String("--language") && args.size() == 3;
    if (args.size() != 1 && !preview && !icons && !language) {
        std::fprintf(stderr,
                     "usage: %s OUTPUT_DIR | --language CATALOGUE.qm OUTPUT_DIR | --preview OUTPUT_DIR"
                     " | --icons THEME_DIR\n",
                     argv[0]);
        return 2;
    }
    QTranslator translator;
    try {
        art::loadFonts();
        if (language)
            loadCatalogue(translator, args[1]);
        const QDir dir(args.last());
        if (!dir.mkpath(QStringLiteral(".")))
            throw std::runtime_error("cannot create " + args.last().toStdString());
        if (preview)
            art::writePreviews(dir);
        else if (icons)
            art::writeDesktopIcons(dir);
        else
            writeAll(dir, language);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "brambleroute_picture_gen: %s\n", e.what());
        return 1;
    }
    return 0;
}
