/*
 * Works the music panel through mouse and key events sent to the main window, with a fake device
 * and a scripted file dialog behind it. A chosen name passes the check and the bar on its way to
 * the device; endings come back from another thread through the event queue and show as buttons,
 * pictures or an error box. SetUp has already opened the panel, with no file loaded. Where a step
 * opens a modal window, the test queues the answer with Then beforehand, and showings records what
 * appeared.
 */
#include "tests/ui/music_panel_fixture.h"
#include "ui/main_pictures.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

#include <thread>

using audio::PlayerMode;

TEST_F(MusicPanel, ControlsOfThePanel)
{
    EXPECT_EQ(form->SpeedButton1->parentWidget(), form->Panel1);
    EXPECT_EQ(form->SpeedButton1->geometry(), QRect(6, 6, 29, 29));
    EXPECT_EQ(form->SpeedButton1->toolTip(), QStringLiteral("Select Midi file"));
    EXPECT_EQ(form->SpeedButton1->picture().deviceIndependentSize(), QSizeF(25, 25));
    EXPECT_EQ(form->MediaPlayer1->parentWidget(), form->Panel1);
    EXPECT_EQ(form->MediaPlayer1->geometry(), QRect(36, 5, 85, 30));
    const QObjectList& stack = form->Panel1->children();
    // Qt keeps child widgets in stacking order, so a lower index means further back; if Image8
    // came later it would cover the controls.
    EXPECT_LT(stack.indexOf(form->Image8), stack.indexOf(form->SpeedButton1)) << "Image8 lies beneath";
    EXPECT_LT(stack.indexOf(form->Image8), stack.indexOf(form->MediaPlayer1));
    const char* names[] = {"Play", "Pause", "Stop"};
    for (BarButton button : kBarButtons) {
        const int i = PlayerBar::Index(button);
        // The buttons are 29 wide but stand 28 apart, sharing one column with each neighbour: they
        // start at 0, 28 and 56, and the last ends at 85, the width of the bar.
        EXPECT_EQ(Bar(button)->geometry(), QRect(28 * i, 0, 29, 30)) << names[i];
        EXPECT_EQ(Bar(button)->accessibleName(), QLatin1String(names[i]));
    }
    EXPECT_EQ(form->OpenDialog1->objectName(), QStringLiteral("OpenDialog1"));

    // The panel is black to its last column, which Image8 leaves uncovered.
    const QImage panel = form->grab(form->Panel1->geometry()).toImage();
    for (int y = 0; y < 41; ++y)
        ASSERT_EQ(panel.pixel(126, y), qRgb(0, 0, 0)) << y;

    // The bar is the window's one tab stop; the note button takes no focus.
    EXPECT_EQ(form->SpeedButton1->focusPolicy(), Qt::NoFocus);
    // With a single tab stop, each further Tab wraps round to the bar again; a second stop would
    // take the focus on one of these passes.
    for (int tab = 0; tab < 3; ++tab) {
        QTest::keyClick(window, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), form->MediaPlayer1) << tab;
    }
}

namespace {

// Unlike the steps of the bar's logic tests, these go through real widgets, and End includes the
// trip through the event queue.
enum class Do {
    Open,
    Play,
    Pause,
    Stop,
    End,
    SpaceHeldOnPause
};

// The pictures stand in the order Play, Pause, Stop, because PlayerBar::Index picks the one to
// compare.
struct BarCase {
    const char* name;
    std::vector<Do> steps;
    PlayerMode mode;
    Enabled enabled;
    std::array<const char*, 3> pictures;
};

// GoogleTest would otherwise print the parameter as raw bytes.
void PrintTo(const BarCase& c, std::ostream* os) { *os << c.name; }

class BarStates : public MusicPanel, public testing::WithParamInterface<BarCase> { };

}

