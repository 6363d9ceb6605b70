#include "tests/support/whole_program.h"

#include <sqlite3.h>

using namespace wholeprogram;

namespace {

// Where the menu buttons and the cards sit within the main window.
const QPoint kNewButton(130, 145);
const QPoint kFameButton(129, 237);
const QPoint kRulesButton(130, 282);
const QPoint kQuitButton(130, 374);
const QSize kCardSize(317, 195);
// A card centred over the 639 x 479 window; there is no frame without a window manager.
const QPoint kCardTopLeft((639 - 317) / 2, (479 - 195) / 2);
const QRect kQuestionInCard(11, 12, 272, 83);
const QPoint kNoInCard(189 + 42, 148 + 13);

// Mean difference per pixel and channel, small for the same picture on screen.
double Difference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.isNull())
        return std::numeric_limits<double>::max();
    qint64 sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return double(sum) / (3.0 * a.width() * a.height());
}

QImage Picture(const char* name, const QRect& part)
{
    return QImage(QStringLiteral(":/pictures/%1.png").arg(QLatin1String(name)))
        .convertToFormat(QImage::Format_RGB32)
        .copy(part);
}

class Menu : public WholeProgram {
protected:
    QRect Launch(std::uint32_t now = kFakeNow)
    {
        StartAt(now);
        const auto found = xdisplay::FindWindow(QStringLiteral("Brambleroute"), 20000);
        if (!found) {
            ADD_FAILURE() << "no main window";
            return {};
        }
        mainWindow = *found;
        client = xdisplay::Geometry(mainWindow);
        const int knight = StartSquareAt(now);
        EXPECT_TRUE(WaitFor([&] { return looks.Of(GrabSquare(client, knight)) == Looks::Knight; }))
            << "the knight is not on square " << knight;
        return client;
    }

    bool Click(QPoint inWindow) const
    {
        const QPoint at = client.topLeft() + inWindow;
        return xdisplay::Xdotool(QStringLiteral("mousemove %1 %2 click 1").arg(at.x()).arg(at.y()));
    }
    bool ClickSquare(int index) const
    {
        return Click(SquareTopLeft(index) + QPoint(kSquareWidth / 2, kSquareHeight / 2));
    }

    // Whether `part` of the card over the main window shows `picture` (its same part).
    bool CardShows(const char* picture, const QRect& part, const QRect& pictureRect) const
    {
        const QImage grabbed = xdisplay::Grab(QRect(client.topLeft() + kCardTopLeft + part.topLeft(), part.size()));
        return Difference(grabbed, Picture(picture, pictureRect)) < 6.0;
    }
    bool QuestionShown(const char* picture) const
    {
        return CardShows(picture, kQuestionInCard, QRect(QPoint(0, 0), kQuestionInCard.size()));
    }
    bool RulesShown() const
    {
        const QRect top(0, 0, kCardSize.width(), 140);  // above the OK button
        return CardShows("card_rules", top, top);
    }

    bool StillRunningAfter(int ms) { return !game.waitForFinished(ms); }

    // Plays b6 to d5, c3, a2: the knight is stuck after three moves, with a score of 4.
    void PlayShortGame()
    {
        for (int square : {SquareIndex(4, 4), SquareIndex(3, 2), SquareIndex(1, 1)}) {
            ASSERT_TRUE(ClickSquare(square));
            if (square != SquareIndex(1, 1)) {
                ASSERT_TRUE(WaitFor([&] { return looks.Of(GrabSquare(client, square)) == Looks::Knight; })) << square;
            }
        }
        ASSERT_TRUE(WaitFor([&] { return QuestionShown("question_playagain"); })) << "no play-again card";
    }

    // Whether the board is a new game's: one knight, every other square open.
    bool NewBoard() const
    {
        const QImage board = xdisplay::Grab(client);
        int knights = 0;
        for (int i = 0; i < kSquareCount; ++i) {
            const Looks::Look look = looks.Of(board.copy(QRect(SquareTopLeft(i), QSize(kSquareWidth, kSquareHeight))));
            if (look != Looks::Empty && look != Looks::Knight)
                return false;
            knights += look == Looks::Knight;
        }
        return knights == 1;
    }

    void UseLanguage(const char* lang)
    {
        QProcessEnvironment env = game.processEnvironment();
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            env.remove(QLatin1String(name));
        env.insert(QStringLiteral("LANG"), QLatin1String(lang));
        game.setProcessEnvironment(env);
    }

