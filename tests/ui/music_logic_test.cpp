/*
 * Tests two parts of the music player without a window: the check of a file's name, and the logic
 * of the button bar. The bar tests give a PlayerBar a FakeMusicDevice and keep the fake's Shared
 * record, through which they read the calls and the mode and arrange failures. Requests travel
 * from the bar to the device, while word of an ending reaches the bar when a test calls EndNotice.
 * That leaves a gap between the device stopping and the bar learning of it, which some tests use
 * on purpose.
 */
#include "tests/ui/fake_music_device.h"
#include "ui/mid_extension.h"
#include "ui/player_bar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using audio::PlayerMode;

namespace {

// The name is a plain byte string, so the table can spell out UTF-8 sequences and show that the
// check works on bytes rather than letters.
struct ExtensionCase {
    const char* name;
    bool accepted;
};

}

// A slash means nothing to the check, so a folder's "." counts like one in the file name. Because
// exactly three bytes are compared, "a.mid " passes with its trailing blank, while "a. mid" yields
// " mi" and fails. The quotes in the failure message keep such blanks and the empty name visible.
TEST(HasMidExtension, ThreeCharactersAfterTheLastDot)
{
    // clang-format off
    const ExtensionCase cases[] = {
        {"/home/ann/tune.mid", true},
        {"a.mid", true},
        {"a.MID", false},                // byte for byte: capitals are another extension
        {"a.Mid", false},
        {"a.miD", false},
        {"a.midi", true},                // only three characters are looked at
        {"a.mid.bak", false},            // the last "." decides
        {"a.bak.mid", true},
        {"a.mi", false},                 // shorter than three
        {"a.m", false},
        {"a.", false},
        {".mid", true},
        {"a.mid ", true},
        {"a. mid", false},
        {"/music/tune", false},          // no ".": "/mu" is compared
        {"/music/folder.mid/tune", true},  // a "." only in a folder name decides
        {"folder.mid/tune", true},
        {"folder.mid/tune.MID", false},
        {"mid", true},                   // no ".": the name's own first three characters
        {"midnight", true},
        {"mi", false},
        {"", false},
        {"/m\xc3\xbcsik/st\xc3\xbc" "ck.mid", true},  // UTF-8 before the "." does not matter
        {"a.m\xc3\xaf" "d", false},                   // an accented letter is not an "i"
        {"a.\xc3\xadmid", false},
        {"\xe2\x80\xa4mid", false},      // U+2024 ONE DOT LEADER is no ".": its own bytes come first
        {"a.mid\xc3\xa9", true},
    };
    // clang-format on
    for (const ExtensionCase& c : cases)
        EXPECT_EQ(HasMidExtension(c.name), c.accepted) << '"' << c.name << '"';
}

namespace {

// End covers two events, the device reaching the end and the notice that tells the bar; tests that
// need the gap between them call the two separately.
enum class Step {
    Open,
    Play,
    Pause,
    Stop,
    End
};

// The defaulted comparison lets one EXPECT_EQ check all three buttons together, so a wrong
// neighbour shows up as well.
struct Enabled {
    bool play, pause, stop;
    bool operator==(const Enabled&) const = default;
};

// It must stay in the same namespace as Enabled, or GoogleTest won't find it and prints raw bytes
// in a failure.
std::ostream& operator<<(std::ostream& os, const Enabled& e)
{
    return os << "Play " << e.play << " Pause " << e.pause << " Stop " << e.stop;
}

class PlayerBarTest : public testing::Test {
protected:
    // The bar owns the fake, the fixture keeps the record. Calling this again in mid-test gives
    // the bar a new fake on the same record.
    void SetUp() override { bar.SetDevice(std::make_unique<FakeMusicDevice>(device)); }

