// The desktop entry and the AppStream file the build writes: the German lines
// from the catalogue exactly as they were written by hand before, the English
// untouched, and an English text the table lacks stopping the generator.
#include "dist/desktop_translation.h"
#include "dist/desktop_words.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using desktopfiles::Language;
using desktopfiles::TranslateDesktopEntry;
using desktopfiles::TranslateMetainfo;
using desktopfiles::TranslationError;

namespace {

const QString kEnglishEntry = QStringLiteral(BRAMBLEROUTE_DIST_DIR "/example.marrowfield.Brambleroute.desktop");
const QString kEnglishMetainfo = QStringLiteral(BRAMBLEROUTE_DIST_DIR "/example.marrowfield.Brambleroute.metainfo.xml");

QString Read(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

std::string Std(const QString& text)
{
    return text.toStdString();
}

// Runs of spaces and line breaks as one space, a no-break space kept.
QString Collapsed(const QString& text)
{
    static const QRegularExpression breaks(QStringLiteral("[ \\t\\r\\n]+"));
    return QString(text).replace(breaks, QStringLiteral(" ")).trimmed();
}

// "parent/element=text" for each element of the AppStream file whose xml:lang
// is `language` (the English ones for an empty `language`), in their order.
QStringList ElementsIn(const QString& metainfo, const QString& language)
{
    QStringList found;
    QStringList path;
    QXmlStreamReader xml(metainfo);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement())
            path.removeLast();
        if (!xml.isStartElement())
            continue;
        const QString name = xml.name().toString();
        const QString lang = xml.attributes().value(QStringLiteral("xml:lang")).toString();
        const QString where = (path.isEmpty() ? QString() : path.last()) + u'/' + name;
        path << name;
        if (lang != language || !QStringList{"name", "summary", "p", "keyword", "developer_name"}.contains(name))
            continue;
        found << where + u'=' + Collapsed(xml.readElementText());
        path.removeLast();
    }
    EXPECT_FALSE(xml.hasError()) << Std(xml.errorString());
    return found;
}

// A language that translates every text of the table, and marks it as its own.
Language Marked(const QString& code)
{
    return {code, [code](const char* english) { return code + QStringLiteral(": ") + QString::fromUtf8(english); }};
}

Language Only(const QString& code, std::vector<std::pair<QString, QString>> table)
{
    return {code, [table](const char* english) {
                for (const auto& [source, translation] : table)
                    if (source == QString::fromUtf8(english))
                        return translation;
                return QString();
            }};
}

TEST(DesktopFiles, GermanDesktopEntryHoldsTheLinesWrittenByHandBefore)
{
    const QStringList lines = Read(QStringLiteral(BRAMBLEROUTE_DESKTOP_ENTRY)).split(u'\n');
    const QStringList german = lines.filter(QStringLiteral("[de]="));
    EXPECT_EQ(german, (QStringList{
                          QStringLiteral("Name[de]=Brambleroute"),
                          QStringLiteral("GenericName[de]=Springerproblem"),
                          QStringLiteral("Comment[de]=Führen Sie einen Springer über so viele Felder des Schachbretts wie möglich"),
                          QStringLiteral("Keywords[de]=Springer;Schach;Springerproblem;Rösselsprung;Rätsel;Denkspiel;"),
                      }));
    // Each right below its English line, and the English file, without every language's lines, as it is.
    for (const QString& line : german) {
        const qsizetype at = lines.indexOf(line);
        ASSERT_GT(at, 0);
        EXPECT_TRUE(lines[at - 1].startsWith(line.left(line.indexOf(u'[')) + u'=')) << Std(lines[at - 1]);
    }
    QStringList english = lines;
    static const QRegularExpression translated(QStringLiteral("^\\w+\\[\\w+\\]="));
    english.removeIf([](const QString& line) { return translated.match(line).hasMatch(); });
    EXPECT_EQ(english.join(u'\n'), Read(kEnglishEntry));
}

