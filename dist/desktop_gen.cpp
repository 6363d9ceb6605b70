// Writes the desktop entry or the AppStream file with each language's lines
// added to the English one from that language's catalogue:
//   brambleroute_desktop_gen ENGLISH OUTPUT [LANGUAGE=CATALOGUE.qm]...
// ENGLISH ends in .desktop or in .xml. A text of the English file missing
// from dist/desktop_words.h stops it, and OUTPUT is then left as it was.
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTranslator>

#include <cstdio>
#include <memory>

#include "dist/desktop_translation.h"
#include "dist/desktop_words.h"

namespace {

using desktopfiles::TranslationError;

QString ReadText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw TranslationError("cannot read " + path.toStdString() + ": " + file.errorString().toStdString());
    return QString::fromUtf8(file.readAll());
}

void WriteText(const QString& path, const QString& text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        throw TranslationError("cannot write " + path.toStdString() + ": " + file.errorString().toStdString());
}

// "de=/path/brambleroute_de.qm": the language's code as the files write it, and its catalogue.
desktopfiles::Language LoadLanguage(const QString& argument, std::vector<std::unique_ptr<QTranslator>>& translators)
{
    static const QRegularExpression form(QStringLiteral("^([a-z]{2,3}(?:_[A-Z]{2})?(?:@[a-z]+)?)=(.+)$"));
    const QRegularExpressionMatch match = form.match(argument);
    if (!match.hasMatch())
        throw TranslationError("not a language and its catalogue (de=brambleroute_de.qm): " + argument.toStdString());
    auto translator = std::make_unique<QTranslator>();
    // A catalogue that cannot be read, or an empty one, is a mistake of the build.
    if (!translator->load(match.captured(2)) || translator->isEmpty())
        throw TranslationError("cannot read the catalogue " + match.captured(2).toStdString());
    const QTranslator* catalogue = translator.get();
    translators.push_back(std::move(translator));
    return {match.captured(1), [catalogue](const char* english) {
                return catalogue->translate(desktopfiles::kDesktopContext, english);
            }};
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s ENGLISH OUTPUT [LANGUAGE=CATALOGUE.qm]...\n", argv[0]);
        return 2;
    }
    try {
        const QString english = QString::fromLocal8Bit(argv[1]);
        const QString output = QString::fromLocal8Bit(argv[2]);
        std::vector<std::unique_ptr<QTranslator>> translators;
        std::vector<desktopfiles::Language> languages;
        for (int i = 3; i < argc; ++i)
            languages.push_back(LoadLanguage(QString::fromLocal8Bit(argv[i]), translators));
        desktopfiles::Translated translated;
        if (english.endsWith(QLatin1String(".desktop")))
            translated = desktopfiles::TranslateDesktopEntry(ReadText(english), languages);
        else if (english.endsWith(QLatin1String(".xml")))
            translated = desktopfiles::TranslateMetainfo(ReadText(english), languages);
        else
            throw TranslationError("neither a desktop entry (.desktop) nor an AppStream file (.xml): " + english.toStdString());
        for (const QString& text : translated.untranslated)
            std::fprintf(stderr, "brambleroute_desktop_gen: %s: untranslated, left in English: %s\n",
                         argv[1], text.toUtf8().constData());
        WriteText(output, translated.text);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "brambleroute_desktop_gen: %s: %s\n", argv[1], e.what());
        return 1;
    }
    return 0;
}
