// The music after the sound device was closed for a long silence: Play opens
// it again and the piece starts from its first sample. The silence is the
// program's own (ten seconds), so this waits for it.

#include "tests/audio/music/music_support.h"
#include "tests/support/audio_threads.h"

#include <chrono>

namespace {

using namespace std::chrono_literals;
using audio::PlayerMode;
using fixture::MusicTest;
using fixture::NextSound;

// The engine's ten seconds of silence, with room for a loaded machine.
constexpr auto kClosePatience = 25s;

std::uint64_t Frames(double seconds) { return static_cast<std::uint64_t>(seconds * fixture::kFramesPerSecond); }

TEST_F(MusicTest, PlayAfterTheDeviceClosedStartsFromTheFirstSample)
{
    const std::string bytes = fixture::NotesPiece(8).bytes;
    player.Open(Write("piece.mid", bytes));
    ASSERT_EQ(fixture::SdlAudioThreads(), 1) << "Open opens the device";
    ASSERT_TRUE(fixture::WaitForAudioThreads(0, kClosePatience)) << "the device stayed open";

    ASSERT_TRUE(player.Play());
    EXPECT_EQ(player.Mode(), PlayerMode::Playing);
    ASSERT_TRUE(WaitForFrames(Frames(0.8)));
    EXPECT_EQ(fixture::SdlAudioThreads(), 1);
    ASSERT_TRUE(player.Stop());
    // Each open of the device starts the capture anew: this is all since Play.
    const auto capture = Capture();

    auto music = fixture::RenderAlone(bytes, Frames(0.4));
    const std::size_t musicStart = NextSound(music, 0);
    const std::size_t start = NextSound(capture, 0);
    ASSERT_LT(start, capture.size()) << "no music reached the device";
    ASSERT_LT(musicStart, music.size());
    ASSERT_GE(start, musicStart);
    const std::size_t offset = start - musicStart;
    EXPECT_EQ(offset % audio::kDeviceChannels, 0u);
    EXPECT_EQ(fixture::MatchLength(capture, offset, music), music.size()) << "the music did not start at its first sample";
}

}  // namespace
