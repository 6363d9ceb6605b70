// The real game started with a desktop in each of its languages, read through
// the accessibility bus as a screen reader reads it and looked at by its
// pixels; and with the C locale, where it reads English exactly as it always did.

#include "assets/pictures/places.h"
#include "tests/app/atspi_client.h"
#include "tests/app/bus_program.h"
#include "tests/support/whole_program.h"

#include "ui/card_text.h"

#include "tests/ui/broken_store.h"

#include <QLocale>
#include <QTranslator>

#include <string>
#include <vector>

using namespace wholeprogram;

namespace {

using namespace atspiclient;

// The player's languages as the desktop sets them; the rest is taken away,
// so the machine's own settings cannot choose for the test.
void SpeakTo(QProcess& game, const char* lang, const char* language = "")
{
    QProcessEnvironment env = game.processEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_CTYPE"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("LANG"), QLatin1String(lang));
    if (*language)
        env.insert(QStringLiteral("LANGUAGE"), QLatin1String(language));
    game.setProcessEnvironment(env);
}

// How far a grab lies from a picture, as the mean difference of a colour
// channel over the pixels outside `skip` (a control drawn over the picture).
double MeanDistance(const QImage& grabbed, const QImage& picture, const QRect& skip = {})
{
    if (grabbed.size() != picture.size())
        return 255;
    const QImage a = grabbed.convertToFormat(QImage::Format_RGB32);
    const QImage b = picture.convertToFormat(QImage::Format_RGB32);
    qint64 sum = 0, count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (skip.contains(x, y))
                continue;
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
            count += 3;
        }
    return count ? double(sum) / double(count) : 255;
}

// One of our pictures as the program finds it for a language ("C": English).
QImage PictureIn(const char* language, const char* name)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLatin1String(language)));
    QImage picture(QStringLiteral(":/pictures/%1.png").arg(QLatin1String(name)));
    QLocale::setDefault(before);
    return picture;
}

QRect ScreenExtents(const Object& o)
{
    AtspiComponent* component = atspi_accessible_get_component_iface(o.get());
    if (!component)
        return {};
    AtspiRect* r = atspi_component_get_extents(component, ATSPI_COORD_TYPE_SCREEN, nullptr);
    g_object_unref(component);
    if (!r)
        return {};
    const QRect rect(r->x, r->y, r->width, r->height);
    g_free(r);
    return rect;
}

class LanguageProgram : public busprogram::BusProgram {
protected:
    Object WaitForButton(const std::string& window, const std::string& button)
    {
        Object found;
        EXPECT_TRUE(WaitFor([&] { return (found = FindNamed(Window(window), button, ATSPI_ROLE_PUSH_BUTTON)) != nullptr; },
                            20000))
            << "no button \"" << button << "\" on a shown window \"" << window << '"';
        return found;
    }

    // The words the program shows in a language, from its own catalogue of
    // them ("": the English of the code).
    static std::string CardWordsIn(const char* language, CardPicture card)
    {
        QTranslator catalogue;
        if (*language) {
            EXPECT_TRUE(catalogue.load(QStringLiteral(":/i18n/brambleroute_%1.qm").arg(QLatin1String(language))))
                << "the program carries no catalogue " << language;
        }
        QCoreApplication::installTranslator(&catalogue);
        const std::string words = CardDescription(card).toStdString();
        QCoreApplication::removeTranslator(&catalogue);
        return words;
    }
};

using Menu = std::vector<std::pair<const char*, const char*>>;  // name, description

struct Spoken {
    const char* lang;
    const char* language;  // the desktop's preferred languages, when set
    const char* catalogue;  // the language the game speaks, "" for English
    Menu menu;
    const char* knightState;
    const char* score;
    const char* rules;  // the rules card's name
    const char* rulesStart;  // how its description begins
    const char* ok;
    const char* quitCard;
    const char* yes;
};

