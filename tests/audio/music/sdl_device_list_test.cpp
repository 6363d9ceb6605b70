// The synthesiser is made on the render thread while the output thread opens,
// rests and closes SDL's audio. SDL's device list is the output thread's: a
// name read from it on another thread may be freed while it is read.

#include "tests/audio/music/music_support.h"

#include <atomic>

namespace {
std::atomic<int> deviceListReads{0};
}

// Exported from this program, so it comes before SDL's own for every library
// in the process, FluidSynth's too.
extern "C" int SDL_GetNumAudioDevices(int)
{
    ++deviceListReads;
    return 0;
}

namespace {

using fixture::MusicTest;

TEST_F(MusicTest, PreparingTheSynthesiserLeavesSdlsDeviceListAlone)
{
    ASSERT_TRUE(audio::ProcessOutput().OutputAvailable()) << "SDL's audio must be up for the check to mean anything";
    player.Prepare();
    // Open waits for Prepare's job, which makes the synthesiser.
    ASSERT_EQ(OpenError(Write("piece.mid", fixture::NotesPiece(2).bytes)), "");
    EXPECT_EQ(deviceListReads.load(), 0);
}

}  // namespace