TEST(DesktopFiles, GermanMetainfoHoldsTheTextsWrittenByHandBefore)
{
    const QString generated = Read(QStringLiteral(BRAMBLEROUTE_METAINFO));
    EXPECT_EQ(ElementsIn(generated, QStringLiteral("de")),
              (QStringList{
                  QStringLiteral("component/name=Brambleroute"),
                  QStringLiteral("component/summary=Führen Sie einen Springer über so viele Felder wie möglich"),
                  QStringLiteral("description/p=Brambleroute ist ein Denkspiel rund um das Springerproblem. Ein Springer "
                                 "beginnt auf einem Feld eines Schachbretts mit acht mal acht Feldern; mit jedem Klick auf "
                                 "ein Feld, das einen Springerzug entfernt liegt, springt er dorthin, und das Feld, das er "
                                 "verlässt, bleibt für den Rest des Spiels gesperrt."),
                  QStringLiteral("description/p=Das Spiel endet, wenn der Springer kein freies Feld mehr erreichen kann. "
                                 "Jedes Feld, auf dem der Springer stand, zählt einen Punkt; wer alle Felder besucht, "
                                 "erreicht also 64 Punkte. Die acht besten Ergebnisse auf diesem Rechner stehen in einer "
                                 "Bestenliste."),
                  // the same search words as the desktop entry's: one English word may be said with two
                  QStringLiteral("keywords/keyword=Springer"),
                  QStringLiteral("keywords/keyword=Schach"),
                  QStringLiteral("keywords/keyword=Springerproblem"),
                  QStringLiteral("keywords/keyword=Rösselsprung"),
                  QStringLiteral("keywords/keyword=Rätsel"),
                  QStringLiteral("keywords/keyword=Denkspiel"),
                  QStringLiteral("component/developer_name=Die Brambleroute-Entwickler"),
              }));
    // Each language's elements are whole lines of their own: without them the English file is left, byte for byte.
    QString english = generated;
    english.remove(QRegularExpression(QStringLiteral("\\n *<(\\w+) xml:lang=\"[\\w]+\">.*?</\\1>"),
                                      QRegularExpression::DotMatchesEverythingOption));
    EXPECT_EQ(english, Read(kEnglishMetainfo));
    for (const QString& line : generated.split(u'\n'))
        EXPECT_LE(line.size(), 94) << Std(line);
}

// An English file with `from` changed to `to` put through the generator's
// translation: the error it stops with, or empty when it went through.
struct Change {
    bool entry;  // the desktop entry, or else the AppStream file
    const char* from;
    const char* to;
    const char* named;  // what the error must name
};

std::string ErrorAfter(const Change& c)
{
    QString english = Read(c.entry ? kEnglishEntry : kEnglishMetainfo);
    EXPECT_TRUE(english.contains(QString::fromUtf8(c.from))) << c.from;
    english.replace(QString::fromUtf8(c.from), QString::fromUtf8(c.to));
    try {
        if (c.entry)
            TranslateDesktopEntry(english, {Marked(QStringLiteral("de"))});
        else
            TranslateMetainfo(english, {Marked(QStringLiteral("de"))});
    } catch (const TranslationError& e) {
        return e.what();
    }
    return {};
}

