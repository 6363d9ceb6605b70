/*
 * Drives a music player inside the test process and gives the tests steady readings of it.
 * Positions and waits go by the player's count of rendered frames, and the sound is read back from
 * a capture file after the output has been shut down. RenderAlone makes the same music without an
 * output, for comparison, and RunawayIn sums up a capture that went wrong.
 */
#include "tests/audio/music/music_support.h"

#include "audio/music/midi_loader.h"
#include "audio/output/play_cue.h"
#include "tests/support/wait_until.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <thread>

namespace fixture {

MusicTest::MusicTest()
{
    CaptureTo(capturePath);
    audio::SetMidiModulePath(MIDI_MODULE);
}

MusicTest::~MusicTest() { player.Close(); }

std::string MusicTest::Write(const std::string& name, const std::string& bytes)
{
    WriteBytes(dir.File(name), bytes);
    return dir.File(name);
}

Position MusicTest::Where() const
{
    // Tick and frame count are separate reads, and a block may be rendered between them. If the
    // count went from 1000 to 2000 meanwhile, the tick could belong to either, so both are read
    // again until the count holds still.
    for (;;) {
        const std::uint64_t before = player.RenderedFrames();
        const int tick = player.Tick();
        if (player.RenderedFrames() == before)
            return {tick, before};
    }
}

bool MusicTest::WaitForFrames(std::uint64_t frames) const
{
    return WaitUntil([&] { return player.RenderedFrames() >= frames; });
}

std::vector<float> MusicTest::Capture()
{
    audio::Shutdown();
    return ReadCapture(capturePath);
}

std::string MusicTest::OpenError(const std::string& path)
{
    // Open runs on a thread of its own, because a call that never returns cannot be interrupted,
    // only waited for with a limit.
    std::promise<std::string> text;
    std::future<std::string> result = text.get_future();
    std::thread opening([&] {
        try {
            player.Open(path);
            text.set_value("");
        } catch (const audio::EMCIDeviceError& error) {
            text.set_value(error.what());
        }
    });
    if (result.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        std::fprintf(stderr, "Open(%s) did not return within 10 s\n", path.c_str());
        // Ends the process without running destructors: the stuck thread can be neither joined nor
        // destroyed while joinable.
        std::_Exit(1);
    }
    opening.join();
    return result.get();
}

std::vector<float> RenderAlone(const std::string& bytes, std::uint64_t frames)
{
    auto synth = audio::MakeMidiSynth();
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    if (!synth->Load(data, bytes.size()) || !synth->Play())
        return {};
    std::vector<float> out(frames * 2);
    // In the output's own blocks, as the player renders.
    for (std::uint64_t done = 0; done < frames;) {
        // The last block is cut to what is left, so Render never writes past the end of out.
        const auto n = std::min<std::uint64_t>(frames - done, audio::kDeviceFrames);
        synth->Render(out.data() + done * 2, static_cast<int>(n));
        done += n;
    }
    return out;
}

bool MusicTest::WaitUntil(const std::function<bool()>& done)
{
    // The qualified name is needed: a plain WaitUntil would find this member and call itself
    // without end.
    return fixture::WaitUntil(done);
}

Runaway RunawayIn(const std::vector<float>& capture)
{
    // The size of the capture stands for "none found", as no sample has that index.
    Runaway found{capture.size(), 0};
    for (std::size_t i = 0; i < capture.size(); ++i) {
        if (!std::isfinite(capture[i]) && found.firstNotFinite == capture.size())
            found.firstNotFinite = i;
        // Infinite samples count as full scale too, NaN does not, as its comparison is false.
        found.fullScale += std::fabs(capture[i]) >= 0.999f;
    }
    return found;
}

}  // namespace fixture
