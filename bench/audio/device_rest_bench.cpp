// The sound device at rest: the process's share of a core with the device
// paused against closed after the long silence, and the time from PlayCue and
// from Play to their first sound with the device paused against reopened.

#include "bench/audio/music_bench.h"

#include "audio/output/play_cue.h"
#include "audio/output/process_output.h"
#include "audio/output/sound_source.h"
#include "tests/support/audio_threads.h"
#include "tests/support/midi_fixture.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <thread>
#include <vector>

namespace musicbench {

namespace {

bool WaitForDeviceClosed() { return fixture::WaitForAudioThreads(0, std::chrono::seconds(30)); }

// Added after the other sources, it sees what they put out: the time of the
// first callback after Arm whose output is not silent.
class FirstSound : public audio::SoundSource {
public:
    void Arm()
    {
        heardAt_.store(0);
        armedAt_ = Clock::now();
        armed_.store(true);
    }
    // Milliseconds from Arm to the first sound, or -1 when none came.
    double Wait()
    {
        const auto end = Clock::now() + std::chrono::seconds(5);
        while (heardAt_.load() == 0 && Clock::now() < end)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        armed_.store(false);
        const auto at = heardAt_.load();
        return at == 0 ? -1.0 : Seconds(Clock::time_point(Clock::duration(at)) - armedAt_) * 1e3;
    }
    bool MixInto(float* out, int frames) override
    {
        if (!armed_.load())
            return false;
        for (int i = 0; i < frames * audio::kDeviceChannels; ++i) {
            if (out[i] != 0.0f) {
                heardAt_.store(Clock::now().time_since_epoch().count());
                armed_.store(false);
                break;
            }
        }
        return false;
    }

private:
    std::atomic<bool> armed_{false};
    std::atomic<Clock::rep> heardAt_{0};
    Clock::time_point armedAt_;
};

}  // namespace

void BM_RestPausedVsClosed(benchmark::State& state)
{
    const fixture::KeepCurrentDir keep;
    CueAndShortPieceInFolder();
    for (auto _ : state) {
        player.Close();
        PlayCue("Clk.wav");
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const double sdlBefore = fixture::SdlAudioThreadUse().cpuSeconds;
        state.counters["paused"] = RestingShare();
        state.counters["paused_sdl_thread"] = (fixture::SdlAudioThreadUse().cpuSeconds - sdlBefore) / 4.0;
        if (!WaitForDeviceClosed()) {
            state.SkipWithError("the device was never closed");
            break;
        }
        state.counters["closed"] = RestingShare();
        state.counters["closed_sdl_threads"] = fixture::SdlAudioThreads();
    }
}

namespace {

struct Delays {
    std::vector<double> paused;
    std::vector<double> reopened;
};

void Report(benchmark::State& state, const std::string& what, Delays& delays)
{
    for (auto* list : {&delays.paused, &delays.reopened}) {
        std::sort(list->begin(), list->end());
        const std::string name = what + (list == &delays.paused ? "_paused_ms" : "_reopened_ms");
        state.counters[name + "_median"] = list->empty() ? -1.0 : (*list)[list->size() / 2];
        state.counters[name + "_max"] = list->empty() ? -1.0 : list->back();
    }
}

}  // namespace

// Each pair: the device paused a moment after the last sound, then closed
// after the long silence. The cue is PlayCue's whole path (the file read on
// the worker); the music's first block is rendered on Play in both.
void BM_FirstSoundPausedVsReopened(benchmark::State& state)
{
    const fixture::KeepCurrentDir keep;
    const std::string shortPath = CueAndShortPieceInFolder();
    FirstSound spy;
    Delays cue;
    Delays music;
    const auto openWithSpyLast = [&] {
        player.Open(shortPath);
        audio::ProcessOutput().RemoveSource(&spy);
        audio::ProcessOutput().AddSource(&spy);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    };
    const auto measure = [&](const auto& start) {
        spy.Arm();
        start();
        return spy.Wait();
    };
    const auto cueStart = [] { PlayCue("Clk.wav"); };
    const auto musicStart = [] { player.Play(); };
    for (auto _ : state) {
        openWithSpyLast();
        cue.paused.push_back(measure(cueStart));
        if (!WaitForDeviceClosed())
            break;
        cue.reopened.push_back(measure(cueStart));
        openWithSpyLast();
        music.paused.push_back(measure(musicStart));
        openWithSpyLast();
        if (!WaitForDeviceClosed())
            break;
        music.reopened.push_back(measure(musicStart));
    }
    audio::ProcessOutput().RemoveSource(&spy);
    player.Close();
    Report(state, "cue", cue);
    Report(state, "play", music);
}

}  // namespace musicbench
