// The five windows as start-up makes them with a language's catalogue loaded
// and its default locale, as a desktop in that language has them: what a
// screen reader is told, and the pictures the cards copy in.

#include "tests/ui/program_windows.h"

#include <QAccessible>
#include <QLineEdit>
#include <QLocale>
#include <QTranslator>
#include <QTreeWidget>

#include <ostream>

namespace {

// The object must exist and have an accessible interface, as the result of the query is used
// unchecked.
QString NameOf(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

// Qt's resource system picks the variant of a picture by the default locale at the time of
// loading, so the same name can give different pictures before and after QLocale::setDefault. The
// fixed format keeps a difference in storage from counting as a difference in the picture.
QImage PictureNamed(const char* name)
{
    return QImage(QStringLiteral(":/pictures/%1.png").arg(QLatin1String(name))).convertToFormat(QImage::Format_ARGB32);
}

// What each window is called in a language.
struct Names {
    // Also the suffix of the test's name, where the underscore of pt_BR is allowed.
    const char* language;  // the catalogue's name, and the locale's
    const char* newGame;
    const char* highScores;  // the menu button, the window and its list
    const char* quit;
    const char* chooseFile;
    const char* play;
    const char* stop;
    const char* ok;
    const char* yes;
    const char* no;
    const char* enterName;
    const char* yourName;
    const char* knight;  // a square's state
    const char* open;
    const char* quitCard;
    Qt::Key yesLetter;  // answers Yes beside Y
    const char* keys;  // the yes/no cards' keys, as a screen reader hears them
};

void PrintTo(const Names& names, std::ostream* out)
{
    *out << names.language;
}

// The rows are filled by position, so a field added to Names needs its value at the same place in
// every row. The texts are read as UTF-8.
const Names kNames[] = {
    {"de", "Neues Spiel", "Bestenliste", "Beenden", "MIDI-Datei auswählen", "Wiedergabe", "Stopp", "OK", "Ja", "Nein",
     "Namen eingeben", "Ihr Name", "Springer", "frei", "Beenden?", Qt::Key_J, "J für Ja, N für Nein."},
    {"fr", "Nouvelle partie", "Meilleurs scores", "Quitter", "Choisir un fichier MIDI", "Lecture", "Arrêt", "OK", "Oui",
     "Non", "Saisissez votre nom", "Votre nom", "cavalier", "libre", "Quitter\u00a0?", Qt::Key_O, "O pour oui, N pour non."},
    {"es", "Nueva partida", "Mejores puntuaciones", "Salir", "Seleccionar un archivo MIDI", "Reproducir", "Detener", "OK",
     "Sí", "No", "Escriba su nombre", "Su nombre", "caballo", "libre", "¿Salir?", Qt::Key_S, "S para sí, N para no."},
    {"it", "Nuova partita", "Punteggi migliori", "Esci", "Seleziona un file MIDI", "Riproduci", "Ferma", "OK", "Sì", "No",
     "Inserire il proprio nome", "Nome del giocatore", "cavallo", "libera", "Uscire?", Qt::Key_S, "S per sì, N per no."},
    {"nl", "Nieuw spel", "Topscores", "Afsluiten", "MIDI-bestand kiezen", "Afspelen", "Stoppen", "OK", "Ja", "Nee",
     "Voer uw naam in", "Uw naam", "paard", "vrij", "Afsluiten?", Qt::Key_J, "J voor ja, N voor nee."},
    {"pt_BR", "Novo jogo", "Melhores pontuações", "Sair", "Selecionar arquivo MIDI", "Reproduzir", "Parar", "OK", "Sim",
     "Não", "Digite seu nome", "Seu nome", "cavalo", "livre", "Sair?", Qt::Key_S, "S para sim, N para não."},
};

// Puts the language in place around the base fixture's life. Translator and default locale belong
// to the whole process, so both must be undone after each test or they would leak into the next.
class LanguageWindows : public ProgramWindows, public testing::WithParamInterface<Names> {
protected:
    void SetUp() override
    {
        // On failure the rest of SetUp and the test body are skipped, but GoogleTest still calls
        // TearDown.
        ASSERT_TRUE(catalogue_.load(QStringLiteral(":/i18n/brambleroute_%1.qm").arg(Language())));
        QCoreApplication::installTranslator(&catalogue_);
        QLocale::setDefault(QLocale(Language()));
        // Comes last, so that the windows are made with the catalogue and the locale already in
        // force.
        ProgramWindows::SetUp();
    }
    void TearDown() override
    {
        // Undone in the reverse order: the base goes first, while the language is still loaded.
        ProgramWindows::TearDown();
        QLocale::setDefault(QLocale::c());
        QCoreApplication::removeTranslator(&catalogue_);
    }
    static QString Language() { return QLatin1String(GetParam().language); }

private:
    // Qt keeps only a pointer to an installed translator, so this object must outlive its
    // installation.
    QTranslator catalogue_;
};

}  // namespace

TEST_P(LanguageWindows, EveryWindowIsNamedInTheLanguage)
{
    const Names& names = GetParam();
    const std::pair<QObject*, const char*> named[] = {
        {form->Image2, names.newGame},
        {form->Image4, names.highScores},
        {form->Image7, names.quit},
        {form->SpeedButton1, names.chooseFile},
        {form->MediaPlayer1->findChild<QObject*>(QStringLiteral("Play")), names.play},
        {form->MediaPlayer1->findChild<QObject*>(QStringLiteral("Stop")), names.stop},
        {form2->OK_BUTTON(), names.ok},
        {form3->Yes(), names.yes},
        {form3->No(), names.no},
        {form4, names.highScores},
        {form4->ListView1(), names.highScores},
        {form5, names.enterName},
        {form5->Edit1(), names.yourName},
    };
    for (const auto& [object, name] : named) {
        // findChild gives null when no child has the name, and NameOf could not take that.
        ASSERT_NE(object, nullptr) << name;
        EXPECT_EQ(NameOf(object), QString::fromUtf8(name));
    }
    int knights = 0, open = 0;
    for (PictureControl* square : form->BoardSquares) {
        // Each comparison adds 0 or 1. The separator belongs to the ending, so the state must
        // stand as the last part of the square's name, as in ", Springer".
        knights += NameOf(square).endsWith(QStringLiteral(", ") + QString::fromUtf8(names.knight));
        open += NameOf(square).endsWith(QStringLiteral(", ") + QString::fromUtf8(names.open));
    }
    // One knight and 63 open squares make up the 64 of a board on which no move has been made.
    EXPECT_EQ(knights, 1);
    EXPECT_EQ(open, 63);
    // The first name entry offers the game's fixed text, in every language.
    EXPECT_EQ(form5->Edit1()->text(), QStringLiteral("Edit1"));
}

// The cards read the language's yes and no: its yes letter answers Yes beside
// Y, with or without Shift (let go first, as a quick hand does), N answers No,
// and a screen reader is told the keys.
TEST_P(LanguageWindows, TheYesLetterAnswersTheQuitCard)
{
    const Names& names = GetParam();
    const auto chord = [](Qt::Key key) {
        // The key is captured by value, since the returned function runs after chord has ended.
        // The letter's own release carries no Shift, because Shift is already up by then.
        return [key](QWindow* w) {
            QTest::keyPress(w, Qt::Key_Shift, Qt::ShiftModifier);
            QTest::keyPress(w, key, Qt::ShiftModifier);
            QTest::keyRelease(w, Qt::Key_Shift, Qt::ShiftModifier);
            QTest::keyRelease(w, key);
        };
    };
    // Where an answer is expected to count, the tag starts at the opposite value, so a card that
    // left it alone would fail: Y must turn 0 into 1, N must turn 1 into 0. Z starts and ends at
    // 0, which shows that an unrelated letter is not taken as Yes.
    const struct {
        const char* name;
        Answer answer;
        int before;
        int expected;
    } rows[] = {
        {"the yes letter", Key(names.yesLetter), 0, 1},
        {"Shift and the yes letter", chord(names.yesLetter), 0, 1},
        {"Y", Key(Qt::Key_Y), 0, 1},
        {"N", Key(Qt::Key_N), 1, 0},
        {"Shift+N", chord(Qt::Key_N), 1, 0},
        {"Z", Key(Qt::Key_Z), 0, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // All rows share one set of windows, so what the previous row left is cleared; otherwise
        // the second row would count two showings.
        showings.clear();
        terminateRequests = 0;
        form3->SetTag(row.before);
        // Queued before the release, because the card has been shown and answered by the time
        // PressAndRelease returns.
        Then(row.answer);
        PressAndRelease(form->Image7);
        ASSERT_EQ(showings.size(), 1u);
        EXPECT_EQ(form3->Tag(), row.expected);
        // The same number serves twice: Yes gives tag 1 and one request to terminate, anything
        // else gives 0 and none.
        EXPECT_EQ(terminateRequests, row.expected);
        EXPECT_EQ(form3->windowTitle(), QString::fromUtf8(names.quitCard));
        // The leading space means the keys follow other text in the description and are not all of
        // it.
        EXPECT_TRUE(form3->accessibleDescription().endsWith(u' ' + QString::fromUtf8(names.keys)))
            << form3->accessibleDescription().toStdString();
    }
}

TEST_P(LanguageWindows, TheCardsCopyInTheLanguagesPictures)
{
    const std::pair<PictureControl*, const char*> holders[] = {
        {form3->NEW(), "question_new"},
        {form3->QUIT(), "question_quit"},
        {form2->RULES(), "card_rules"},
        {form2->ABOUT(), "card_about"},
        {form->Image2, "new"},
        {form->music_out, "music_out"},
    };
    for (const auto& [holder, name] : holders) {
        // Taken before the locale is switched below, so it remains the picture the window really
        // holds.
        const QImage shown = holder->picture().toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(shown, PictureNamed(name)) << name;
        // Under the C locale the same name loads the picture without a language. Without this
        // second comparison a missing translation would go unnoticed, as both sides of the first
        // would then be the English picture.
        QLocale::setDefault(QLocale::c());
        EXPECT_NE(shown, PictureNamed(name)) << name << " is the English picture";
        // Put back before the next holder, whose first comparison needs the language's picture.
        // The checks above are not fatal, so this line is reached even when they fail.
        QLocale::setDefault(QLocale(Language()));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageWindows, testing::ValuesIn(kNames),
                         [](const testing::TestParamInfo<Names>& info) { return std::string(info.param.language); });
