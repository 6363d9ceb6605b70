// The player's threads lined up at chosen points (its step hook): requests
// that meet the render thread and the audio thread half-way, a failure on the
// render thread, and a player destroyed while it gets ready.

#include "audio/output/process_output.h"
#include "tests/audio/music/player_steps.h"

#include <atomic>
#include <future>
#include <new>
#include <thread>

namespace {

using namespace std::chrono_literals;
using audio::PlayerMode;
using fixture::MusicTest;
using fixture::Threads;
using Step = audio::MidiPlayer::Step;

constexpr std::uint64_t kBuffer = audio::kDeviceFrames;

std::uint64_t Frames(double seconds) { return static_cast<std::uint64_t>(seconds * fixture::kFramesPerSecond); }

// A piece shorter than the blocks rendered ahead: one note of 30 ticks.
fixture::Piece VeryShortPiece()
{
    const std::string program("\xc0\x13", 2);
    const std::string on("\x90\x3c\x64", 3);
    const std::string off("\x80\x3c\x40", 3);
    return {fixture::MidiFile({{{0, program}, {0, on}, {30, off}}}), 30, 30 / 960.0};
}

// A piece that is only its End of Track.
fixture::Piece EndOnlyPiece() { return {fixture::MidiFile({{}}), 0, 0.0}; }

struct Interruption {
    const char* name;
    fixture::Piece piece;
    bool pause;  // else Stop
};

void PrintTo(const Interruption& c, std::ostream* out) { *out << c.name; }

class AtTheEnd : public Threads, public ::testing::WithParamInterface<Interruption> { };

// Play at the end rewinds; a Stop or Pause that comes before the render
// thread took that Play keeps the rewind: the next Play plays the whole piece
// from its first tick and ends again.
TEST_P(AtTheEnd, PlayThenAtOnceStopOrPauseStillStartsAtTheTop)
{
    const fixture::Piece& piece = GetParam().piece;
    player.Open(Write("piece.mid", piece.bytes));
    ASSERT_TRUE(player.Play());
    ASSERT_TRUE(WaitForNotices(1));
    ASSERT_EQ(player.Mode(), PlayerMode::Ready);

    gate.HoldAt(Step::Following);
    ASSERT_TRUE(player.Play());
    ASSERT_TRUE(gate.WaitUntilHeld(Step::Following));
    ASSERT_TRUE(GetParam().pause ? player.Pause() : player.Stop());
    EXPECT_EQ(player.Tick(), 0) << "the rewind was not kept";
    gate.Release(Step::Following);

    ASSERT_TRUE(player.Play());
    const std::uint64_t from = player.RenderedFrames();
    ASSERT_TRUE(WaitForNotices(2)) << "the piece never ended again";
    EXPECT_EQ(player.Mode(), PlayerMode::Ready);
    EXPECT_GE(player.Tick(), piece.ticks);
    // The whole piece, not the rest of it after the old end.
    const double played = static_cast<double>(noticedAt.load() - from) / fixture::kFramesPerSecond;
    EXPECT_GE(played, piece.seconds - 0.002);
    EXPECT_LT(played, piece.seconds + kBuffer / fixture::kFramesPerSecond);
}

INSTANTIATE_TEST_SUITE_P(Midi, AtTheEnd,
                         ::testing::Values(Interruption{"StopNotes", fixture::NotesPiece(2), false},
                                           Interruption{"PauseNotes", fixture::NotesPiece(2), true},
                                           Interruption{"StopVeryShort", VeryShortPiece(), false},
                                           Interruption{"PauseVeryShort", VeryShortPiece(), true}),
                         [](const auto& info) { return std::string(info.param.name); });

class BeforeTheEndIsHeard : public Threads, public ::testing::WithParamInterface<Interruption> { };

// The end rendered but dropped unheard by a Stop or Pause is rendered again
// when the piece goes on, and then noticed.
TEST_P(BeforeTheEndIsHeard, StopOrPauseThenPlayStillEnds)
{
    const fixture::Piece& piece = GetParam().piece;
    player.Open(Write("piece.mid", piece.bytes));
    gate.HoldAt(Step::Mixing);
    gate.HoldAt(Step::Rendered);
    ASSERT_TRUE(player.Play());
    ASSERT_TRUE(gate.WaitUntilHeld(Step::Rendered)) << "nothing was rendered";
    ASSERT_TRUE(gate.WaitUntilHeld(Step::Mixing));
    ASSERT_TRUE(GetParam().pause ? player.Pause() : player.Stop());
    gate.ReleaseAll();
    EXPECT_EQ(notices.load(), 0);

    ASSERT_TRUE(player.Play());
    ASSERT_TRUE(WaitForNotices(1)) << "the end was never noticed";
    EXPECT_EQ(player.Mode(), PlayerMode::Ready);
    ASSERT_TRUE(player.Play());
    ASSERT_TRUE(WaitForNotices(2));
}

INSTANTIATE_TEST_SUITE_P(Midi, BeforeTheEndIsHeard,
                         ::testing::Values(Interruption{"StopEndOnly", EndOnlyPiece(), false},
                                           Interruption{"PauseEndOnly", EndOnlyPiece(), true},
                                           Interruption{"StopVeryShort", VeryShortPiece(), false},
                                           Interruption{"PauseVeryShort", VeryShortPiece(), true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Memory running out on the render thread closes the piece with the reason,
// tells the bar, and leaves the player usable.
TEST_F(Threads, RunningOutOfMemoryWhileRenderingClosesThePieceWithItsReason)
{
    const std::string file = Write("piece.mid", fixture::NotesPiece(4).bytes);
    player.Open(file);
    gate.ThrowAt(Step::Rendering, [] { throw std::bad_alloc(); });
    ASSERT_TRUE(player.Play());
    ASSERT_TRUE(WaitForNotices(1)) << "the bar was not told";
    EXPECT_EQ(player.Mode(), PlayerMode::Closed);
    EXPECT_EQ(player.Failure(), std::bad_alloc().what());
    EXPECT_FALSE(player.Play());

    player.Open(file);
    EXPECT_EQ(player.Failure(), "");
    ASSERT_TRUE(player.Play());
    EXPECT_TRUE(WaitForFrames(Frames(0.2)));
}

// Quitting while the synthesiser and its sound font load does not wait for them.
TEST_F(Threads, APlayerDestroyedWhileItGetsReadyDoesNotWaitForTheFont)
{
    fixture::StepGate<Step> preparing;
    auto early = std::make_unique<audio::MidiPlayer>(audio::ProcessOutput());
    early->SetStepHook(preparing.Hook());
    preparing.HoldAt(Step::Preparing);
    early->Prepare();
    ASSERT_TRUE(preparing.WaitUntilHeld(Step::Preparing));
    auto destroyed = std::async(std::launch::async, [&] { early.reset(); });
    EXPECT_EQ(destroyed.wait_for(5s), std::future_status::ready) << "the destructor waited for the preparation";
    // The preparation goes on alone, and lets go of what it made.
    preparing.HoldAt(Step::Prepared);
    preparing.Release(Step::Preparing);
    EXPECT_TRUE(preparing.WaitUntilHeld(Step::Prepared));
    preparing.ReleaseAll();
    destroyed.wait();
}

}  // namespace