// Every language's lines are its own catalogue's words for the English ones,
// in the desktop entry and in the AppStream file.
TEST(DesktopFiles, EveryLanguageHasItsCataloguesWordsInBothFiles)
{
    const QStringList entry = Read(QStringLiteral(BRAMBLEROUTE_DESKTOP_ENTRY)).split(u'\n');
    const QString metainfo = Read(QStringLiteral(BRAMBLEROUTE_METAINFO));
    const QStringList languages = QStringLiteral(BRAMBLEROUTE_LANGUAGES).split(u',');
    ASSERT_GE(languages.size(), 6);
    for (const QString& language : languages) {
        SCOPED_TRACE(Std(language));
        QTranslator catalogue;
        ASSERT_TRUE(catalogue.load(QStringLiteral(BRAMBLEROUTE_CATALOGUE_DIR "/brambleroute_%1.qm").arg(language)));
        const auto words = [&](const QString& english) {
            return catalogue.translate("DesktopFiles", english.toUtf8().constData());
        };
        for (const char* key : {"Name", "GenericName", "Comment", "Keywords"}) {
            const auto startingWith = [&](const QString& start) {
                QStringList found = entry;
                found.removeIf([&](const QString& line) { return !line.startsWith(start); });
                return found.join(u'\n');
            };
            const QString english = startingWith(QLatin1String(key) + u'=');
            ASSERT_FALSE(english.isEmpty()) << key;
            const QString translation = words(english.section(u'=', 1));
            EXPECT_FALSE(translation.isEmpty()) << key;
            EXPECT_EQ(Std(startingWith(QStringLiteral("%1[%2]=").arg(QLatin1String(key), language))),
                      Std(QStringLiteral("%1[%2]=%3").arg(QLatin1String(key), language, translation)));
        }
        QStringList expected;
        for (const QString& element : ElementsIn(metainfo, QString())) {
            const QString where = element.section(u'=', 0, 0);
            const QString translation = words(element.section(u'=', 1));
            EXPECT_FALSE(translation.isEmpty()) << Std(element);
            // A search word may be said with several, each a keyword of its own.
            const QStringList said = where == QLatin1String("keywords/keyword") ? translation.split(u';', Qt::SkipEmptyParts)
                                                                                : QStringList{translation};
            for (const QString& part : said)
                expected << where + u'=' + Collapsed(part);
        }
        EXPECT_EQ(Std(ElementsIn(metainfo, language).join(u'\n')), Std(expected.join(u'\n')));
    }
}

// An English text changed, or one added, without its line in the table: the
// generator names it instead of writing a file some language lacks it in.
TEST(DesktopFiles, AnEnglishTextMissingFromTheTableIsNamed)
{
    const char* comment = "Comment=Lead a chess knight over as many squares of the board as you can";
    const char* summary = "<summary>Lead a chess knight over as many squares as you can</summary>";
    const char* keywords = "    <keyword>puzzle</keyword>";
    // clang-format off
    const Change cases[] = {
        {true, comment, "Comment=Lead a knight around", "Comment \"Lead a knight around\""},
        {true, "Keywords=knight;chess;tour;puzzle;", "Keywords=knight;chess;", "\"knight;chess;\""},
        {true, "StartupWMClass", "GenericName=Board Game\nStartupWMClass", "\"Board Game\""},
        {true, "StartupWMClass=Brambleroute", "StartupWMClass=Brambleroute\n\n[Desktop Action New]\nName=New Game", "\"New Game\""},
        {false, summary, "<summary>Lead a knight</summary>", "<summary> \"Lead a knight\""},
        {false, "  </description>", "    <p>A third paragraph.</p>\n  </description>", "<p> \"A third paragraph.\""},
        {false, keywords, "    <keyword>puzzle</keyword>\n    <keyword>maze</keyword>", "<keyword> \"maze\""},
        {false, "<name>Brambleroute</name>", "<name>Bramble Route</name>", "\"Bramble Route\""},
    };
    // clang-format on
    for (const Change& c : cases) {
        SCOPED_TRACE(c.to);
        const std::string error = ErrorAfter(c);
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
        EXPECT_NE(error.find("dist/desktop_words.h"), std::string::npos) << error;
    }
}

// What the table could not carry, or what would bring the hand-written lines
// back beside the catalogues', stops the generator too.
TEST(DesktopFiles, HandWrittenTranslationsAndMarkupAreRefused)
{
    // clang-format off
    const Change cases[] = {
        {true, "Name=Brambleroute", "Name=Brambleroute\nName[fr]=Brambleroute", "Name[fr] is written by hand"},
        {false, "</name>", "</name>\n  <name xml:lang=\"fr\">Brambleroute</name>", "<name xml:lang=\"fr\"> is written by hand"},
        {false, "  </description>", "    <ul><li>knight</li></ul>\n  </description>", "<ul> in a description"},
        {false, "<keyword>tour</keyword>", "<keyword><em>tour</em></keyword>", "<keyword> holds more than text"},
        {false, "</component>", "</componen>", "not well-formed"},
    };
    // clang-format on
    for (const Change& c : cases) {
        SCOPED_TRACE(c.to);
        const std::string error = ErrorAfter(c);
        EXPECT_NE(error.find(c.named), std::string::npos) << (error.empty() ? "no error" : error);
    }
    EXPECT_THROW(TranslateDesktopEntry(Read(kEnglishEntry), {Only(QStringLiteral("de"), {{"Brambleroute", "Bramble\nroute"}})}),
                 TranslationError);
}

