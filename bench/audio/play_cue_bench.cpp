// How long PlayCue keeps its caller, against opening and closing the same
// file in the same run: the least any call that resolves the name must cost.
// The "ratio" counter is PlayCue's time over that baseline.

#include "audio/output/output_loader.h"
#include "audio/output/play_cue.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

using Clock = std::chrono::steady_clock;

double Nanoseconds(Clock::duration d) { return std::chrono::duration<double, std::nano>(d).count(); }

void Compare(benchmark::State& state, const char* cue)
{
    double cueTime = 0.0;
    double baselineTime = 0.0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        std::FILE* f = std::fopen(cue, "rb");
        if (f)
            std::fclose(f);
        auto t1 = Clock::now();
        PlayCue(cue);
        auto t2 = Clock::now();
        baselineTime += Nanoseconds(t1 - t0);
        cueTime += Nanoseconds(t2 - t1);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["fopen_ns"] = baselineTime / n;
    state.counters["playcue_ns"] = cueTime / n;
    state.counters["ratio"] = cueTime / baselineTime;
}

void BM_PlayCueVsFopen_Present(benchmark::State& state) { Compare(state, "GameOvr.wav"); }
void BM_PlayCueVsFopen_Missing(benchmark::State& state) { Compare(state, "missing.wav"); }

BENCHMARK(BM_PlayCueVsFopen_Present);
BENCHMARK(BM_PlayCueVsFopen_Missing);

}  // namespace

int main(int argc, char** argv)
{
    // Without a sound card the dummy driver still runs the whole path.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::filesystem::current_path(BRAMBLEROUTE_DATA_DIR);
    // Measured as the game calls it: with the sound module loaded.
    audio::StartLoadingOutput();
    audio::ProgramOutput().WaitUntilLoaded(std::chrono::seconds(10));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    audio::Shutdown();
    return 0;
}