const Menu kEnglishMenu = {
    {"New game", "Start a new game"},
    {"Music", "Control the Music. The music panel is hidden."},
    {"High scores", "The High Scores"},
    {"Rules", "The Simple Rules of Brambleroute"},
    {"About", "About Brambleroute"},
    {"Quit", "Quit Playing"},
};

const Menu kGermanMenu = {
    {"Neues Spiel", "Ein neues Spiel beginnen"},
    {"Musik", "Die Musik steuern. Die Musikleiste ist ausgeblendet."},
    {"Bestenliste", "Die Bestenliste anzeigen"},
    {"Regeln", "Die einfachen Regeln von Brambleroute"},
    {"Über Brambleroute", "Informationen zu Brambleroute"},
    {"Beenden", "Brambleroute beenden"},
};

const Menu kBrazilianMenu = {
    {"Novo jogo", "Começar um novo jogo"},
    {"Música", "Controlar a música. O painel de música está oculto."},
    {"Melhores pontuações", "As melhores pontuações"},
    {"Regras", "As regras simples do Brambleroute"},
    {"Sobre", "Sobre o Brambleroute"},
    {"Sair", "Parar de jogar"},
};

const char kEnglishRules[] = "Brambleroute V1.1. Object: Move your knight";
const char kGermanRules[] = "Brambleroute V1.1. Spielziel: Ziehen Sie mit dem Springer";
const char kBrazilianRules[] = "Brambleroute V1.1. Objetivo: Mova o cavalo";

const Spoken kSpoken[] = {
    {"de_DE.UTF-8", "", "de", kGermanMenu, "Springer", "Punkte: 1", "Regeln", kGermanRules, "OK", "Beenden?", "Ja"},
    {"C", "", "", kEnglishMenu, "knight", "Score 1", "Rules", kEnglishRules, "OK", "Quit?", "Yes"},
    // Swedish preferred, which the game does not speak, then German: German words and pictures.
    {"sv_SE.UTF-8", "sv:de", "de", kGermanMenu, "Springer", "Punkte: 1", "Regeln", kGermanRules, "OK", "Beenden?", "Ja"},
    // German formats, English preferred: English words, and English pictures with them.
    {"de_DE.UTF-8", "en", "", kEnglishMenu, "knight", "Score 1", "Rules", kEnglishRules, "OK", "Quit?", "Yes"},
    {"fr_FR.UTF-8",
     "",
     "fr",
     {{"Nouvelle partie", "Commencer une nouvelle partie"},
      {"Musique", "Contrôler la musique. Le panneau de musique est masqué."},
      {"Meilleurs scores", "Les meilleurs scores"},
      {"Règles", "Les règles simples de Brambleroute"},
      {"À propos", "À propos de Brambleroute"},
      {"Quitter", "Quitter le jeu"}},
     "cavalier",
     "Score\u00a0: 1",
     "Règles",
     "Brambleroute V1.1. But\u00a0: Déplacez votre cavalier",
     "OK",
     "Quitter\u00a0?",
     "Oui"},
    {"es_ES.UTF-8",
     "",
     "es",
     {{"Nueva partida", "Comenzar una nueva partida"},
      {"Música", "Controlar la música. El panel de música está oculto."},
      {"Mejores puntuaciones", "Las mejores puntuaciones"},
      {"Reglas", "Las sencillas reglas de Brambleroute"},
      {"Acerca de", "Acerca de Brambleroute"},
      {"Salir", "Dejar de jugar"}},
     "caballo",
     "Puntuación: 1",
     "Reglas",
     "Brambleroute V1.1. Objetivo: Mueva el caballo",
     "OK",
     "¿Salir?",
     "Sí"},
    {"it_IT.UTF-8",
     "",
     "it",
     {{"Nuova partita", "Avvia una nuova partita"},
      {"Musica", "Controlla la musica. Il pannello della musica è nascosto."},
      {"Punteggi migliori", "I punteggi migliori"},
      {"Regole", "Le semplici regole di Brambleroute"},
      {"Informazioni", "Informazioni su Brambleroute"},
      {"Esci", "Esce dal gioco"}},
     "cavallo",
     "Punteggio: 1",
     "Regole",
     "Brambleroute V1.1. Obiettivo: Muovere il cavallo",
     "OK",
     "Uscire?",
     "Sì"},
    {"pt_BR.UTF-8", "", "pt_BR", kBrazilianMenu, "cavalo", "Pontuação: 1", "Regras", kBrazilianRules, "OK", "Sair?", "Sim"},
    // Portugal's Portuguese, which the game does not speak, then Brazil's: Brazil's words and pictures.
    {"pt_PT.UTF-8", "pt_PT:pt_BR", "pt_BR", kBrazilianMenu, "cavalo", "Pontuação: 1", "Regras", kBrazilianRules, "OK", "Sair?", "Sim"},
    // Brazil's formats, English preferred: English words and pictures.
    {"pt_BR.UTF-8", "en", "", kEnglishMenu, "knight", "Score 1", "Rules", kEnglishRules, "OK", "Quit?", "Yes"},
    {"nl_NL.UTF-8",
     "",
     "nl",
     {{"Nieuw spel", "Een nieuw spel beginnen"},
      {"Muziek", "De muziek bedienen. Het muziekpaneel is verborgen."},
      {"Topscores", "De topscores"},
      {"Regels", "De eenvoudige regels van Brambleroute"},
      {"Over", "Over Brambleroute"},
      {"Afsluiten", "Stoppen met spelen"}},
     "paard",
     "Score: 1",
     "Regels",
     "Brambleroute V1.1. Doel: Beweeg uw paard",
     "OK",
     "Afsluiten?",
     "Ja"},
};

}  // namespace