    std::uint32_t mainWindow = 0;
    QRect client;
};

// The stored values "0" to "7" as their bytes, terminator included.
std::vector<std::string> StoredValues(const QString& store)
{
    std::vector<std::string> values;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(store.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return values;
    }
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT data FROM registry_values WHERE path = 'SOFTWARE\\Marrowfield\\BRAMBLEROUTE' "
                       "AND name IN ('0','1','2','3','4','5','6','7') ORDER BY name",
                       -1, &statement, nullptr);
    while (statement && sqlite3_step(statement) == SQLITE_ROW)
        values.emplace_back(static_cast<const char*>(sqlite3_column_blob(statement, 0)),
                            static_cast<size_t>(sqlite3_column_bytes(statement, 0)));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return values;
}

}

TEST_F(Menu, RulesCardOpensAndClosesWithEnter)
{
    ASSERT_TRUE(Launch().isValid());
    ASSERT_TRUE(Click(kRulesButton));
    ASSERT_TRUE(WaitFor([&] { return RulesShown(); })) << "no rules card over the window";
    SaveScreenshot(client, "rules.png");
    // The card has no name to find it by: it is the window that takes the focus from the main window.
    ASSERT_TRUE(WaitFor([&] { return xdisplay::FocusedWindow().value_or(mainWindow) != mainWindow; }))
        << "the card never got the focus";
    ASSERT_TRUE(KeysTo(xdisplay::FocusedWindow(), QStringLiteral("key Return")));
    EXPECT_TRUE(WaitFor([&] { return !RulesShown(); })) << "Enter left the card open";
    EXPECT_TRUE(StillRunningAfter(200));
}

TEST_F(Menu, QuitAnsweredNoKeepsTheGame)
{
    ASSERT_TRUE(Launch().isValid());
    const int knight = StartSquareAt(kFakeNow);
    ASSERT_TRUE(Click(kQuitButton));
    ASSERT_TRUE(WaitFor([&] { return QuestionShown("question_quit"); })) << "no quit card";
    ASSERT_TRUE(Click(kCardTopLeft + kNoInCard));
    EXPECT_TRUE(WaitFor([&] { return !xdisplay::FindWindow(QStringLiteral("Quit?"), 0); })) << "the card stayed";
    EXPECT_TRUE(StillRunningAfter(300));
    // The game goes on where it was.
    const int target = KnightMoveFrom(knight);
    ASSERT_TRUE(ClickSquare(target));
    EXPECT_TRUE(WaitFor([&] { return looks.Of(GrabSquare(client, target)) == Looks::Knight; }));
}

TEST_F(Menu, QuitAnsweredYesEndsWithZero)
{
    ASSERT_TRUE(Launch().isValid());
    ASSERT_TRUE(Click(kQuitButton));
    ASSERT_TRUE(WaitFor([&] { return QuestionShown("question_quit"); })) << "no quit card";
    ASSERT_TRUE(KeysTo(xdisplay::FindWindow(QStringLiteral("Quit?"), 10000), QStringLiteral("key y")));
    ASSERT_TRUE(game.waitForFinished(10000));
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 0);
}

TEST_F(Menu, ShortGameToItsEndEntersTheNameSavesAndEndsWithZero)
{
    ASSERT_TRUE(Launch(testsupport::ClockForStartSquare(SquareIndex(2, 3), kFakeNow)).isValid());
    ASSERT_NO_FATAL_FAILURE(PlayShortGame());
    SaveScreenshot(client, "game_over.png");
    ASSERT_TRUE(KeysTo(xdisplay::FindWindow(QStringLiteral("Play again?"), 10000), QStringLiteral("key n")));
    const auto nameEntry = xdisplay::FindWindow(QStringLiteral("Enter your name"), 10000);
    ASSERT_TRUE(nameEntry) << "no name entry";
    ASSERT_TRUE(KeysTo(nameEntry, QStringLiteral("type --delay 20 Ada")));
    ASSERT_TRUE(KeysTo(nameEntry, QStringLiteral("key Return")));

    ASSERT_TRUE(game.waitForFinished(10000));
    EXPECT_EQ(game.exitCode(), 0);
    std::vector<std::string> expected(8, std::string("[0]\0", 4));
    expected[0] = std::string("Ada[4]\0", 7);
    EXPECT_EQ(StoredValues(store), expected);
}

