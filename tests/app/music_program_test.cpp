#include "tests/app/music_program.h"

using namespace wholeprogram;

TEST_F(Music, ChosenFilePlaysUntilQuitEndsTheProgramWithZero)
{
    StartAt(kFakeNow);
    const auto mainWindow = xdisplay::FindWindow(QStringLiteral("Brambleroute"), 20000);
    ASSERT_TRUE(mainWindow.has_value()) << "no main window";
    client = xdisplay::Geometry(*mainWindow);
    const int knight = StartSquareAt(kFakeNow);
    ASSERT_TRUE(WaitFor([&] { return looks.Of(GrabSquare(client, knight)) == Looks::Knight; }));

    ASSERT_FALSE(PanelShown());
    ASSERT_TRUE(Click(kMusicButton));
    ASSERT_TRUE(WaitFor([&] { return PanelShown(); })) << "no music panel";

    // Qt's own dialog takes a typed path in its file name field, and offers
    // completions of it in a pop-up list while it is typed. The player takes
    // the path with one Return, the list still open: nothing of the dialog may
    // stay on screen to swallow the next click.
    const int windows = VisibleWindows();
    ASSERT_TRUE(Click(kNoteButton));
    const auto dialog = xdisplay::FindWindow(QStringLiteral("Open"), 10000);
    ASSERT_TRUE(dialog.has_value()) << "no file dialog";
    ASSERT_TRUE(KeysTo(dialog, QStringLiteral("type --delay 10 %1").arg(tune)));
    ASSERT_TRUE(WaitFor([&] { return VisibleWindows() > windows + 1; })) << "no completion list to leave behind";
    ASSERT_TRUE(KeysTo(dialog, QStringLiteral("key Return")));
    ASSERT_TRUE(WaitFor([] { return !xdisplay::FindWindow(QStringLiteral("Open"), 0); })) << "the dialog stayed";
    EXPECT_TRUE(WaitFor([&] { return VisibleWindows() == windows; }, 3000)) << "a window of the dialog stayed";

    const qint64 beforePlay = CapturedBytes();
    QThread::msleep(300);
    EXPECT_FALSE(MusicCaptured(beforePlay)) << "music before Play";
    ASSERT_TRUE(WaitFor([&] { return PlayLit(); })) << "Play cannot be pressed";
    ASSERT_TRUE(Click(kPlayButton));
    EXPECT_TRUE(WaitFor([&] { return MusicCaptured(beforePlay); })) << "no music on the sound output";

    ASSERT_TRUE(Click(kQuitButton));
    ASSERT_TRUE(KeysTo(xdisplay::FindWindow(QStringLiteral("Quit?"), 10000), QStringLiteral("key y"))) << "no quit card";
    ASSERT_TRUE(game.waitForFinished(10000)) << "the music kept the program alive";
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 0);
}
