/*
 * Adds each language's elements to an AppStream file without rewriting the English XML. The stream
 * reader serves only to find the texts and their offsets; Run walks the elements, Read fetches the
 * translations of one, and AddAfter turns them into text to insert at an offset. Names and
 * summaries get theirs at once, paragraphs and keywords only when their parent closes. Result puts
 * all insertions into a copy of the English text at the end, so comments and layout of the
 * original survive.
 */
#include "dist/desktop_translation.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>

namespace desktopfiles {
namespace {

// A translated paragraph is broken into lines of at most this many columns, as the English ones are.
constexpr qsizetype kLineWidth = 94;

// `at` counts characters in the untouched English text, so it holds only as long as nothing has
// been inserted before it.
struct Insertion {
    qint64 at;
    QString text;
};

// An English element read, with each language's translation of its text.
struct Pending {
    QString element;
    QStringList translations;
};

// The text with its runs of spaces and line breaks as single spaces; a
// no-break space (French puts one before ";" and ":") stays as it is.
QString Collapsed(const QString& text)
{
    static const QRegularExpression breaks(QStringLiteral("[ \\t\\r\\n]+"));
    return QString(text).replace(breaks, QStringLiteral(" ")).trimmed();
}

// Quotes need no escaping in element text, so they are turned back. A literal "&quot;" in a
// translation is not harmed: its ampersand has become "&amp;" by then, and the search no longer
// matches it.
QString Escaped(const QString& text)
{
    return text.toHtmlEscaped().replace(QStringLiteral("&quot;"), QStringLiteral("\""));
}

// The white space that begins the line `offset` lies on.
QString IndentAt(const QString& text, qint64 offset)
{
    // On the first line no break is found, and -1 + 1 gives 0, the start of the text. `offset`
    // must be above 0, since Qt takes a start of -1 as the last character; the offsets passed here
    // lie behind a start tag.
    const qsizetype lineStart = text.lastIndexOf(u'\n', offset - 1) + 1;
    qsizetype end = lineStart;
    while (end < text.size() && (text[end] == u' ' || text[end] == u'\t'))
        ++end;
    return text.mid(lineStart, end - lineStart);
}

// Fills lines greedily, the indent counted in. With an indent of 6 and 80 columns filled, a word
// of 7 still fits (6 + 80 + 1 + 7 = 94) and one of 8 starts a new line. A word too long for any
// line is left whole and runs over. Only plain spaces split, so words joined by a no-break space
// stay together.
QString Wrapped(const QString& text, const QString& indent)
{
    QStringList lines;
    QString line;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && indent.size() + line.size() + 1 + word.size() > kLineWidth) {
            lines << indent + line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    lines << indent + line;
    return lines.join(u'\n');
}

// Serves one run: the reader moves forward only, and insertions and result pile up in the members.
// It keeps references to the English text and the languages, so both must outlive it.
class MetainfoTranslator {
public:
    MetainfoTranslator(const QString& english, const std::vector<Language>& languages)
        : english_(english), languages_(languages), xml_(english) { }

    Translated Run()
    {
        // Names of the open elements, outermost first. Elements that Read consumes never get on
        // it, because their end tag is consumed with them; each end tag the loop sees therefore
        // matches one push.
        std::vector<QString> path;
        while (!xml_.atEnd()) {
            xml_.readNext();
            if (xml_.isStartElement()) {
                const QString name = xml_.name().toString();
                const QString parent = path.empty() ? QString() : path.back();
                if (xml_.attributes().hasAttribute(QStringLiteral("xml:lang")))
                    throw Error(QStringLiteral("<%1 xml:lang=\"%2\"> is written by hand; each language's lines come from its catalogue")
                                    .arg(name, xml_.attributes().value(QStringLiteral("xml:lang"))));
                // The parent is tested too, so a <name> inside another element of the component is
                // left alone.
                if (parent == QLatin1String("component")
                    && (name == QLatin1String("name") || name == QLatin1String("summary") || name == QLatin1String("developer_name"))) {
                    // Taken before Read moves the reader past the end tag, as the indent is that
                    // of the line where the element opens.
                    const qint64 start = xml_.characterOffset();
                    AddAfter(start, {Read(name)});
                    continue;
                }
                if (parent == QLatin1String("description")) {
                    if (name != QLatin1String("p"))
                        throw Error(QStringLiteral("<%1> in a description: only its paragraphs, <p>, are translated").arg(name));
                    Gather(name);
                    continue;
                }
                if (parent == QLatin1String("keywords") && name == QLatin1String("keyword")) {
                    Gather(name);
                    continue;
                }
                path.push_back(name);
            } else if (xml_.isEndElement()) {
                path.pop_back();
                // Closing <description> or <keywords> lands here with what Gather collected; for
                // other end tags the list is empty and nothing is added.
                if (!gathered_.empty())
                    AddAfter(gatheredStart_, gathered_, gatheredEnd_);
                gathered_.clear();
            }
        }
        // A reader error also makes atEnd() true, so the loop ends on broken XML as it does on a
        // complete file; only this check tells them apart.
        if (xml_.hasError())
            throw Error(QStringLiteral("not well-formed: %1").arg(xml_.errorString()));
        return Result();
    }

private:
    TranslationError Error(const QString& what) const
    {
        return TranslationError(
            QStringLiteral("line %1 of the AppStream file: %2").arg(xml_.lineNumber()).arg(what).toStdString());
    }

