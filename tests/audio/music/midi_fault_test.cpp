// Files that once froze the window or spoiled the sound: the Open that waits
// too long, a synthesiser that runs away, and every such shape through the
// whole round of the player's requests.

#include "tests/audio/music/music_support.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <future>
#include <iterator>
#include <thread>

namespace {

using audio::PlayerMode;
using fixture::MusicTest;

constexpr const char* kRunAway = "The music was stopped: the synthesiser put out samples that are infinite or far beyond full scale";

// The render thread held at the start of the check: Open gives up after its
// limit with a text, keeps nothing of that file, and the next Open works.
TEST_F(MusicTest, OpenGivesUpOnACheckThatDoesNotEnd)
{
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> held{0};
    player.SetCheckHook([&] {
        if (held++ == 0)
            released.wait();
    });
    const std::string stuck = Write("stuck.mid", fixture::NotesPiece(4).bytes);
    std::string text;
    try {
        player.Open(stuck);
    } catch (const audio::EMCIDeviceError& error) {
        text = error.what();
    }
    EXPECT_EQ(text, "The MIDI file could not be checked within 2 seconds");
    EXPECT_EQ(held.load(), 1);
    EXPECT_EQ(player.Mode(), PlayerMode::Closed);
    EXPECT_FALSE(player.Play());

    release.set_value();
    player.Open(Write("good.mid", fixture::NotesPiece(2).bytes));
    EXPECT_EQ(player.Mode(), PlayerMode::Ready);
    ASSERT_TRUE(player.Play());
    EXPECT_TRUE(WaitForFrames(4096));
}

// The samples that are not silence, in order: a late block leaves a gap of
// silence in the output but changes no sample.
std::vector<float> Sounding(const std::vector<float>& samples)
{
    std::vector<float> out;
    std::copy_if(samples.begin(), samples.end(), std::back_inserter(out), [](float v) { return v != 0.0f; });
    return out;
}

TEST_F(MusicTest, ARunAwayPieceIsStoppedWithItsTextAndTheNextPieceSoundsAsAlone)
{
    std::atomic<int> notices{0};
    player.SetEndNotice([&] { ++notices; });
    player.Open(Write("runaway.mid", fixture::InfiniteSamples()));
    ASSERT_TRUE(player.Play());
    ASSERT_TRUE(WaitUntil([&] { return notices.load() > 0; })) << "the piece was not stopped";
    EXPECT_EQ(player.Mode(), PlayerMode::Closed);
    EXPECT_EQ(player.Failure(), kRunAway);
    EXPECT_EQ(notices.load(), 1);
    EXPECT_FALSE(player.Play());

    const std::string next = fixture::NotesPiece(4).bytes;
    player.Open(Write("next.mid", next));
    EXPECT_EQ(player.Failure(), "");
    ASSERT_TRUE(player.Play());
    ASSERT_TRUE(WaitForFrames(static_cast<std::uint64_t>(fixture::kFramesPerSecond)));
    ASSERT_TRUE(player.Stop());
    const std::uint64_t rendered = player.RenderedFrames();
    const auto capture = Capture();

    const fixture::Runaway runaway = fixture::RunawayIn(capture);
    ASSERT_EQ(runaway.firstNotFinite, capture.size()) << "a sample that is not finite";
    // What the runaway put out before it was caught: a blink, not a second.
    EXPECT_LT(runaway.fullScale, 2u * audio::kDeviceFrames);
    // The next piece, sample by sample, as a fresh synthesiser plays it.
    const auto heard = Sounding(capture);
    const auto alone = Sounding(fixture::RenderAlone(next, rendered));
    ASSERT_GE(heard.size(), alone.size());
    EXPECT_TRUE(std::equal(alone.begin(), alone.end(), heard.end() - static_cast<std::ptrdiff_t>(alone.size())))
        << "the next piece did not sound as it does alone";
}

// Bent and tuned far up, a note sounds as with the widest bend and coarse
// tune a General MIDI player takes, two octaves each, sample for sample.
TEST_F(MusicTest, BendRangeAndCoarseTuneAreHeldToTwoOctaves)
{
    constexpr std::uint64_t kFrames = 8192;
    const auto widest = fixture::RenderAlone(fixture::BentNote(24, 24), kFrames);
    ASSERT_EQ(widest.size(), 2 * kFrames);
    double energy = 0.0;
    for (float v : widest)
        energy += v * v;
    ASSERT_GT(energy, 1e-3) << "the note is not heard";
    struct Case {
        int bendRange, coarseTune;
        bool asWidest;
    };
    for (const Case c : {Case{127, 63, true}, Case{25, 24, true}, Case{24, 40, true}, Case{23, 24, false}, Case{24, 23, false}})
        EXPECT_EQ(fixture::RenderAlone(fixture::BentNote(c.bendRange, c.coarseTune), kFrames) == widest, c.asWidest)
            << "bend range " << c.bendRange << ", coarse tune " << c.coarseTune;
}

}  // namespace
