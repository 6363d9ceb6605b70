// Pieces that once broke the player, each through every request on the real
// music program: none holds the window, each ends or is refused, and nothing
// that is not a finite sample reaches the device.

#include "tests/support/midi_fixture.h"
#include "tests/support/wave_fixture.h"
#include "tests/ui/music_process_support.h"
#include "ui/music_process.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace {

using audio::PlayerMode;
using fixture::RunUntil;
using fixture::TimeOf;

// One MIDI file as raw bytes, with the name that labels its case; most are malformed or extreme on
// purpose.
struct Shape {
    const char* name;
    std::string bytes;
};

// Keeps failure messages to the name; the bytes of a piece would flood them.
void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }

class MidiShapes : public ::testing::TestWithParam<Shape> { };

TEST_P(MidiShapes, GoThroughEveryRequestWithoutHoldingTheWindowAndEnd)
{
    fixture::TempDir dir;
    const std::string capture = dir.File("capture.raw");
    qputenv("SDL_DISKAUDIOFILE", capture.c_str());
    fixture::WriteBytes(dir.File("shape.mid"), GetParam().bytes);
    int notices = 0;
    MusicProcess player(QStringLiteral(MUSIC_PROGRAM));
    player.SetEndNotice([&] { ++notices; });
    player.Prepare();
    // Stays empty when Open succeeds, so it decides below between a refused piece and one that
    // plays.
    std::string text;
    try {
        player.Open(dir.File("shape.mid"));
    } catch (const audio::EMCIDeviceError& error) {
        text = error.what();
    }
    if (!text.empty()) {
        EXPECT_EQ(player.Mode(), PlayerMode::Closed);
        EXPECT_FALSE(player.Play());
    } else {
        const auto over = [&] { return notices > 0; };
        EXPECT_LT(TimeOf([&] { ASSERT_TRUE(player.Play()); }), 100);
        // The result is ignored on purpose: a piece may end, fail or stay silent for these 5
        // seconds, and the requests below must return quickly in each case.
        RunUntil([&] { return over() || player.Tick() > 0; }, std::chrono::seconds(5));
        // The limit covers all four requests together. The last is a Play, because a piece left
        // stopped would never give the notice awaited next.
        EXPECT_LT(TimeOf([&] {
                      player.Pause();
                      player.Play();
                      player.Stop();
                      player.Play();
                  }),
                  100);
        ASSERT_TRUE(RunUntil(over)) << "the piece never ended";
        const bool stopped = player.Mode() == PlayerMode::Closed;
        // Two endings are allowed: a failure, with mode Closed, a reason in Failure and Play
        // refused, or a normal end, with no reason and Play accepted again.
        EXPECT_EQ(stopped, player.Failure().has_value());
        EXPECT_EQ(player.Play(), !stopped);
    }
    EXPECT_LT(TimeOf([&] { player.Close(); }), 200);
    EXPECT_EQ(player.Mode(), PlayerMode::Closed);
    // Read after Close, when the program no longer adds to the capture. NaN and infinity fail the
    // first test; the second allows peaks somewhat above 1.
    for (const float v : fixture::ReadCapture(capture + ".music"))
        ASSERT_TRUE(std::isfinite(v) && std::fabs(v) <= 1.5f) << "a sample that runs away reached the device";
    qputenv("SDL_DISKAUDIOFILE", "/dev/null");
}

// 2147483648, one more than a signed 32-bit tick can hold. The shift is done in 64 bits because
// the result does not fit in a 32-bit int.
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
