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

#include <set>
#include <string>
#include <utility>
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
        // The copy lupdate wrote is the catalogue as committed: nothing to add. A text
        // kept for code still to come, marked vanished, is the one thing it may drop.
        std::vector<Message> committed = ReadCatalogue(QDir(QStringLiteral(BRAMBLEROUTE_TRANSLATIONS_DIR)).filePath(name));
        std::erase_if(committed, [](const Message& m) { return m.type == QLatin1String("vanished"); });
        EXPECT_EQ(ReadCatalogue(copy).size(), committed.size());
    }
}

// The yes/no cards take the first letter of the language's Yes as well as Y.
TEST(Catalogue, EachLanguageHasTheFirstLetterOfItsYesAsItsYesKey)
{
    const std::pair<const char*, const char*> letters[] = {
        {"es", "S"},
        {"fr", "O"},
        {"it", "S"},
        {"nl", "J"},
        {"pt_BR", "S"},
    };
    for (const auto& [language, letter] : letters) {
        SCOPED_TRACE(language);
        const std::vector<Message> messages = ReadCatalogue(
            QDir(QStringLiteral(BRAMBLEROUTE_TRANSLATIONS_DIR)).filePath(QStringLiteral("brambleroute_%1.ts").arg(QLatin1String(language))));
        QString key, yes;
        for (const Message& m : messages) {
            if (m.context == QLatin1String("YesNoKeys") && m.source == QLatin1String("Y"))
                key = m.translation;
            if (m.context == QLatin1String("CardWords") && m.source == QLatin1String("Yes"))
                yes = m.translation;
        }
        EXPECT_EQ(key, QLatin1String(letter));
        ASSERT_FALSE(yes.isEmpty());
        EXPECT_EQ(key, yes.left(1).toUpper()) << "the yes key is not the first letter of " << yes.toStdString();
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

// The catalogues the program carries, each found by the desktop's names for it.
TEST(Language, EveryLanguageIsChosenFromTheCataloguesTheProgramCarries)
{
    const auto carried = [](const QString& name) {
        return QFile::exists(QStringLiteral(":/i18n/brambleroute_%1.qm").arg(name));
    };
    const struct {
        QStringList desktop;
        const char* chosen;
    } cases[] = {
        {{"de-DE"}, "de"},
        {{"fr-FR", "fr"}, "fr"},
        {{"fr-CA"}, "fr"},
        {{"es-ES"}, "es"},
        {{"es-MX", "es"}, "es"},
        {{"it-IT"}, "it"},
        {{"nl-NL"}, "nl"},
        {{"nl-BE"}, "nl"},
        {{"pt-BR"}, "pt_BR"},
        // Brazilian Portuguese is not served to Portugal: the next language, or English.
        {{"pt-PT", "es-ES"}, "es"},
        {{"pt-PT"}, ""},
        {{"pt"}, ""},
        {{"sv-SE", "nl-NL", "fr-FR"}, "nl"},
        {{"en-GB", "fr-FR"}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChosenLanguage(c.desktop, carried), QLatin1String(c.chosen)) << c.desktop.join(u',').toStdString();
}

class Catalogue {
public:
    explicit Catalogue(const char* language)
    {
        EXPECT_TRUE(translator_.load(QStringLiteral(":/i18n/brambleroute_%1.qm").arg(QLatin1String(language)))) << language;
        QCoreApplication::installTranslator(&translator_);
    }
    ~Catalogue() { QCoreApplication::removeTranslator(&translator_); }

private:
    QTranslator translator_;
};

constexpr const char* kLanguages[] = {"de", "fr", "es", "it", "nl", "pt_BR"};

TEST(GermanCatalogue, ErrorsMadeBelowTheWindowsAreShownInGerman)
{
    const Catalogue german("de");
    struct Case {
        GameError error;
        const char* german;
    };
    const Case cases[] = {
        {GameError(ErrorId::StoreNotWritten, {"0"}), "Die Bestenliste konnte nicht gespeichert werden (Eintrag „0“)"},
        {GameError(ErrorId::NotAnInteger, {"x"}), "„x“ ist keine gültige ganze Zahl"},
        {GameError(ErrorId::PictureUnreadable, {":/pictures/a.png"}), "Das Bild :/pictures/a.png kann nicht gelesen werden"},
        {GameError(ErrorId::NoMciDevice), "Kein MCI-Gerät geöffnet"},
        // an argument holding a placeholder stays as it came
        {GameError(ErrorId::NotAnInteger, {"%2"}), "„%2“ ist keine gültige ganze Zahl"},
        {GameError(ErrorId::NotAnInteger, {"%1"}), "„%1“ ist keine gültige ganze Zahl"},
        // an argument that is an identity is translated too; a library's words are not
        {GameError(ErrorId::SoundFontUnloadable, {"/f.sf2", ErrorId::UnknownErrorCode}),
         "Der SoundFont /f.sf2 konnte nicht geladen werden: Unbekannter Fehlercode"},
        {GameError(ErrorId::LibraryText, {ErrorId::UnknownError}), "Unbekannter Fehler"},
        {GameError(ErrorId::LibraryText, {"Not a JPEG file: starts with 0x00 0x00"}), "Not a JPEG file: starts with 0x00 0x00"},
        // the synthesiser's own words, with a sentence in the player's language
        {GameError(ErrorId::MidiUnreadable, {"Doesn't look like a MIDI file: invalid MThd header"}),
         "Diese Datei lässt sich nicht als MIDI-Musik lesen (Doesn't look like a MIDI file: invalid MThd header)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorInPlayersLanguage(c.error), QString::fromUtf8(c.german)) << c.error.what();
}

// Each language's errors: a name put in with its quotation marks, and a part
// that is itself an identity translated in its place, as it reads alone.
TEST(Language, ErrorsMadeBelowTheWindowsAreShownInEveryLanguage)
{
    const struct {
        const char* language;
        const char* integer;  // "'x' is not a valid integer value"
        const char* soundFont;  // "The sound font /f.sf2 could not be loaded: Unknown error code"
    } cases[] = {
        {"fr", "«\u00a0x\u00a0» n'est pas un nombre entier valide",
         "Le SoundFont /f.sf2 n'a pas pu être chargé\u00a0: Code d'erreur inconnu"},
        {"es", "«x» no es un número entero válido", "No se pudo cargar el SoundFont /f.sf2: Código de error desconocido"},
        {"it", "«x» non è un numero intero valido",
         "Non è stato possibile caricare il SoundFont /f.sf2: Codice di errore sconosciuto"},
        {"nl", "‘x’ is geen geldig geheel getal", "Het SoundFont /f.sf2 kon niet worden geladen: Onbekende foutcode"},
        {"pt_BR", "“x” não é um número inteiro válido", "Não foi possível carregar o SoundFont /f.sf2: Código de erro desconhecido"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const Catalogue catalogue(c.language);
        EXPECT_EQ(ErrorInPlayersLanguage(GameError(ErrorId::NotAnInteger, {"x"})), QString::fromUtf8(c.integer));
        EXPECT_EQ(ErrorInPlayersLanguage(GameError(ErrorId::SoundFontUnloadable, {"/f.sf2", ErrorId::UnknownErrorCode})),
                  QString::fromUtf8(c.soundFont));
        EXPECT_EQ(ErrorInPlayersLanguage(GameError(ErrorId::LibraryText, {"fluidsynth: error: not a SoundFont"})),
                  QStringLiteral("fluidsynth: error: not a SoundFont"));
    }
}

TEST(Language, WithoutACatalogueAnErrorIsShownInEnglish)
{
    for (const ErrorId id : {ErrorId::StoreNotWritten, ErrorId::UnknownError, ErrorId::JpegEmpty, ErrorId::MidiTooBig}) {
        const GameError error(id, {"0"});
        EXPECT_EQ(ErrorInPlayersLanguage(error), QString::fromUtf8(error.what()));
    }
}

// Every identity has an English text of its own and, but for a library's
// words, one in each language: a text added without its translations fails here.
TEST(Language, EveryIdentityHasItsOwnTextInEveryLanguage)
{
    // Two may read alike in English where the catalogues tell them apart.
    std::set<std::pair<std::string, std::string>> english;
    for (int i = 0; i < static_cast<int>(ErrorId::kCount); ++i) {
        const auto id = static_cast<ErrorId>(i);
        const char* apart = ErrorTextDisambiguation(id);
        EXPECT_TRUE(english.emplace(EnglishErrorText(id), apart ? apart : "").second)
            << "two identities read \"" << EnglishErrorText(id) << '"';
    }
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        const Catalogue catalogue(language);
        for (int i = 0; i < static_cast<int>(ErrorId::kCount); ++i) {
            const auto id = static_cast<ErrorId>(i);
            if (id != ErrorId::LibraryText) {
                EXPECT_NE(ErrorInPlayersLanguage(id), QString::fromUtf8(EnglishErrorText(id))) << EnglishErrorText(id);
            }
        }
    }
}

// Start-up in a desktop's languages: Qt's own texts (a standard Cancel
// button) in the desktop's language, ours and the pictures in the language chosen.
TEST(Language, QtsTextsOursAndThePicturesFollowTheDesktop)
{
    const struct {
        const char* lang;
        const char* language;  // the LANGUAGE list of preferences, or empty
        QStringList seen;
    } desktops[] = {
        {"de_DE.UTF-8", "", {"chosen=de", "cancel=Abbrechen", "error=Die Bestenliste konnte nicht gespeichert werden (Eintrag „0“)", "pictures=de"}},
        {"C", "", {"chosen=", "cancel=Cancel", "error=Failed to set data for '0'", "pictures=en"}},
        {"en_US.UTF-8", "", {"chosen=", "cancel=Cancel", "error=Failed to set data for '0'", "pictures=en"}},
        // Swedish first, which has no catalogue of ours: everything German, the language chosen.
        {"sv_SE.UTF-8", "sv:de", {"chosen=de", "cancel=Abbrechen", "error=Die Bestenliste konnte nicht gespeichert werden (Eintrag „0“)", "pictures=de"}},
        // English preferred on German formats: English words, English pictures.
        {"de_DE.UTF-8", "en", {"chosen=", "cancel=Cancel", "error=Failed to set data for '0'", "pictures=en"}},
    };
    for (const auto& desktop : desktops) {
        SCOPED_TRACE(std::string(desktop.lang) + " preferring " + desktop.language);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
            environment.remove(QLatin1String(variable));
        environment.insert(QStringLiteral("LANG"), QLatin1String(desktop.lang));
        if (*desktop.language)
            environment.insert(QStringLiteral("LANGUAGE"), QLatin1String(desktop.language));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess probe;
        probe.setProcessEnvironment(environment);
        probe.start(QStringLiteral(BRAMBLEROUTE_LANGUAGE_PROBE), QStringList{});
        ASSERT_TRUE(probe.waitForFinished(30000));
        EXPECT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
        const QStringList seen = QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        EXPECT_EQ(seen.join(u'|').toStdString(), desktop.seen.join(u'|').toStdString());
    }
}

}  // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
