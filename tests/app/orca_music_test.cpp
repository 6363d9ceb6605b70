// The music panel played with Orca's keys and the panel's own: shown with
// Orca's click on Music, a piece chosen in the file dialog by typing its
// name, Play, Pause and Stop, a square under the panel clicked, and the
// panel hidden again.

#include "tests/app/orca_program.h"
#include "tests/support/midi_fixture.h"

using namespace orcaprogram;

namespace {

QString FocusedWindowName()
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus"), QStringLiteral("getwindowname")});
    xdotool.waitForFinished(5000);
    return QString::fromUtf8(xdotool.readAllStandardOutput()).trimmed();
}

class OrcaMusic : public OrcaProgram {
protected:
    void SetUp() override
    {
        OrcaProgram::SetUp();
        tune = dir.filePath(QStringLiteral("tune.mid"));
        QFile file(tune);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const std::string bytes = fixture::NotesPiece(120).bytes;  // a minute long
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        // No desktop here: the dialog is Qt's own, whatever the caller's session
        // says, and it opens in the home folder, where the piece is: its name is
        // typed without a "/", which xdotool may type with the keypad's key,
        // Orca's click.
        QProcessEnvironment env = game.processEnvironment();
        env.insert(QStringLiteral("HOME"), dir.path());
        for (const char* name : {"QT_QPA_PLATFORMTHEME", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION"})
            env.remove(QLatin1String(name));
        game.setProcessEnvironment(env);
    }

    QString tune;
};

}  // namespace

TEST_F(OrcaMusic, PanelOpenedPlayedAndLeftWithOrcasKeys)
{
    StartAt(testsupport::ClockForStartSquare(SquareIndex(2, 3), kFakeNow));
    ASSERT_EQ(HeardKnight(), SquareIndex(2, 3)) << "b6";

    // Orca's click on Music: the panel, and the focus on its note button.
    ClickButton(QStringLiteral("Music"));
    ASSERT_TRUE(Heard(QStringLiteral(R"(^Select MIDI file push button\.$)")));
    ASSERT_TRUE(ReviewLineWith(QStringLiteral("Music Select MIDI file Play Pause Stop"))) << "the panel's buttons in Orca's review";

    // The file dialog by keys: the piece's name typed, and Return. The
    // name's completion list may take the first Return; the dialog then stays.
    speech.Mark();
    ASSERT_TRUE(xdisplay::Xdotool(QStringLiteral("key space")));
    ASSERT_TRUE(Heard(QStringLiteral(R"(^File name: text\.$)")));
    // Orca follows the dialog's focus before the window system hands it the keys.
    ASSERT_TRUE(WaitFor([] { return FocusedWindowName() == QLatin1String("Open"); })) << "the dialog never got the keys";
    ASSERT_TRUE(xdisplay::Xdotool(QStringLiteral("type --delay 20 tune.mid")));
    const QString ready = QStringLiteral(R"(^tune\.mid is ready to play\.$)");
    ASSERT_TRUE(xdisplay::Xdotool(QStringLiteral("key Return")));
    if (!speech.WaitFor(ready, 4000).hasMatch() && FocusedWindowName() == QLatin1String("Open"))
        ASSERT_TRUE(xdisplay::Xdotool(QStringLiteral("key Return")));
    ASSERT_TRUE(Heard(ready)) << "the window with the keys: " << FocusedWindowName().toStdString();

    // Play, Pause and Stop, each a button of its own for Tab and Space. A
    // button that goes grey under the focus hands it on.
    speech.Mark();
    ASSERT_TRUE(xdisplay::Xdotool(QStringLiteral("key Tab")));
    ASSERT_TRUE(Heard(QStringLiteral(R"(^Play push button\.$)")));
    EXPECT_EQ(Press("space"), QStringLiteral("Pause push button.")) << "playing: Play is grey";
    speech.Mark();
    ASSERT_TRUE(xdisplay::Xdotool(QStringLiteral("key space")));
    EXPECT_EQ(Press("Tab"), QStringLiteral("Stop push button."));
    EXPECT_EQ(Press("space"), QStringLiteral("Play push button.")) << "stopped: Pause and Stop are grey";
    // Tab leaves the panel for the knight's square, passing the grey buttons.
    EXPECT_TRUE(Press("Tab").startsWith(QStringLiteral("b6, knight push button")));

    // A square the panel covers in part is clicked where it shows: a6 is no knight's move.
    ClickSquare(SquareIndex(1, 3));
    ASSERT_TRUE(Heard(QStringLiteral(R"(^a6 is not a knight's move\. Score 1\. Moves: .* label\.$)")));

    // The panel hidden with Orca's click on Music; the button says so. Flat
    // review is a picture of the window taken as it starts: left, and
    // started anew, it shows the window without the panel.
    ClickButton(QStringLiteral("Music"));
    EXPECT_EQ(Press("KP_Subtract"), QStringLiteral("Leaving flat review."));
    ASSERT_TRUE(ReviewLineWith(QStringLiteral("Music")));
    EXPECT_EQ(Press("KP_Up"), QStringLiteral("Music")) << "the panel's buttons are gone from the review";
    ASSERT_TRUE(ReviewWord(QStringLiteral("Music")));
    EXPECT_EQ(Press("Insert+KP_Begin"), QStringLiteral("Music push button."));
    EXPECT_TRUE(Heard(QStringLiteral(R"(^Control the Music\. The music panel is hidden\.$)")));
    ASSERT_EQ(game.state(), QProcess::Running);
}