// xdotool's shift+n lets go of Shift before the letter, as a quick hand does.
// After a Yes on the new-game card, Shift+N on the quit card must answer No,
// not close the card keeping that Yes.
TEST_F(Menu, ShiftWithTheLetterAnswersTheCards)
{
    ASSERT_TRUE(Launch().isValid());
    ASSERT_TRUE(Click(kNewButton));
    ASSERT_TRUE(KeysTo(xdisplay::FindWindow(QStringLiteral("New game?"), 10000), QStringLiteral("key y")));
    ASSERT_TRUE(WaitFor([&] { return !xdisplay::FindWindow(QStringLiteral("New game?"), 0); }));
    ASSERT_TRUE(Click(kQuitButton));
    ASSERT_TRUE(KeysTo(xdisplay::FindWindow(QStringLiteral("Quit?"), 10000), QStringLiteral("key shift+n")));
    ASSERT_TRUE(WaitFor([&] { return !xdisplay::FindWindow(QStringLiteral("Quit?"), 0); })) << "the card stayed";
    EXPECT_TRUE(StillRunningAfter(300)) << "Shift+N quit";
    ASSERT_TRUE(Click(kQuitButton));
    ASSERT_TRUE(KeysTo(xdisplay::FindWindow(QStringLiteral("Quit?"), 10000), QStringLiteral("key shift+y")));
    ASSERT_TRUE(game.waitForFinished(10000)) << "Shift+Y did not quit";
    EXPECT_EQ(game.exitCode(), 0);
}

// On a German desktop the cards read "Ja" and "Nein" and are titled in
// German; J answers Yes, with Shift too, on the play-again card of the whole game.
TEST_F(Menu, GermanPlayAgainAnsweredWithShiftJStartsANewGame)
{
    UseLanguage("de_DE.UTF-8");
    // The pictures the test compares with are the German ones too.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const std::unique_ptr<void, void (*)(void*)> english(this, [](void*) { QLocale::setDefault(QLocale::c()); });
    ASSERT_TRUE(Launch(testsupport::ClockForStartSquare(SquareIndex(2, 3), kFakeNow)).isValid());
    ASSERT_NO_FATAL_FAILURE(PlayShortGame());
    ASSERT_TRUE(KeysTo(xdisplay::FindWindow(QStringLiteral("Noch einmal spielen?"), 10000), QStringLiteral("key shift+j")));
    const auto nameEntry = xdisplay::FindWindow(QStringLiteral("Namen eingeben"), 10000);
    ASSERT_TRUE(nameEntry) << "no name entry";
    ASSERT_TRUE(KeysTo(nameEntry, QStringLiteral("key Return")));
    EXPECT_TRUE(WaitFor([&] { return NewBoard(); })) << "no new game after Shift+J";
    EXPECT_TRUE(StillRunningAfter(300));
    ASSERT_TRUE(Click(kQuitButton));
    ASSERT_TRUE(KeysTo(xdisplay::FindWindow(QStringLiteral("Beenden?"), 10000), QStringLiteral("key j")));
    ASSERT_TRUE(game.waitForFinished(10000)) << "J did not quit";
    EXPECT_EQ(game.exitCode(), 0);
}

// What a task switcher lists: each window by what it is, none by its object's name.
TEST_F(Menu, TheHighScoreWindowIsTitledForThePlayer)
{
    ASSERT_TRUE(Launch().isValid());
    ASSERT_TRUE(Click(kFameButton));
    const auto fame = xdisplay::FindWindow(QStringLiteral("High scores"), 10000);
    ASSERT_TRUE(fame) << "no window titled High scores";
    const QRect window = xdisplay::Geometry(*fame);
    ASSERT_TRUE(xdisplay::Xdotool(
        QStringLiteral("mousemove %1 %2 click 1").arg(window.left() + 224 + 32).arg(window.top() + 211 + 14)));
    EXPECT_TRUE(WaitFor([&] { return !xdisplay::FindWindow(QStringLiteral("High scores"), 0); })) << "OK left it open";
    for (const char* old : {"Form3", "Form4", "Form5"})
        EXPECT_FALSE(xdisplay::FindWindow(QLatin1String(old), 0)) << old;
}