    // The text of the element just opened, which must hold no other element.
    QString PlainText(const QString& name)
    {
        const QString text = xml_.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement).simplified();
        if (xml_.hasError())
            throw Error(QStringLiteral("<%1> holds more than text, which its translations could not carry").arg(name));
        return text;
    }

    Pending Read(const QString& name)
    {
        // Built before PlainText reads on, so the message names the line of the start tag, even
        // for a paragraph of several lines.
        const QString where = QStringLiteral("line %1 of the AppStream file: <%2>").arg(xml_.lineNumber()).arg(name);
        return {name, TranslationsOf(PlainText(name), where, languages_, result_)};
    }

    // Paragraphs and keywords are gathered until their parent closes, and
    // each language's go after the last English one.
    void Gather(const QString& name)
    {
        if (gathered_.empty())
            gatheredStart_ = xml_.characterOffset();
        gathered_.push_back(Read(name));
        gatheredEnd_ = xml_.characterOffset();
    }

    // Each language's elements for those read, after the element that ends at
    // `end` (by default the one just read), at the indent of the line at `start`.
    void AddAfter(qint64 start, const std::vector<Pending>& read, qint64 end = -1)
    {
        // Looked up here and not by the caller: the Read in the caller's argument has run by now,
        // so the reader stands just behind the end tag.
        if (end < 0)
            end = xml_.characterOffset();
        const QString indent = IndentAt(english_, start);
        QString text;
        // Languages outside, items inside: with two paragraphs, both German ones come before the
        // first French one.
        for (std::size_t lang = 0; lang < languages_.size(); ++lang) {
            for (const Pending& item : read) {
                const QString& translation = item.translations[qsizetype(lang)];
                if (translation.isEmpty())
                    continue;
                const QString& element = item.element;
                const QString open = QStringLiteral("<%1 xml:lang=\"%2\">").arg(element, languages_[lang].code);
                const QString close = QStringLiteral("</%1>").arg(element);
                if (element == QLatin1String("keyword")) {
                    // A language may say one search word with several: "Rätsel;Denkspiel".
                    for (const QString& word : translation.split(u';', Qt::SkipEmptyParts))
                        text += u'\n' + indent + open + Escaped(word.simplified()) + close;
                    continue;
                }
                // A paragraph is escaped before it is wrapped, so the width counts the characters
                // as they stand in the file, "&amp;" as five.
                text += u'\n' + indent + open;
                if (element == QLatin1String("p"))
                    text += u'\n' + Wrapped(Escaped(Collapsed(translation)), indent + QStringLiteral("  ")) + u'\n' + indent;
                else
                    text += Escaped(Collapsed(translation));
                text += close;
            }
        }
        if (!text.isEmpty())
            insertions_.push_back({end, text});
    }

    Translated Result()
    {
        QString text = english_;
        // The last position goes first. With insertions at 100 and 300, the one at 300 leaves the
        // place at 100 valid; the other way round, 300 would have shifted.
        std::sort(insertions_.begin(), insertions_.end(), [](const Insertion& a, const Insertion& b) { return a.at > b.at; });
        for (const Insertion& insertion : insertions_)
            text.insert(insertion.at, insertion.text);
        result_.text = text;
        return result_;
    }

    const QString& english_;
    const std::vector<Language>& languages_;
    QXmlStreamReader xml_;
    std::vector<Pending> gathered_;
    qint64 gatheredStart_ = 0;
    qint64 gatheredEnd_ = 0;
    std::vector<Insertion> insertions_;
    Translated result_;
};

}  // namespace

Translated TranslateMetainfo(const QString& english, const std::vector<Language>& languages)
{
    return MetainfoTranslator(english, languages).Run();
}

}  // namespace desktopfiles