TEST_F(LanguageProgram, TheDesktopsLanguageNamesTheButtonsTheCardsAndChoosesThePictures)
{
    for (const Spoken& spoken : kSpoken) {
        SCOPED_TRACE(std::string(spoken.lang) + " " + spoken.language);
        SpeakTo(game, spoken.lang, spoken.language);
        const int start = SquareIndex(2, 3);  // b6
        StartAt(testsupport::ClockForStartSquare(start, kFakeNow));

        // The knight's square and the score, as a screen reader hears them at once.
        const std::string knight = "b6, " + std::string(spoken.knightState);
        ASSERT_TRUE(WaitForButton("Brambleroute", knight)) << "no knight's square read as \"" << knight << '"';
        const std::vector<Object> main = Window("Brambleroute");
        bool scoreRead = false;
        for (const Object& o : main)
            scoreRead |= RoleOf(o) == ATSPI_ROLE_LABEL && NameOf(o) == spoken.score;
        EXPECT_TRUE(scoreRead) << "no score read as \"" << spoken.score << '"';
        for (const auto& [name, hint] : spoken.menu) {
            const Object button = FindNamed(main, name, ATSPI_ROLE_PUSH_BUTTON);
            ASSERT_TRUE(button) << "no menu button \"" << name << '"';
            EXPECT_EQ(DescriptionOf(button), hint);
        }

        // The menu's pictures are the language's own.
        const auto window = xdisplay::FindWindow(QStringLiteral("Brambleroute"), 10000);
        ASSERT_TRUE(window);
        const QRect client = xdisplay::Geometry(*window);
        const QImage fame = xdisplay::Grab(QRect(client.topLeft() + QPoint(59, 216), QSize(140, 42)));
        const char* own = *spoken.catalogue ? spoken.catalogue : "C";
        const char* other = *spoken.catalogue ? "C" : "de";
        EXPECT_LT(MeanDistance(fame, PictureIn(own, "fame")), 4.0);
        EXPECT_GT(MeanDistance(fame, PictureIn(other, "fame")), 8.0) << "the other language's Fame button is shown";

        // The rules card: named, described and drawn in the language.
        ASSERT_TRUE(Press(FindNamed(main, spoken.menu[3].first, ATSPI_ROLE_PUSH_BUTTON)));
        Object card;
        ASSERT_TRUE(WaitFor([&] { return !Window(spoken.rules, &card).empty(); })) << "no rules card";
        EXPECT_EQ(DescriptionOf(card), CardWordsIn(spoken.catalogue, CardPicture::Rules));
        EXPECT_EQ(DescriptionOf(card).rfind(spoken.rulesStart, 0), 0u) << DescriptionOf(card);
        const QRect extents = ScreenExtents(card);
        ASSERT_EQ(extents.size(), QSize(317, 195));
        const QImage rules = xdisplay::Grab(extents);
        const QRect okButton = art::kCardOkPlace;  // the raised OK lies over the picture
        EXPECT_LT(MeanDistance(rules, PictureIn(own, "card_rules"), okButton), 4.0);
        EXPECT_GT(MeanDistance(rules, PictureIn(other, "card_rules"), okButton), 2 * MeanDistance(rules, PictureIn(own, "card_rules"), okButton) + 1.0)
            << "the other language's rules card is shown";
        ASSERT_TRUE(Press(WaitForButton(spoken.rules, spoken.ok)));

        // Quit through the Quit card, answered with its Yes.
        ASSERT_TRUE(WaitFor([&] { return Window(spoken.rules).empty(); })) << "the rules card stayed";
        ASSERT_TRUE(Press(FindNamed(Window("Brambleroute"), spoken.menu[5].first, ATSPI_ROLE_PUSH_BUTTON)));
        ASSERT_TRUE(Press(WaitForButton(spoken.quitCard, spoken.yes)));
        ASSERT_TRUE(game.waitForFinished(10000)) << "the game did not end after Yes on the Quit card";
        EXPECT_TRUE(WaitFor([] { return !xdisplay::FindWindow(QStringLiteral("Brambleroute"), 0); }));
    }
}

