// The cues' sound device at rest, each against a baseline in the same run:
// - the process's share of a core with the device closed after the long
//   silence, against the same with the device paused;
// - the time from PlayCue to the first callback that puts its sound out with
//   the device closed (opened again), against the device paused.
// On an engine of its own in this process, whose rest is shortened so that
// the run stays short (how long the silence lasted changes neither the cost of
// a paused or closed device nor the reopening), on SDL's disk driver writing
// into /dev/null, so no sound server or card is needed.

#include "audio/output/audio_engine.h"
#include "audio/output/sound_source.h"
#include "tests/support/audio_threads.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wave_fixture.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Long enough for the paused share to be measured before the device closes.
constexpr auto kRestForTheShare = 6s;
// Short, so that many cues find the device closed within the run.
constexpr auto kRestForTheFirstSound = 1s;
constexpr auto kPatience = 5s;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The CPU time this process has used, in seconds.
double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The process's share of one core over three seconds, after one to settle.
double RestingShare()
{
    std::this_thread::sleep_for(1s);
    const double cpu = CpuSeconds();
    const auto t0 = Clock::now();
    std::this_thread::sleep_for(3s);
    return (CpuSeconds() - cpu) / Seconds(Clock::now() - t0);
}

// The cue "Clk.wav" (a tenth of a second) in a folder of its own, made the
// current one while it lives.
class CueFolder {
public:
    CueFolder()
    {
        std::filesystem::current_path(folder_.Path());
        fixture::WriteWave(folder_.File("Clk.wav"), fixture::Signal(4410, 7), audio::kDeviceRate, 1);
    }

private:
    fixture::TempDir folder_;
    fixture::KeepCurrentDir keep_;  // back in the old folder before this one goes
};

bool WaitForDeviceClosed() { return fixture::WaitForAudioThreads(0, 30s); }

void BM_RestPausedVsClosed(benchmark::State& state)
{
    const CueFolder cues;
    audio::AudioEngine engine{kRestForTheShare};
    for (auto _ : state) {
        engine.PlayCue("Clk.wav");
        if (!engine.WaitUntilQuiet(kPatience)) {
            state.SkipWithError("the cue never ended");
            break;
        }
        std::this_thread::sleep_for(300ms);
        const double paused = RestingShare();
        if (fixture::SdlAudioThreads() != 1) {
            state.SkipWithError("the device closed before its paused share was measured");
            break;
        }
        if (!WaitForDeviceClosed()) {
            state.SkipWithError("the device was never closed");
            break;
        }
        const double closed = RestingShare();
        state.counters["paused"] = paused;
        state.counters["closed"] = closed;
        state.counters["closed_sdl_threads"] = fixture::SdlAudioThreads();
        state.counters["ratio"] = closed / paused;
    }
    engine.Shutdown();
}

// Added after the cues, it sees what they put out: the time of the first
// callback after Arm whose output is not silent.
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
        const auto end = Clock::now() + kPatience;
        while (heardAt_.load() == 0 && Clock::now() < end)
            std::this_thread::sleep_for(200us);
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

void Report(benchmark::State& state, const std::string& name, std::vector<double> delays)
{
    std::sort(delays.begin(), delays.end());
    const bool none = delays.empty() || delays.front() < 0.0;
    state.counters[name + "_median"] = none ? -1.0 : delays[delays.size() / 2];
    state.counters[name + "_min"] = none ? -1.0 : delays.front();
    state.counters[name + "_max"] = none ? -1.0 : delays.back();
}

// Each iteration a pair: the cue a moment after the last sound, the device
// paused; then after the silence that closes it. PlayCue's whole path: the
// file opened by the caller, read and decoded on the worker.
void BM_FirstSoundPausedVsReopened(benchmark::State& state)
{
    const CueFolder cues;
    audio::AudioEngine engine{kRestForTheFirstSound};
    FirstSound spy;
    engine.AddSource(&spy);
    std::vector<double> paused;
    std::vector<double> reopened;
    const auto measure = [&] {
        spy.Arm();
        engine.PlayCue("Clk.wav");
        const double delay = spy.Wait();
        engine.WaitUntilQuiet(kPatience);
        return delay;
    };
    for (auto _ : state) {
        // Open (again) and paused, well within the rest.
        if (!engine.OutputAvailable()) {
            state.SkipWithError("no device to play on");
            break;
        }
        std::this_thread::sleep_for(300ms);
        if (fixture::SdlAudioThreads() != 1) {
            state.SkipWithError("the device was not open and paused");
            break;
        }
        paused.push_back(measure());
        if (!WaitForDeviceClosed()) {
            state.SkipWithError("the device was never closed");
            break;
        }
        reopened.push_back(measure());
    }
    engine.RemoveSource(&spy);
    engine.Shutdown();
    Report(state, "paused_ms", paused);
    Report(state, "reopened_ms", reopened);
    if (!paused.empty() && !reopened.empty())
        state.counters["ratio"] = state.counters["reopened_ms_median"] / state.counters["paused_ms_median"];
}

BENCHMARK(BM_RestPausedVsClosed)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_FirstSoundPausedVsReopened)->Iterations(11)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv)
{
    // SDL's disk driver, whatever the caller chose: its thread runs while the
    // device is open, paused or not, as with a card, and it needs neither a
    // card nor a sound server.
    fixture::CaptureTo("/dev/null");
    // Without the driver's warning at every open; SDL's other messages stay.
    SDL_LogSetOutputFunction(
        [](void*, int category, SDL_LogPriority priority, const char* message) {
            if (category != SDL_LOG_CATEGORY_AUDIO || priority != SDL_LOG_PRIORITY_CRITICAL)
                std::fprintf(stderr, "%s\n", message);
        },
        nullptr);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