// A translation that breaks its line in any way would end the desktop
// entry's line inside it.
TEST(DesktopFiles, ATranslationThatBreaksTheLineIsRefused)
{
    for (const char* brk : {"\n", "\r", "\r\n"}) {
        SCOPED_TRACE(QByteArray(brk).toHex().toStdString());
        const Language broken = Only(QStringLiteral("de"), {{"Brambleroute", QStringLiteral("Bramble") + QLatin1String(brk) + QStringLiteral("route")}});
        try {
            TranslateDesktopEntry(Read(kEnglishEntry), {broken});
            ADD_FAILURE() << "no error";
        } catch (const TranslationError& e) {
            EXPECT_NE(std::string(e.what()).find("the de translation of \"Brambleroute\" breaks the line"), std::string::npos) << e.what();
        }
    }
}

// The AppStream file the build writes, whole: each language's paragraphs laid
// out as the English ones, indented and broken into lines as they are.
TEST(DesktopFiles, TheAppStreamFileIsLaidOutAsTheEnglish)
{
    EXPECT_EQ(Std(Read(QStringLiteral(BRAMBLEROUTE_METAINFO))), Std(Read(QStringLiteral(BRAMBLEROUTE_EXPECTED_METAINFO))));
}

// A text a catalogue has not translated yet keeps its English alone, as the
// program shows it, and is reported; each language's lines follow in the order given.
TEST(DesktopFiles, UntranslatedTextsKeepTheirEnglishAloneAndLanguagesKeepTheirOrder)
{
    const std::vector<Language> languages{
        Only(QStringLiteral("fr"), {{"Brambleroute", "Brambleroute"}, {"tour", "circuit"}}), Marked(QStringLiteral("de"))};
    const desktopfiles::Translated entry = TranslateDesktopEntry(Read(kEnglishEntry), languages);
    const QStringList lines = entry.text.split(u'\n');
    const qsizetype name = lines.indexOf(QStringLiteral("Name=Brambleroute"));
    ASSERT_GE(name, 0);
    EXPECT_EQ(lines.mid(name, 3), (QStringList{"Name=Brambleroute", "Name[fr]=Brambleroute", "Name[de]=de: Brambleroute"}));
    EXPECT_TRUE(lines.filter(QStringLiteral("[fr]=")).size() == 1) << Std(entry.text);
    EXPECT_EQ(entry.untranslated.size(), 3) << Std(entry.untranslated.join(u','));
    EXPECT_TRUE(entry.untranslated.contains(QStringLiteral("fr: knight;chess;tour;puzzle;")));

    const desktopfiles::Translated metainfo = TranslateMetainfo(Read(kEnglishMetainfo), languages);
    EXPECT_EQ(ElementsIn(metainfo.text, QStringLiteral("fr")),
              (QStringList{"component/name=Brambleroute", "keywords/keyword=circuit"}));
    EXPECT_EQ(ElementsIn(metainfo.text, QStringLiteral("de")).size(), 9);
    EXPECT_EQ(ElementsIn(metainfo.text, QString()), ElementsIn(Read(kEnglishMetainfo), QString()));
    EXPECT_EQ(metainfo.untranslated.size(), 7) << Std(metainfo.untranslated.join(u','));
    const qsizetype french = metainfo.text.indexOf(QStringLiteral("<keyword xml:lang=\"fr\">circuit</keyword>"));
    const qsizetype german = metainfo.text.indexOf(QStringLiteral("<keyword xml:lang=\"de\">de: knight</keyword>"));
    EXPECT_TRUE(french > 0 && german > french) << Std(metainfo.text);
}

