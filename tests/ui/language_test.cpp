// The catalogues, the choice of the language and the errors in it.
#include "ui/error_words.h"
#include "ui/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Message {
    QString context, source, translation, type;
    bool hasTranslation = false;
};

std::vector<Message> ReadCatalogue(const QString& file)
{
    std::vector<Message> messages;
    QFile in(file);
    EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << file.toStdString();
    QXmlStreamReader xml(&in);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            messages.push_back({context, {}, {}, {}, false});
        else if (xml.name() == QLatin1String("source") && !messages.empty())
            messages.back().source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation") && !messages.empty()) {
            messages.back().type = xml.attributes().value(QLatin1String("type")).toString();
            messages.back().translation = xml.readElementText();
            messages.back().hasTranslation = true;
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

// The placeholders of a text in order of their numbers, each as often as it comes.
QStringList Placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%L?[0-9]+"));
    QStringList found;
    for (const QRegularExpressionMatch& m : placeholder.globalMatch(text))
        found << m.captured().remove(u'L');
    found.sort();
    return found;
}

QStringList Catalogues()
{
    return QDir(QStringLiteral(BRAMBLEROUTE_TRANSLATIONS_DIR))
        .entryList({QStringLiteral("brambleroute_*.ts")}, QDir::Files, QDir::Name);
}

// lupdate reads the sources into a copy of each catalogue, as an update
// would: a text the code shows that the catalogue lacks comes in untranslated.
TEST(Catalogue, EveryTextOfTheSourcesIsTranslatedAndKeepsItsPlaceholders)
{
    ASSERT_FALSE(Catalogues().isEmpty());
    for (const QString& name : Catalogues()) {
        SCOPED_TRACE(name.toStdString());
        QTemporaryDir dir;
        const QString copy = dir.filePath(name);
        ASSERT_TRUE(QFile::copy(QDir(QStringLiteral(BRAMBLEROUTE_TRANSLATIONS_DIR)).filePath(name), copy));
        QProcess lupdate;
        lupdate.start(QStringLiteral(BRAMBLEROUTE_LUPDATE),
                      {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                       QStringLiteral("-no-obsolete"), QStringLiteral("@") + QStringLiteral(BRAMBLEROUTE_CATALOGUE_SOURCES),
                       QStringLiteral("-ts"), copy});
        ASSERT_TRUE(lupdate.waitForFinished(60000));
        ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

        const std::vector<Message> messages = ReadCatalogue(copy);
        EXPECT_GE(messages.size(), 90u);
        for (const Message& m : messages) {
            const std::string where = (m.context + u'/' + m.source).toStdString();
            EXPECT_TRUE(m.hasTranslation && !m.translation.trimmed().isEmpty()) << "untranslated: " << where;
            EXPECT_TRUE(m.type.isEmpty()) << m.type.toStdString() << ": " << where;
            EXPECT_EQ(Placeholders(m.translation), Placeholders(m.source)) << where << " -> " << m.translation.toStdString();
        }
        // The copy lupdate wrote is the catalogue as committed: nothing to add or drop.
        EXPECT_EQ(ReadCatalogue(copy).size(),
                  ReadCatalogue(QDir(QStringLiteral(BRAMBLEROUTE_TRANSLATIONS_DIR)).filePath(name)).size());
    }
}

TEST(Catalogue, PlaceholdersAreCountedByNumberAndTimes)
{
    EXPECT_EQ(Placeholders(QStringLiteral("The knight ended on %1. Score %2.")), (QStringList{"%1", "%2"}));
    EXPECT_EQ(Placeholders(QStringLiteral("%2 vor %1")), (QStringList{"%1", "%2"}));
    EXPECT_NE(Placeholders(QStringLiteral("Punkte: %1")), Placeholders(QStringLiteral("Score %2")));
    EXPECT_NE(Placeholders(QStringLiteral("%1 %1")), Placeholders(QStringLiteral("%1")));
    EXPECT_EQ(Placeholders(QStringLiteral("%L1")), (QStringList{"%1"}));
}

TEST(Language, TheFirstOfTheDesktopsLanguagesWithACatalogueOrEnglish)
{
    const auto onlyGerman = [](const QString& name) { return name == QLatin1String("de"); };
    const struct {
        QStringList desktop;
        const char* chosen;
    } cases[] = {
        {{"de-DE", "de"}, "de"},
        {{"de-AT"}, "de"},  // served by "de"
        {{"fr-FR", "fr", "de-DE"}, "de"},  // no French catalogue: the next language
        {{"en-US", "de-DE"}, ""},  // English first: the source texts
        {{"en"}, ""},
        {{"C"}, ""},
        {{"fr-FR"}, ""},  // no catalogue at all: English
        {{}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChosenLanguage(c.desktop, onlyGerman), QLatin1String(c.chosen)) << c.desktop.join(u',').toStdString();
    // A catalogue for the country wins over the language's.
    const auto both = [](const QString& name) { return name == QLatin1String("de") || name == QLatin1String("de_CH"); };
    EXPECT_EQ(ChosenLanguage({"de-CH"}, both), QStringLiteral("de_CH"));
    EXPECT_EQ(ChosenLanguage({"de-DE"}, both), QStringLiteral("de"));
}

class GermanCatalogue : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(german_.load(QStringLiteral(":/i18n/brambleroute_de.qm")));
        QCoreApplication::installTranslator(&german_);
    }
    void TearDown() override { QCoreApplication::removeTranslator(&german_); }
    QTranslator german_;
};

TEST_F(GermanCatalogue, ErrorsMadeBelowTheWindowsAreShownInGerman)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Failed to set data for '0'", "Die Bestenliste konnte nicht gespeichert werden (Eintrag „0“)"},
        {"'x' is not a valid integer value", "„x“ ist keine gültige ganze Zahl"},
        {"No MCI device open", "Kein MCI-Gerät geöffnet"},
        // a part that is itself a known text is translated too
        {"The sound font /f.sf2 could not be loaded: Unknown error code",
         "Der SoundFont /f.sf2 konnte nicht geladen werden: Unbekannter Fehlercode"},
        // a part holding a placeholder stays as it came
        {"'%2' is not a valid integer value", "„%2“ ist keine gültige ganze Zahl"},
        {"The sound font %2 could not be loaded: %1", "Der SoundFont %2 konnte nicht geladen werden: %1"},
        // a library's own text, and one that only begins like ours, as they came
        {"fluidsynth: error: not a SoundFont", "fluidsynth: error: not a SoundFont"},
        {"No MCI device open now", "No MCI device open now"},
        {"", ""},
    };
    for (const auto& [english, german] : cases)
        EXPECT_EQ(ErrorInPlayersLanguage(QString::fromUtf8(english)), QString::fromUtf8(german)) << english;
}

TEST(Language, WithoutACatalogueAnErrorIsShownAsItCame)
{
    for (const char* english : {"Failed to set data for '0'", "Unknown error", "anything else"})
        EXPECT_EQ(ErrorInPlayersLanguage(QLatin1String(english)), QLatin1String(english));
}

}  // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