    Enabled Buttons() const
    {
        return {bar.Enabled(BarButton::Play), bar.Enabled(BarButton::Pause), bar.Enabled(BarButton::Stop)};
    }
    // Doesn't look whether the button is enabled: ignoring a disabled one is the bar's job, and
    // some tests rely on this to show it.
    void Click(BarButton button)
    {
        bar.Press(button);
        bar.Release(button);
    }
    // Carries on from whatever state the bar is in, so a second Run in the same test adds to the
    // first rather than starting afresh.
    void Run(const std::vector<Step>& steps)
    {
        for (Step step : steps) {
            switch (step) {
            case Step::Open:
                bar.Open("tune.mid");
                break;
            case Step::Play:
                Click(BarButton::Play);
                break;
            case Step::Pause:
                Click(BarButton::Pause);
                break;
            case Step::Stop:
                Click(BarButton::Stop);
                break;
            case Step::End:
                // The device must stop before the notice is given, since a notice that finds it
                // playing leaves the buttons as they are.
                FakeMusicDevice::PlayToTheEnd(*device);
                bar.EndNotice();
                break;
            }
        }
    }

    // Declared before the bar, so it is destroyed after it and the record can still take the
    // fake's last call.
    std::shared_ptr<FakeMusicDevice::Shared> device = std::make_shared<FakeMusicDevice::Shared>();
    PlayerBar bar;
};

// The name becomes the end of the test's name, so it must be unique in the table and made of
// letters, digits or underscores.
struct StateCase {
    const char* name;
    std::vector<Step> steps;
    PlayerMode mode;
    Enabled enabled;
};

void PrintTo(const StateCase& c, std::ostream* os) { *os << c.name; }

class PlayerBarStates : public PlayerBarTest, public testing::WithParamInterface<StateCase> { };

}

// Every way into each of the five states, and the buttons each one leaves.
TEST_P(PlayerBarStates, ButtonsFollowTheState)
{
    const StateCase& c = GetParam();
    Run(c.steps);
    // The mode comes from the device and the buttons from the bar, so a bar that has lost step
    // with its device fails here.
    EXPECT_EQ(device->mode, c.mode);
    EXPECT_EQ(Buttons(), c.enabled);
}