// The bar driven by the mouse through every state: enabled buttons and their pictures.
TEST_P(BarStates, ButtonsAndPicturesFollowTheState)
{
    const BarCase& c = GetParam();
    for (Do step : c.steps) {
        switch (step) {
        case Do::Open:
            Choose(QStringLiteral("/music/tune.mid"));
            break;
        case Do::Play:
            ClickBar(BarButton::Play);
            break;
        case Do::Pause:
            ClickBar(BarButton::Pause);
            break;
        case Do::Stop:
            ClickBar(BarButton::Stop);
            break;
        case Do::End:
            // The ending is reported from a second thread, so the notice has to cross to the
            // window's thread. Joining first makes sure the fake is done with the record before
            // the test reads it.
            std::thread([this] { FakeMusicDevice::PlayToTheEnd(*device); }).join();
            // Runs the event loop, without which the queued notice wouldn't be delivered and the
            // buttons would still show a playing piece.
            QTest::qWait(10);
            break;
        case Do::SpaceHeldOnPause:
            // Tab gives the bar the focus with the mark on Play, and one step right puts it on
            // Pause.
            QTest::keyClick(window, Qt::Key_Tab);
            QTest::keyClick(window, Qt::Key_Right);
            ASSERT_EQ(Marked(), "Pause");
            // Three repeats and the final release make four releases. If each one acted, Playing
            // would go to Paused, Resumed, Paused and Resumed; the table expects Paused, which a
            // single action gives.
            HoldSpace(3);  // an odd count: acting on each repeat would leave the music playing
            break;
        }
    }
    EXPECT_EQ(device->mode, c.mode);
    EXPECT_EQ(Buttons(), c.enabled);
    for (BarButton button : kBarButtons) {
        const char* expected = c.pictures[PlayerBar::Index(button)];
        // Both pictures are taken at the window's own pixel ratio, so the comparison also holds on
        // a scaled screen.
        EXPECT_EQ(Bar(button)->picture().toImage(),
                  LoadPicture(QLatin1String(expected), form->devicePixelRatioF()).toImage())
            << expected;
    }
    EXPECT_TRUE(showings.empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, BarStates, testing::Values(
    BarCase{"Closed", {}, PlayerMode::Closed, {false, false, false}, {"bar_play_off", "bar_pause_off", "bar_stop_off"}},
    BarCase{"Ready", {Do::Open}, PlayerMode::Ready, {true, false, false}, {"bar_play", "bar_pause_off", "bar_stop_off"}},
    BarCase{"Playing", {Do::Open, Do::Play}, PlayerMode::Playing, {false, true, true}, {"bar_play_off", "bar_pause", "bar_stop"}},
    BarCase{"Paused", {Do::Open, Do::Play, Do::Pause}, PlayerMode::Paused, {true, true, true}, {"bar_play", "bar_pause", "bar_stop"}},
    BarCase{"Resumed", {Do::Open, Do::Play, Do::Pause, Do::Pause}, PlayerMode::Resumed, {true, true, true}, {"bar_play", "bar_pause", "bar_stop"}},
    BarCase{"Stopped", {Do::Open, Do::Play, Do::Stop}, PlayerMode::Ready, {true, false, false}, {"bar_play", "bar_pause_off", "bar_stop_off"}},
    BarCase{"AtTheEnd", {Do::Open, Do::Play, Do::End}, PlayerMode::Ready, {true, false, false}, {"bar_play", "bar_pause_off", "bar_stop_off"}},
    BarCase{"DisabledPressesIgnored", {Do::Open, Do::Pause, Do::Stop}, PlayerMode::Ready, {true, false, false}, {"bar_play", "bar_pause_off", "bar_stop_off"}},
    BarCase{"PausedBySpaceHeld", {Do::Open, Do::Play, Do::SpaceHeldOnPause}, PlayerMode::Paused, {true, true, true}, {"bar_play", "bar_pause", "bar_stop"}}),
    [](const testing::TestParamInfo<BarCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(MusicPanel, EndNoticeArrivesThroughTheEventQueue)
{
    Choose(QStringLiteral("/music/tune.mid"));
    ClickBar(BarButton::Play);
    // After the join the device has certainly stopped, so buttons that still show it playing prove
    // that the notice is waiting, not that the ending is late.
    std::thread([this] { FakeMusicDevice::PlayToTheEnd(*device); }).join();
    EXPECT_EQ(Buttons(), (Enabled{false, true, true})) << "not yet: the notice waits in the queue";
    QCoreApplication::processEvents();
    EXPECT_EQ(Buttons(), (Enabled{true, false, false}));
}

// The pressed look follows the pointer while the button is held: off the button
// it goes, back over it it returns; the release off the button does nothing.
TEST_F(MusicPanel, PressHeldOffTheButtonDoesNothing)
{
    Choose(QStringLiteral("/music/tune.mid"));
    // Forgets the calls made by choosing the file, so the empty list at the end speaks for the
    // drag alone.
    device->calls.clear();
    QTest::mousePress(window, Qt::LeftButton, {}, Center(Bar(BarButton::Play)));
    EXPECT_TRUE(Bar(BarButton::Play)->isDown());
    QTest::mouseMove(window, Center(Bar(BarButton::Stop)));
    EXPECT_FALSE(Bar(BarButton::Play)->isDown()) << "dragged off";
    QTest::mouseMove(window, Center(Bar(BarButton::Play)));
    EXPECT_TRUE(Bar(BarButton::Play)->isDown()) << "back over it";
    QTest::mouseMove(window, Center(Bar(BarButton::Stop)));
    QTest::mouseRelease(window, Qt::LeftButton, {}, Center(Bar(BarButton::Stop)));
    EXPECT_FALSE(Bar(BarButton::Play)->isDown());
    EXPECT_EQ(device->mode, PlayerMode::Ready);
    EXPECT_TRUE(device->calls.empty());
}

namespace {

// Names are UTF-8 bytes: they are decoded for the dialog and must reach the device as the same
// bytes.
struct NameCase {
    const char* name;
    bool accepted;
};

}

TEST_F(MusicPanel, OnlyNamesWithMidAfterTheLastDotReachThePlayer)
{
    const NameCase cases[] = {
        {"/music/a.MID", false},
        {"/music/tune", false},
        {"/music/a.mi", false},
        {"/music/a.midi", true},
        {"/music/folder.mid/tune", true},
        {"/m\xc3\xbcsik/\xc3\xa9t\xc3\xa9.mid", true},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one window and one record, so the traces of the row before have to go
        // first.
        device->calls.clear();
        showings.clear();
        // Queued before Choose, because the error box opens inside that click and has to be
        // answered there. An accepted name opens no box, and an answer left over would meet the
        // next row's.
        if (!c.accepted)
            Then([](QWindow* w) {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                ASSERT_NE(box, nullptr);
                EXPECT_EQ(box->windowTitle(), QStringLiteral("Error"));
                // This box has no icon and the title "Error", unlike the critical box shown when
                // the device itself rejects a file.
                EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
                EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
                EXPECT_EQ(box->textFormat(), Qt::PlainText);
                EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
                QTest::keyClick(w, Qt::Key_Return);
            });
        Choose(QString::fromUtf8(c.name));
        if (c.accepted) {
            EXPECT_TRUE(showings.empty());
            // The whole list is compared, so the order counts too: preparing comes first, then a
            // single Open with the name unchanged, accents included.
            EXPECT_EQ(device->calls, (std::vector<std::string>{"Prepare", std::string("Open ") + c.name}));
            EXPECT_EQ(Buttons(), (Enabled{true, false, false}));
        } else {
            ASSERT_EQ(showings.size(), 1u);
            EXPECT_EQ(showings[0].text, QStringLiteral("Not a recognized file format"));
            EXPECT_EQ(device->calls, std::vector<std::string>{"Prepare"}) << "nothing but the note button's preparing";
        }
    }
}

TEST_F(MusicPanel, RefusedNameLeavesTheMusicPlaying)
{
    Choose(QStringLiteral("/music/tune.mid"));
    ClickBar(BarButton::Play);
    device->calls.clear();
    Then(Key(Qt::Key_Return));
    Choose(QStringLiteral("/music/other.MID"));
    EXPECT_EQ(showings.size(), 1u);
    // Neither a Stop nor an Open was sent: the name is turned down before the running piece is
    // touched.
    EXPECT_EQ(device->calls, std::vector<std::string>{"Prepare"});
    EXPECT_EQ(device->mode, PlayerMode::Playing);
    EXPECT_EQ(Buttons(), (Enabled{false, true, true}));
}

TEST_F(MusicPanel, CancelledDialogChangesNothing)
{
    Choose(QStringLiteral("/music/tune.mid"));
    ClickBar(BarButton::Play);
    device->calls.clear();
    // No choice is queued, so the scripted dialog answers as if cancelled.
    QTest::mouseClick(window, Qt::LeftButton, {}, Center(form->SpeedButton1));
    // One dialog for the file chosen at the start and one for the cancelled click, which shows
    // that the second really ran.
    EXPECT_EQ(dialogs, 2);
    EXPECT_EQ(device->calls, std::vector<std::string>{"Prepare"});
    EXPECT_TRUE(showings.empty());
    EXPECT_EQ(Buttons(), (Enabled{false, true, true}));
}

// A piece the device stopped for good while it played: its text in the
// standard error display once the notice comes through the event queue, and
// a grey bar.
TEST_F(MusicPanel, APieceStoppedForGoodShowsWhyAndGreysTheBar)
{
    Choose(QStringLiteral("/music/tune.mid"));
    ClickBar(BarButton::Play);
    std::thread([this] { FakeMusicDevice::StopForGood(*device, "The music was stopped: the synthesiser ran away"); }).join();
    EXPECT_TRUE(showings.empty()) << "not yet: the notice waits in the queue";
    // The box opens while the events are being processed, so its answer must be waiting by then.
    Then([](QWindow* w) { QTest::keyClick(w, Qt::Key_Return); });
    QCoreApplication::processEvents();
    ASSERT_EQ(showings.size(), 1u);
    // The text was raised without a full stop; the error display adds it.
    EXPECT_EQ(showings[0].text, QStringLiteral("The music was stopped: the synthesiser ran away."));
    EXPECT_EQ(Buttons(), (Enabled{false, false, false}));
}

TEST_F(MusicPanel, BadFileShowsTheStandardErrorAndLeavesNothingOpen)
{
    Choose(QStringLiteral("/music/tune.mid"));
    // Something is playing when the bad file is chosen, so the test also shows that the earlier
    // piece doesn't survive the failed Open.
    ClickBar(BarButton::Play);
    device->openError = "Doesn't look like a MIDI file: invalid MThd header";
    Then([](QWindow* w) {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Brambleroute"));
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        QTest::keyClick(w, Qt::Key_Return);
    });
    Choose(QStringLiteral("/music/bad.mid"));
    ASSERT_EQ(showings.size(), 1u);
    EXPECT_EQ(showings[0].text, QStringLiteral("Doesn't look like a MIDI file: invalid MThd header."));
    EXPECT_EQ(device->mode, PlayerMode::Closed);
    EXPECT_EQ(Buttons(), (Enabled{false, false, false}));
    // The disabled look is checked as well, since a button could be disabled and still show its
    // old picture.
    EXPECT_EQ(Bar(BarButton::Play)->picture().toImage(),
              LoadPicture(QStringLiteral("bar_play_off"), form->devicePixelRatioF()).toImage());
}

// The panel, new games, cards and the fame window leave the player alone.
TEST_F(MusicPanel, MusicPlaysOnThroughThePanelAndTheOtherWindows)
{
    Choose(QStringLiteral("/music/tune.mid"));
    ClickBar(BarButton::Play);
    device->calls.clear();

    // Image3 switches the panel on and off. It is hidden here while the other windows come and go,
    // and shown again at the end to see that its buttons still match the music.
    PressAndRelease(form->Image3);
    EXPECT_FALSE(form->Panel1->isVisible());
    Then(Click("Yes"));
    PressAndRelease(form->Image2);  // a new game
    Then(Key(Qt::Key_Return));
    PressAndRelease(form->Image5);  // the rules card
    Then(Click("OK"));
    PressAndRelease(form->Image4);  // the fame window
    Then(Type("Ann"));
    QTest::keyClick(window, Qt::Key_A);  // the name entry
    // One each for the new game's question, the rules card, the fame window and the name entry; a
    // smaller count would mean that a step never opened its window.
    EXPECT_EQ(showings.size(), 4u);
    EXPECT_TRUE(device->calls.empty());
    EXPECT_EQ(device->mode, PlayerMode::Playing);

    PressAndRelease(form->Image3);
    EXPECT_TRUE(form->Panel1->isVisible());
    EXPECT_EQ(Buttons(), (Enabled{false, true, true}));
}

// The note button lets the device get ready while the player chooses a file,
// and nothing else does: not the start-up, the panel, the bar or its keys.
TEST_F(MusicPanel, NoteButtonPreparesBeforeTheDialogAndNothingElseDoes)
{
    // Two presses hide the panel and show it again, so it is visible for the keys and the click
    // below.
    PressAndRelease(form->Image3);
    PressAndRelease(form->Image3);
    QTest::keyClick(window, Qt::Key_Tab);
    QTest::keyClick(window, Qt::Key_Right);
    QTest::keyClick(window, Qt::Key_Space);
    ClickBar(BarButton::Play);
    // Nothing has been cleared since the fake was put in place, before the window first showed, so
    // the empty list covers the start-up as well.
    EXPECT_TRUE(device->calls.empty()) << "prepared before the note button";

    Choose(QStringLiteral("/music/tune.mid"));
    ASSERT_EQ(callsAtDialog.size(), 1u);
    // This copy was taken while the dialog ran. The final list alone couldn't tell preparing
    // before the dialog from preparing after it.
    EXPECT_EQ(callsAtDialog[0], std::vector<std::string>{"Prepare"}) << "not prepared when the dialog ran";
    EXPECT_EQ(device->calls, (std::vector<std::string>{"Prepare", "Open /music/tune.mid"}));
}

TEST_F(MusicPanel, TheDeviceGoesWithTheMainWindow)
{
    Choose(QStringLiteral("/music/tune.mid"));
    ClickBar(BarButton::Play);
    forms.reset();  // the main window with the others
    // The window it pointed to has just been destroyed, so the pointer is cleared to keep later
    // code from following it.
    form = nullptr;
    // The record belongs to the fixture, so it can still be read after the window, the bar and the
    // fake are gone.
    EXPECT_EQ(device->calls.back(), "Destroyed");
}