TEST(DesktopFiles, TranslationsAreEscapedAndBrokenIntoLines)
{
    const QString longText = QStringLiteral("Wörter & <Zeichen> ").repeated(20);
    std::vector<std::pair<QString, QString>> table;
    table.emplace_back(QStringLiteral("Lead a chess knight over as many squares as you can"), QStringLiteral("A & B <c>"));
    table.emplace_back(QStringLiteral("tour"), QStringLiteral("\"Tour\""));
    table.emplace_back(QString::fromUtf8(desktopfiles::kDesktopTexts[5]), longText);
    const Language odd = Only(QStringLiteral("de"), table);
    const QString text = TranslateMetainfo(Read(kEnglishMetainfo), {odd}).text;
    EXPECT_EQ(ElementsIn(text, QStringLiteral("de")),
              (QStringList{"component/summary=A & B <c>", "description/p=" + longText.simplified(), "keywords/keyword=\"Tour\""}));
    for (const QString& line : text.split(u'\n'))
        EXPECT_LE(line.size(), 94) << Std(line);
}

// The generator as the build runs it: a failure is its exit status and its
// message, and the file it was to write is not written.
TEST(DesktopFiles, TheGeneratorFailsWithTheTextAndWritesNothing)
{
    QTemporaryDir dir;
    const QString english = dir.filePath(QStringLiteral("example.desktop"));
    QFile file(english);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Read(kEnglishEntry).replace(QStringLiteral("Comment=Lead"), QStringLiteral("Comment=Guide")).toUtf8());
    file.close();
    const QString catalogue = QStringLiteral("de=" BRAMBLEROUTE_GERMAN_CATALOGUE);
    // A catalogue made before anyone translated it: it loads, and holds nothing.
    const QString untranslated = dir.filePath(QStringLiteral("untranslated.ts"));
    QFile ts(untranslated);
    ASSERT_TRUE(ts.open(QIODevice::WriteOnly));
    ts.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"de_DE\">\n"
             "<context><name>DesktopFiles</name><message><source>Brambleroute</source>"
             "<translation type=\"unfinished\"></translation></message></context>\n</TS>\n");
    ts.close();
    const QString empty = dir.filePath(QStringLiteral("empty.qm"));
    ASSERT_EQ(QProcess::execute(QStringLiteral(BRAMBLEROUTE_LRELEASE), {QStringLiteral("-silent"), untranslated, QStringLiteral("-qm"), empty}), 0);
    ASSERT_TRUE(QFile::exists(empty));
    const struct {
        QStringList arguments;
        QString named;
    } cases[] = {
        {{english, catalogue}, QStringLiteral("\"Guide a chess knight")},
        {{kEnglishEntry, QStringLiteral("de=") + dir.filePath(QStringLiteral("none.qm"))}, QStringLiteral("cannot read the catalogue")},
        {{kEnglishEntry, QStringLiteral("brambleroute_de.qm")}, QStringLiteral("not a language and its catalogue")},
        {{kEnglishEntry, QStringLiteral("de=") + empty}, QStringLiteral("cannot read the catalogue")},
        {{kEnglishMetainfo, QStringLiteral("de=") + empty}, QStringLiteral("cannot read the catalogue")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Std(c.arguments.join(u' ')));
        const QString output = dir.filePath(QStringLiteral("out.desktop"));
        QProcess generator;
        generator.start(QStringLiteral(BRAMBLEROUTE_DESKTOP_GEN), QStringList{c.arguments[0], output} + c.arguments.mid(1));
        ASSERT_TRUE(generator.waitForFinished(30000));
        EXPECT_EQ(generator.exitCode(), 1);
        EXPECT_TRUE(QString::fromUtf8(generator.readAllStandardError()).contains(c.named));
        EXPECT_FALSE(QFile::exists(output));
    }
}

}  // namespace
