/*
 * Adds each language's lines to a desktop entry. TranslateDesktopEntry copies the English text
 * through line by line; behind a line with a translatable key it asks TranslationsOf for one text
 * per language, and that has TableText find the source string the catalogues are asked for. An
 * English text the table lacks throws and leaves no result, while a missing translation is only
 * noted in the result.
 */
#include "dist/desktop_translation.h"

#include "dist/desktop_words.h"

namespace desktopfiles {
namespace {

// The desktop entry's keys that a language translates: the locale strings a menu shows.
const QStringList kTranslatedKeys{QStringLiteral("Name"), QStringLiteral("GenericName"), QStringLiteral("Comment"),
                                  QStringLiteral("Keywords")};

std::string Quoted(const QString& text)
{
    return '"' + text.toStdString() + '"';
}

}  // namespace

const char* TableText(const QString& english, const QString& where)
{
    // The match is exact, by content, but the table's own pointer is returned: it lasts as long as
    // the program, whatever becomes of `english`.
    for (const char* text : kDesktopTexts)
        if (english == QString::fromUtf8(text))
            return text;
    throw TranslationError(where.toStdString() + ' ' + Quoted(english)
                           + " is not among the texts of dist/desktop_words.h, so no catalogue translates it:"
                             " add it there and run the target update_translations");
}

QStringList TranslationsOf(const QString& english, const QString& where, const std::vector<Language>& languages,
                           Translated& result)
{
    const char* source = TableText(english, where);
    QStringList translations;
    for (const Language& language : languages) {
        const QString translation = language.translate(source).trimmed();
        if (translation.isEmpty())
            result.untranslated << language.code + QStringLiteral(": ") + english;
        // An empty translation is stored too: callers pick by the language's index, so the list
        // must stay parallel to `languages`.
        translations << translation;
    }
    return translations;
}

Translated TranslateDesktopEntry(const QString& english, const std::vector<Language>& languages)
{
    Translated result;
    QStringList lines = english.split(u'\n');
    // A final newline leaves an empty last piece: "a\n" splits into "a" and "". That piece is
    // dropped here and the newline put back at the end. Empty input is a single empty piece and
    // stays empty.
    const bool endsWithNewline = lines.size() > 1 && lines.last().isEmpty();
    if (endsWithNewline)
        lines.removeLast();
    QStringList out;
    for (int number = 1; const QString& line : lines) {
        out << line;
        const QString where = QStringLiteral("line %1 of the desktop entry:").arg(number++);
        const qsizetype equals = line.indexOf(u'=');
        if (line.startsWith(u'#') || line.startsWith(u'[') || equals < 0)
            continue;
        const QString key = line.left(equals).trimmed();
        const qsizetype bracket = key.indexOf(u'[');
        // "Name[de]=x" gives the key "Name[de]" with its bracket at 4, so "Name" is found in the
        // list and the run stops. Other bracketed keys pass through unchanged.
        if (bracket >= 0 && kTranslatedKeys.contains(key.left(bracket)))
            throw TranslationError(where.toStdString() + ' ' + key.toStdString()
                                   + " is written by hand; each language's lines come from its catalogue");
        if (!kTranslatedKeys.contains(key))
            continue;
        const QString value = line.mid(equals + 1).trimmed();
        const QStringList translations = TranslationsOf(value, where + QLatin1Char(' ') + key, languages, result);
        for (std::size_t i = 0; i < languages.size(); ++i) {
            const QString& translation = translations[qsizetype(i)];
            if (translation.isEmpty())
                continue;
            // The ends are already trimmed, so a break found here lies inside the text and would
            // cut the entry's line in two.
            if (translation.contains(u'\n') || translation.contains(u'\r'))
                throw TranslationError(where.toStdString() + " the " + languages[i].code.toStdString()
                                       + " translation of " + Quoted(value)
                                       + " breaks the line, which a desktop entry cannot hold");
            out << key + u'[' + languages[i].code + QStringLiteral("]=") + translation;
        }
    }
    result.text = out.join(u'\n') + (endsWithNewline ? QStringLiteral("\n") : QString());
    return result;
}

}  // namespace desktopfiles
