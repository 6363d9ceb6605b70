/*
 * Runs the game as its own process on an X display and judges it from outside: by its windows,
 * their pixels, the store it leaves and its exit code. A test that needs a certain store writes it
 * before StartAt, because the game launches there and then. The window is found by its title, and
 * its position on the screen plus a square's offset in the board gives the place to grab or click.
 */
#include "assets/pictures/icon_sides.h"
#include "tests/support/whole_program.h"
#include "tests/ui/broken_store.h"

#include <QThread>

using namespace wholeprogram;

TEST_F(WholeProgram, KnightStartsFromTheClockMovesAndClosingSavesNothing)
{
    HighScores table;
    table.Names[0] = "Ada";
    table.Scores[0] = 17;
    SaveHighScoresTo(store.toStdString(), table);
    // FileHash gives an empty array for a file it cannot read, so without the check below two
    // unreadable stores would compare as equal at the end.
    const QByteArray storeBefore = FileHash(store);
    ASSERT_FALSE(storeBefore.isEmpty());

    StartAt(kFakeNow);
    const auto window = xdisplay::FindWindow(QStringLiteral("Brambleroute"), 20000);
    ASSERT_TRUE(window.has_value()) << "no main window";
    const QRect client = xdisplay::Geometry(*window);
    EXPECT_EQ(client.size(), QSize(639, 479));

    const int knight = StartSquareAt(kFakeNow);
    ASSERT_TRUE(WaitFor([&] { return looks.Of(GrabSquare(client, knight)) == Looks::Knight; }))
        << "the knight is not on square " << knight;
    for (int i = 0; i < 64; ++i) {
        if (i != knight) {
            EXPECT_EQ(looks.Of(GrabSquare(client, i)), Looks::Empty) << i;
        }
    }
    SaveScreenshot(client, "start.png");

    const int target = KnightMoveFrom(knight);
    const QPoint at = client.topLeft() + SquareTopLeft(target) + QPoint(kSquareWidth / 2, kSquareHeight / 2);
    ASSERT_TRUE(xdisplay::Xdotool(QStringLiteral("mousemove %1 %2 click 1").arg(at.x()).arg(at.y())));
    // Both squares are checked in one condition, so a grab that falls between the two repaints
    // only leads to another try.
    EXPECT_TRUE(WaitFor([&] {
        return looks.Of(GrabSquare(client, target)) == Looks::Knight
            && looks.Of(GrabSquare(client, knight)) == Looks::Visited;
    })) << "the knight did not move from "
        << knight << " to " << target;
    SaveScreenshot(client, "moved.png");

    xdisplay::RequestClose(*window);
    ASSERT_TRUE(game.waitForFinished(10000));
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 0);
    EXPECT_EQ(FileHash(store), storeBefore) << "closing touched the store";
}

TEST_F(WholeProgram, StartUpErrorShowsOnlyTheBoxAndEndsWithZero)
{
    WriteBrokenStore(store.toStdString());
    StartAt(kFakeNow);
    const auto box = xdisplay::FindWindow(QStringLiteral("Brambleroute"), 20000);
    ASSERT_TRUE(box.has_value()) << "no error box";
    // The error box bears the same title as the main window, so its size has to tell the two
    // apart.
    EXPECT_NE(xdisplay::Geometry(*box).size(), QSize(639, 479)) << "the main window was shown";
    // Gives a main window that comes up late the time to show before the search is repeated.
    QThread::msleep(300);
    EXPECT_EQ(xdisplay::FindWindow(QStringLiteral("Brambleroute"), 0), box) << "a second window appeared";
    xdisplay::RequestClose(*box);
    ASSERT_TRUE(game.waitForFinished(10000));
    EXPECT_EQ(game.exitCode(), 0);
}

// The window icon comes right after the first paint, with only the sizes a
// window manager shows; a key typed the moment the window is up opens the
// name entry, which was made by then.
TEST_F(WholeProgram, AKeyAtOnceOpensTheNameEntryAndTheIconHoldsFourSizes)
{
    StartAt(kFakeNow);
    const auto window = xdisplay::FindWindow(QStringLiteral("Brambleroute"), 20000);
    ASSERT_TRUE(window.has_value()) << "no main window";
    // Without a window manager nobody gives the new window the focus.
    ASSERT_TRUE(xdisplay::Xdotool(QStringLiteral("windowfocus --sync %1 type q").arg(*window)));
    EXPECT_TRUE(WaitFor([] { return xdisplay::Xdotool(QStringLiteral("search --onlyvisible --name \"^Enter your name$\"")); }))
        << "no name entry";
    std::vector<QSize> sizes;
    for (std::size_t i = 0; i < art::kWindowIconSideCount; ++i)
        sizes.emplace_back(art::kIconSides[i], art::kIconSides[i]);
    // Whole vectors are compared, so the number and order of the icon's pictures must match as
    // well as their sides.
    EXPECT_TRUE(WaitFor([&] { return xdisplay::IconSizes(*window) == sizes; }))
        << xdisplay::IconSizes(*window).size() << " pictures in the icon";
    EXPECT_EQ(game.state(), QProcess::Running);
}
