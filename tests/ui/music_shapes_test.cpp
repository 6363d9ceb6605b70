// Every shape of file that once broke the player, through the round of
// requests a player makes: Prepare, Open, Play, Pause, Play, Stop, Play to
// the end, Play again from the top, Close. Nothing may hang, every piece that
// opens ends (or is stopped with a text), and the sound stays finite.

#include "tests/audio/music/music_support.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <thread>

namespace {

using audio::PlayerMode;
using fixture::MusicTest;

struct Shape {
    const char* name;
    std::string bytes;
};

void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }

class MidiShapes : public MusicTest, public ::testing::WithParamInterface<Shape> { };

TEST_P(MidiShapes, GoThroughEveryRequestWithoutHangingAndEnd)
{
    std::atomic<int> notices{0};
    player.SetEndNotice([&] { ++notices; });
    player.Prepare();
    const std::string text = OpenError(Write("shape.mid", GetParam().bytes));
    if (!text.empty()) {
        EXPECT_EQ(player.Mode(), PlayerMode::Closed);
        EXPECT_FALSE(player.Play());
        EXPECT_FALSE(player.Pause());
        EXPECT_FALSE(player.Stop());
    } else {
        ASSERT_TRUE(player.Play());
        const auto over = [&] { return notices.load() > 0; };
        WaitUntil([&] { return over() || player.RenderedFrames() >= 2048; });
        player.Pause();
        player.Play();
        player.Stop();
        player.Play();
        ASSERT_TRUE(WaitUntil(over)) << "the piece never ended";
        const bool stopped = player.Mode() == PlayerMode::Closed;
        EXPECT_EQ(stopped, !player.Failure().empty());
        // From the top again, as after its end.
        EXPECT_EQ(player.Play(), !stopped);
        if (!stopped) {
            EXPECT_TRUE(WaitUntil([&] { return notices.load() > 1 || player.RenderedFrames() >= 4096; }));
        }
    }
    player.Close();
    EXPECT_EQ(player.Mode(), PlayerMode::Closed);
    const auto capture = Capture();
    const fixture::Runaway runaway = fixture::RunawayIn(capture);
    ASSERT_EQ(runaway.firstNotFinite, capture.size()) << "a sample that is not finite";
    EXPECT_LT(runaway.fullScale, 2u * audio::kDeviceFrames);
}

constexpr std::int64_t kTickLimit = std::int64_t{1} << 31;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Midi, MidiShapes, ::testing::Values(
    Shape{"NegativeChunkLength", fixture::NegativeChunkLength()},
    Shape{"UnknownChunkPastTheEnd", fixture::UnknownChunkPastTheEnd()},
    Shape{"UnknownChunkBeforeTheTrack", fixture::UnknownChunkBeforeTheTrack()},
    Shape{"CutInsideTrack", fixture::CutInsideTrack()},
    Shape{"Tracks127", fixture::ManyTracks(127)},
    Shape{"Tracks128", fixture::ManyTracks(128)},
    Shape{"TicksReach2To31", fixture::TicksInAll(kTickLimit)},
    Shape{"TickOverflowsOnTheWay", fixture::NearlyEndlessTicks()},
    Shape{"ZeroDivision", fixture::ZeroDivision()},
    Shape{"ZeroTempoLater", fixture::ZeroTempoLater()},
    Shape{"InfiniteSamples", fixture::InfiniteSamples()},
    Shape{"CostlyPiece", fixture::CostlyPiece(1)},
    Shape{"HeldNoteAtEnd", fixture::HeldNoteAtEnd().bytes}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
