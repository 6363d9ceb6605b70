// Ends the process while a cue sounds and music is registered; run by ctest,
// which expects exit code 0 within its timeout (no crash, no hang). In the
// mode held-up, SDL's audio thread never comes back from the mix, which holds
// the worker up inside SDL for good; the process must still end, with code 3.
//
// usage: cue_exit_probe CUE_FILE (at-once | while-playing | exit-call | held-up)

#include "audio/output/play_cue.h"
#include "audio/output/process_output.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

class Hum : public audio::SoundSource {
public:
    ~Hum() override { audio::ProcessOutput().RemoveSource(this); }
    bool MixInto(float* out, int frames) override
    {
        for (int i = 0; i < frames * audio::kDeviceChannels; ++i)
            out[i] += 0.01f;
        return true;
    }
};

// Destroyed after the output's exit handler has run: it must find PlayCue
// harmless by then.
struct LateCaller {
    std::string cue;
    ~LateCaller()
    {
        if (!cue.empty())
            PlayCue(cue.c_str());
    }
} lateCaller;

// Never returns from the mix once entered. Left registered for good: removing
// it would wait for the audio thread, which never lets go.
class Stuck : public audio::SoundSource {
public:
    bool MixInto(float*, int) override
    {
        entered.store(true);
        for (;;)
            std::this_thread::sleep_for(std::chrono::hours(1));
    }
    std::atomic<bool> entered{false};
};

int HeldUp(const char* cue)
{
    static Stuck stuck;
    PlayCue(cue);
    audio::ProcessOutput().AddSource(&stuck);
    for (int i = 0; i < 500 && !stuck.entered.load(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return stuck.entered.load() ? 3 : 4;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    lateCaller.cue = argv[1];
    const std::string mode = argv[2];
    if (mode == "held-up")
        return HeldUp(argv[1]);
    static Hum hum;  // constructed after the output exists, so destroyed first
    PlayCue(argv[1]);
    audio::ProcessOutput().AddSource(&hum);
    if (mode == "at-once")
        return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    PlayCue(argv[1]);
    if (mode == "exit-call")
        std::exit(0);
    return 0;
}