TEST_F(LanguageProgram, AnErrorAtStartIsShownInTheDesktopsLanguage)
{
    const struct {
        const char* lang;
        const char* text;
        const char* ok;  // the box's button, from Qt's own catalogue of the language
    } cases[] = {
        {"de_DE.UTF-8", "„x“ ist keine gültige ganze Zahl.", "OK"},
        {"C", "'x' is not a valid integer value.", "OK"},
        {"fr_FR.UTF-8", "«\u00a0x\u00a0» n'est pas un nombre entier valide.", "OK"},
        {"es_ES.UTF-8", "«x» no es un número entero válido.", "Aceptar"},
        {"it_IT.UTF-8", "«x» non è un numero intero valido.", "OK"},
        {"pt_BR.UTF-8", "“x” não é um número inteiro válido.", "OK"},
        {"nl_NL.UTF-8", "‘x’ is geen geldig geheel getal.", "OK"},
    };
    WriteBrokenStore(store.toStdString());
    for (const auto& [lang, text, okName] : cases) {
        SCOPED_TRACE(lang);
        SpeakTo(game, lang);
        StartAt(kFakeNow);
        // The box stands alone: no main window is made while the store cannot be read.
        Object label;
        ASSERT_TRUE(WaitFor([&] { return (label = FindNamed(Window("Brambleroute"), text, ATSPI_ROLE_LABEL)) != nullptr; },
                            20000))
            << "no error box reading \"" << text << '"';
        const Object ok = FindNamed(Window("Brambleroute"), okName, ATSPI_ROLE_PUSH_BUTTON);
        ASSERT_TRUE(ok) << "no " << okName << " on the error box";
        ASSERT_TRUE(Press(ok));
        ASSERT_TRUE(game.waitForFinished(10000)) << "the game did not end after the error box";
        EXPECT_TRUE(WaitFor([] { return !xdisplay::FindWindow(QStringLiteral("Brambleroute"), 0); }));
    }
}
