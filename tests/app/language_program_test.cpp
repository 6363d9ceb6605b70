// The real game started with a German desktop, read through the accessibility
// bus as a screen reader reads it and looked at by its pixels; and with the
// C locale, where it reads English exactly as it always did.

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

    // The words the program shows, from its own German catalogue.
    static QTranslator& German()
    {
        static QTranslator german;
        static const bool loaded = german.load(QStringLiteral(":/i18n/brambleroute_de.qm"));
        EXPECT_TRUE(loaded) << "the program carries no German catalogue";
        return german;
    }

    static std::string CardWordsIn(bool german, CardPicture card)
    {
        if (german)
            QCoreApplication::installTranslator(&German());
        const std::string words = CardDescription(card).toStdString();
        QCoreApplication::removeTranslator(&German());
        return words;
    }
};

struct Spoken {
    const char* lang;
    const char* language;  // the desktop's preferred languages, when set
    bool german;
    std::vector<std::pair<const char*, const char*>> menu;  // name, description
    const char* knightState;
    const char* score;
    const char* rules;  // the rules card's name
    const char* ok;
    const char* quitCard;
    const char* yes;
};

const std::vector<std::pair<const char*, const char*>> kEnglishMenu = {
    {"New game", "Start a new game"},
    {"Music", "Control the Music. The music panel is hidden."},
    {"High scores", "The High Scores"},
    {"Rules", "The Simple Rules of Brambleroute"},
    {"About", "About Brambleroute"},
    {"Quit", "Quit Playing"},
};

const std::vector<std::pair<const char*, const char*>> kGermanMenu = {
    {"Neues Spiel", "Ein neues Spiel beginnen"},
    {"Musik", "Die Musik steuern. Die Musikleiste ist ausgeblendet."},
    {"Bestenliste", "Die Bestenliste"},
    {"Regeln", "Die einfachen Regeln von Brambleroute"},
    {"Über", "Über Brambleroute"},
    {"Beenden", "Das Spiel beenden"},
};

const Spoken kSpoken[] = {
    {"de_DE.UTF-8",
     "",
     true,
     kGermanMenu,
     "Springer",
     "Punkte: 1",
     "Regeln",
     "OK",
     "Beenden?",
     "Ja"},
    {"C",
     "",
     false,
     kEnglishMenu,
     "knight",
     "Score 1",
     "Rules",
     "OK",
     "Quit?",
     "Yes"},
    // French preferred, which the game does not speak, then German: German words and pictures.
    {"fr_FR.UTF-8",
     "fr:de",
     true,
     kGermanMenu,
     "Springer",
     "Punkte: 1",
     "Regeln",
     "OK",
     "Beenden?",
     "Ja"},
    // German formats, English preferred: English words, and English pictures with them.
    {"de_DE.UTF-8",
     "en",
     false,
     kEnglishMenu,
     "knight",
     "Score 1",
     "Rules",
     "OK",
     "Quit?",
     "Yes"},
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
        const char* own = spoken.german ? "de" : "C";
        const char* other = spoken.german ? "C" : "de";
        EXPECT_LT(MeanDistance(fame, PictureIn(own, "fame")), 4.0);
        EXPECT_GT(MeanDistance(fame, PictureIn(other, "fame")), 8.0) << "the other language's Fame button is shown";

        // The rules card: named, described and drawn in the language.
        ASSERT_TRUE(Press(FindNamed(main, spoken.menu[3].first, ATSPI_ROLE_PUSH_BUTTON)));
        Object card;
        ASSERT_TRUE(WaitFor([&] { return !Window(spoken.rules, &card).empty(); })) << "no rules card";
        EXPECT_EQ(DescriptionOf(card), CardWordsIn(spoken.german, CardPicture::Rules));
        if (spoken.german) {
            EXPECT_EQ(DescriptionOf(card).rfind("Brambleroute V1.1. Ziel: Ziehen Sie den Springer", 0), 0u)
                << DescriptionOf(card);
        }
        const QRect extents = ScreenExtents(card);
        ASSERT_EQ(extents.size(), QSize(317, 195));
        const QImage rules = xdisplay::Grab(extents);
        const QRect okButton(174, 154, 65, 29);  // the raised OK lies over the picture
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
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE.UTF-8", "„x“ ist keine gültige ganze Zahl."},
        {"C", "'x' is not a valid integer value."},
    };
    WriteBrokenStore(store.toStdString());
    for (const auto& [lang, text] : cases) {
        SCOPED_TRACE(lang);
        SpeakTo(game, lang);
        StartAt(kFakeNow);
        // The box stands alone: no main window is made while the store cannot be read.
        Object label;
        ASSERT_TRUE(WaitFor([&] { return (label = FindNamed(Window("Brambleroute"), text, ATSPI_ROLE_LABEL)) != nullptr; },
                            20000))
            << "no error box reading \"" << text << '"';
        const Object ok = FindNamed(Window("Brambleroute"), "OK", ATSPI_ROLE_PUSH_BUTTON);
        ASSERT_TRUE(ok) << "no OK on the error box";
        ASSERT_TRUE(Press(ok));
        ASSERT_TRUE(game.waitForFinished(10000)) << "the game did not end after the error box";
        EXPECT_TRUE(WaitFor([] { return !xdisplay::FindWindow(QStringLiteral("Brambleroute"), 0); }));
    }
}