using S = Step;
// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, PlayerBarStates, testing::Values(
    StateCase{"ClosedAtStart", {}, PlayerMode::Closed, {false, false, false}},
    StateCase{"ReadyAfterOpen", {S::Open}, PlayerMode::Ready, {true, false, false}},
    StateCase{"PlayingAfterPlay", {S::Open, S::Play}, PlayerMode::Playing, {false, true, true}},
    StateCase{"PausedAfterPause", {S::Open, S::Play, S::Pause}, PlayerMode::Paused, {true, true, true}},
    StateCase{"ResumedAfterPauseTwice", {S::Open, S::Play, S::Pause, S::Pause}, PlayerMode::Resumed, {true, true, true}},
    StateCase{"PausedAgainFromResumed", {S::Open, S::Play, S::Pause, S::Pause, S::Pause}, PlayerMode::Paused, {true, true, true}},
    StateCase{"PlayingAfterPlayWhilePaused", {S::Open, S::Play, S::Pause, S::Play}, PlayerMode::Playing, {false, true, true}},
    StateCase{"PlayingAfterPlayWhileResumed", {S::Open, S::Play, S::Pause, S::Pause, S::Play}, PlayerMode::Playing, {false, true, true}},
    StateCase{"ReadyAfterStop", {S::Open, S::Play, S::Stop}, PlayerMode::Ready, {true, false, false}},
    StateCase{"ReadyAfterStopWhilePaused", {S::Open, S::Play, S::Pause, S::Stop}, PlayerMode::Ready, {true, false, false}},
    StateCase{"ReadyAtTheEnd", {S::Open, S::Play, S::End}, PlayerMode::Ready, {true, false, false}},
    StateCase{"ReadyAtTheEndAfterResuming", {S::Open, S::Play, S::Pause, S::Pause, S::End}, PlayerMode::Ready, {true, false, false}},
    StateCase{"PlayingAgainAfterTheEnd", {S::Open, S::Play, S::End, S::Play}, PlayerMode::Playing, {false, true, true}},
    StateCase{"ReadyAfterASecondOpenWhilePlaying", {S::Open, S::Play, S::Open}, PlayerMode::Ready, {true, false, false}}),
    [](const testing::TestParamInfo<StateCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(PlayerBarTest, PressOnADisabledButtonIsIgnored)
{
    Run({Step::Open});
    // Drops what Open recorded, so that an empty list later means the presses sent nothing.
    device->calls.clear();
    for (BarButton disabled : {BarButton::Pause, BarButton::Stop}) {
        bar.Press(disabled);
        EXPECT_FALSE(bar.Pressed().has_value());
        bar.Release(disabled);
    }
    // A press on a disabled button followed by moving onto an enabled one is no press either.
    bar.Press(BarButton::Stop);
    bar.Release(BarButton::Play);
    EXPECT_TRUE(device->calls.empty());
    EXPECT_EQ(Buttons(), (Enabled{true, false, false}));
}

TEST_F(PlayerBarTest, ButtonActsOnlyWhenReleasedOverItself)
{
    Run({Step::Open, Step::Play});
    device->calls.clear();
    bar.Press(BarButton::Pause);
    EXPECT_EQ(bar.Pressed(), BarButton::Pause);
    EXPECT_TRUE(device->calls.empty()) << "the press alone does nothing";
    // Stop is enabled while playing, so a bar that acted on the button under the release would
    // send a Stop here.
    bar.Release(BarButton::Stop);
    bar.Press(BarButton::Pause);
    bar.Release(std::nullopt);  // off the bar
    EXPECT_TRUE(device->calls.empty());
    EXPECT_EQ(device->mode, PlayerMode::Playing);
    EXPECT_FALSE(bar.Pressed().has_value());
    bar.Press(BarButton::Pause);
    bar.Release(BarButton::Pause);
    EXPECT_EQ(device->calls, std::vector<std::string>{"Pause"});
}

// Whatever the state, a request the device refuses leaves the buttons as they were.
TEST_F(PlayerBarTest, FailedRequestChangesNothingAndReportsNothing)
{
    // clang-format off
    const std::vector<std::vector<Step>> states{
        {Step::Open},
        {Step::Open, Step::Play},
        {Step::Open, Step::Play, Step::Pause},
        {Step::Open, Step::Play, Step::Pause, Step::Pause},
    };
    // clang-format on
    for (const auto& steps : states) {
        for (BarButton button : kBarButtons) {
            // The record outlives each round, so the refusal left on by the previous one has to be
            // lifted before Run, or its Open and Play would be refused too.
            SetUp();
            device->failRequests = false;
            Run(steps);
            const Enabled before = Buttons();
            const PlayerMode mode = device->mode;
            // A disabled button sends no request that could be refused. That leaves nine rounds:
            // one for Ready, two for Playing and three each for Paused and Resumed.
            if (!bar.Enabled(button))
                continue;
            device->failRequests = true;
            device->calls.clear();
            EXPECT_NO_THROW(Click(button));
            // Exactly one call proves that the click reached the device and that the refusal
            // wasn't followed by another try.
            EXPECT_EQ(device->calls.size(), 1u);
            EXPECT_EQ(Buttons(), before) << steps.size() << " steps, button " << bar.Index(button);
            EXPECT_EQ(device->mode, mode);
        }
    }
}

TEST_F(PlayerBarTest, FailedOpenDisablesEverythingAndPassesTheErrorOn)
{
    // Paused has all three buttons enabled, so the failed Open has to turn off each of them.
    Run({Step::Open, Step::Play, Step::Pause});
    device->openError = "Doesn't look like a MIDI file: invalid MThd header";
    try {
        bar.Open("broken.mid");
        ADD_FAILURE() << "no error";
    } catch (const audio::EMCIDeviceError& error) {
        EXPECT_STREQ(error.what(), "Doesn't look like a MIDI file: invalid MThd header");
    }
    EXPECT_EQ(Buttons(), (Enabled{false, false, false}));
    EXPECT_EQ(device->mode, PlayerMode::Closed);
    device->calls.clear();
    Click(BarButton::Play);
    EXPECT_TRUE(device->calls.empty());
}

TEST_F(PlayerBarTest, OpenWithoutADeviceFailsClosed)
{
    PlayerBar none;
    EXPECT_THROW(none.Open("tune.mid"), audio::EMCIDeviceError);
    EXPECT_EQ(none.Enabled(BarButton::Play), false);
}

// The notice comes late, through the event queue: by then the music may play again.
TEST_F(PlayerBarTest, LateEndNoticeChangesNothingUnlessTheDeviceStopped)
{
    Run({Step::Open, Step::Play});
    FakeMusicDevice::PlayToTheEnd(*device);
    Click(BarButton::Stop);  // Stop still enabled: the notice is not in yet
    Click(BarButton::Play);
    // If the late Stop or the Play had been lost, the notice below would be tested in the wrong
    // state.
    ASSERT_EQ(device->mode, PlayerMode::Playing);
    bar.EndNotice();
    EXPECT_EQ(Buttons(), (Enabled{false, true, true}));

    Click(BarButton::Pause);
    bar.EndNotice();
    EXPECT_EQ(Buttons(), (Enabled{true, true, true}));

    device->openError = "Unknown error code";
    EXPECT_THROW(bar.Open("x.mid"), audio::EMCIDeviceError);
    bar.EndNotice();
    EXPECT_EQ(Buttons(), (Enabled{false, false, false})) << "a closed device enables nothing";
}

// The player closes by itself when its own thread fails (out of memory):
// its notice then leaves nothing to press.
TEST_F(PlayerBarTest, ANoticeFromAPlayerThatClosedByItselfDisablesEveryButton)
{
    // Here Step::Play means "leave it playing"; the second round pauses first, having reopened
    // from the closed state the first one left.
    for (const Step last : {Step::Play, Step::Pause}) {
        Run({Step::Open, Step::Play});
        if (last == Step::Pause)
            Click(BarButton::Pause);
        device->mode = PlayerMode::Closed;
        bar.EndNotice();
        EXPECT_EQ(Buttons(), (Enabled{false, false, false}));
    }
}

// The device stopped the piece for good while it played (its synthesiser ran
// away): every button goes grey and the text is raised for the error display,
// once; the next file opens as after any failure.
TEST_F(PlayerBarTest, APieceStoppedForGoodGreysTheBarAndRaisesWhy)
{
    for (const std::vector<Step>& before : {std::vector<Step>{Step::Open, Step::Play}, {Step::Open, Step::Play, Step::Pause, Step::Pause}}) {
        Run(before);
        FakeMusicDevice::StopForGood(*device, "The music was stopped");
        // Stays empty if nothing is thrown, so the one comparison catches both a missing error and
        // a wrong text.
        std::string raised;
        try {
            bar.EndNotice();
        } catch (const audio::EMCIDeviceError& error) {
            raised = error.what();
        }
        EXPECT_EQ(raised, "The music was stopped");
        EXPECT_EQ(Buttons(), (Enabled{false, false, false}));
        Run({Step::Open});
        EXPECT_NO_THROW(bar.EndNotice()) << "a late notice after the next Open";
        EXPECT_EQ(Buttons(), (Enabled{true, false, false}));
    }
}

TEST_F(PlayerBarTest, KeyboardMovesAmongTheButtonsAndPressesOnlyEnabledOnes)
{
    EXPECT_EQ(bar.Focused(), BarButton::Play);
    bar.MoveFocus(-1);
    EXPECT_EQ(bar.Focused(), BarButton::Play) << "stays at the left end";
    bar.PressFocused();
    EXPECT_TRUE(device->calls.empty()) << "nothing is open";

    Run({Step::Open});
    device->calls.clear();
    bar.MoveFocus(1);
    EXPECT_EQ(bar.Focused(), BarButton::Pause);
    bar.PressFocused();
    EXPECT_TRUE(device->calls.empty()) << "Pause is disabled";
    bar.MoveFocus(1);
    // The focus goes from Pause to Stop on the first of these moves and stays there on the second;
    // the move by -2 then brings it back to Play.
    bar.MoveFocus(1);
    EXPECT_EQ(bar.Focused(), BarButton::Stop) << "stays at the right end";
    bar.MoveFocus(-2);
    bar.PressFocused();
    EXPECT_EQ(device->calls, std::vector<std::string>{"Play"});
    EXPECT_EQ(Buttons(), (Enabled{false, true, true}));
}

TEST_F(PlayerBarTest, ReplacingTheDeviceDestroysTheOldOne)
{
    Run({Step::Open, Step::Play});
    bar.SetDevice(nullptr);
    // The call can be read after the fake is gone because the fixture holds its own share of the
    // record.
    EXPECT_EQ(device->calls.back(), "Destroyed");
    EXPECT_EQ(Buttons(), (Enabled{false, false, false}));
}
