#include "tests/support/midi_fixture.h"
#include "tests/support/whole_program.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <cmath>

using namespace wholeprogram;

namespace {

// Where the music button and the panel's controls sit within the main window.
const QPoint kMusicButton(130, 189);
const QPoint kQuitButton(130, 374);
const QRect kPanel(199, 169, 127, 41);
const QPoint kNoteButton = kPanel.topLeft() + QPoint(6 + 14, 6 + 14);
const QPoint kPlayButton = kPanel.topLeft() + QPoint(36 + 14, 5 + 15);

// The game with its sound output captured to a file, and a piece of music in
// a folder of the test's own.
class Music : public WholeProgram {
protected:
    void SetUp() override
    {
        WholeProgram::SetUp();
        capture = dir.filePath(QStringLiteral("sound.raw"));
        QProcessEnvironment env = game.processEnvironment();
        env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("disk"));
        env.insert(QStringLiteral("SDL_DISKAUDIOFILE"), capture);
        env.insert(QStringLiteral("HOME"), dir.path());
        // No desktop here: the dialog is Qt's own, whatever the caller's session says.
        for (const char* name : {"QT_QPA_PLATFORMTHEME", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION"})
            env.remove(QLatin1String(name));
        game.setProcessEnvironment(env);

        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("tunes")));
        tune = dir.filePath(QStringLiteral("tunes/organ.mid"));
        QFile file(tune);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const std::string bytes = fixture::NotesPiece(120).bytes;  // a minute long
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

    bool Click(QPoint inWindow) const
    {
        const QPoint at = client.topLeft() + inWindow;
        return xdisplay::Xdotool(QStringLiteral("mousemove %1 %2 click 1").arg(at.x()).arg(at.y()));
    }

    qint64 CapturedBytes() const { return QFileInfo(capture).size(); }

    // Whether the capture holds a sample louder than a whisper after its
    // first `from` bytes (the menu button's click cue lies before them).
    bool MusicCaptured(qint64 from = 0) const
    {
        QFile file(capture);
        if (!file.open(QIODevice::ReadOnly) || !file.seek(from))
            return false;
        const QByteArray bytes = file.readAll();
        const auto* samples = reinterpret_cast<const float*>(bytes.constData());
        for (qsizetype i = 0; i < bytes.size() / qsizetype(sizeof(float)); ++i)
            if (std::fabs(samples[i]) > 0.01f)
                return true;
        return false;
    }

    static int VisibleWindows()
    {
        QProcess search;
        search.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), QStringLiteral(".*")});
        search.waitForFinished();
        return static_cast<int>(search.readAllStandardOutput().count('\n'));
    }

    bool PanelShown() const
    {
        // The panel's field has its gold frame down the left edge.
        const QImage grabbed = xdisplay::Grab(QRect(client.topLeft() + kPanel.topLeft(), QSize(1, kPanel.height())));
        const QRgb edge = grabbed.pixel(0, kPanel.height() / 2);
        return qRed(edge) > 150 && qBlue(edge) < 100;
    }

    QString capture;
    QString tune;
    QRect client;
};

}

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
    ASSERT_TRUE(Click(kPlayButton));
    EXPECT_TRUE(WaitFor([&] { return MusicCaptured(beforePlay); })) << "no music on the sound output";

    ASSERT_TRUE(Click(kQuitButton));
    ASSERT_TRUE(KeysTo(xdisplay::FindWindow(QStringLiteral("Quit?"), 10000), QStringLiteral("key y"))) << "no quit card";
    ASSERT_TRUE(game.waitForFinished(10000)) << "the music kept the program alive";
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 0);
}
