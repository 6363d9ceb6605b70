// The music player's costs, each against a baseline in the same run:
// - the first Open (module, FluidSynth and the sound font) against reading
//   the font file whole, the least any first Open must do; peak memory
//   before and after it;
// - a later Open against reading the same MIDI file;
// - one second of a song rendered, against the same second with nothing
//   playing (the synthesiser's effects alone), both as a share of one core.

#include "midi_device.h"
#include "midi_fixture.h"
#include "midi_loader.h"
#include "play_cue.h"
#include "wave_fixture.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

const fixture::TempDir folder;
const std::string songPath = folder.File("song.mid");
audio::MidiPlayer player;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

double PeakMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    return 0.0;
}

std::size_t ReadWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::string bytes(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<std::size_t>(in.gcount());
}

void BM_FirstOpenVsReadingTheFont(benchmark::State& state)
{
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(ReadWhole(audio::SoundFontPath()));
        const auto t1 = Clock::now();
        const double before = PeakMegabytes();
        player.Open(songPath);
        const auto t2 = Clock::now();
        state.counters["font_read_ms"] = Seconds(t1 - t0) * 1e3;
        state.counters["open_ms"] = Seconds(t2 - t1) * 1e3;
        state.counters["ratio"] = Seconds(t2 - t1) / Seconds(t1 - t0);
        state.counters["peak_before_MB"] = before;
        state.counters["peak_after_MB"] = PeakMegabytes();
    }
}

void BM_LaterOpenVsReadingTheFile(benchmark::State& state)
{
    double openTime = 0.0;
    double readTime = 0.0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(ReadWhole(songPath));
        const auto t1 = Clock::now();
        player.Open(songPath);
        const auto t2 = Clock::now();
        readTime += Seconds(t1 - t0);
        openTime += Seconds(t2 - t1);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["read_us"] = readTime / n * 1e6;
    state.counters["open_us"] = openTime / n * 1e6;
    state.counters["ratio"] = openTime / readTime;
}

// Seconds of one core that rendering one second takes.
double RenderSecond(audio::MidiSynth& synth)
{
    std::vector<float> block(audio::kDeviceFrames * audio::kDeviceChannels);
    const auto t0 = Clock::now();
    for (int done = 0; done < audio::kDeviceRate; done += audio::kDeviceFrames)
        synth.Render(block.data(), audio::kDeviceFrames);
    benchmark::DoNotOptimize(block.data());
    return Seconds(Clock::now() - t0);
}

void BM_RenderingASecondVsSilence(benchmark::State& state)
{
    const std::string song = fixture::TypicalPiece(64).bytes;
    const auto* bytes = reinterpret_cast<const unsigned char*>(song.data());
    auto music = audio::MakeMidiSynth();
    auto idle = audio::MakeMidiSynth();
    double musicTime = 0.0;
    double idleTime = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        // Each second from the top of the song, whose notes start at once.
        music->Load(bytes, song.size());
        music->Play();
        state.ResumeTiming();
        musicTime += RenderSecond(*music);
        idleTime += RenderSecond(*idle);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["music_core_share"] = musicTime / n;
    state.counters["idle_core_share"] = idleTime / n;
    state.counters["ratio"] = musicTime / idleTime;
}

BENCHMARK(BM_FirstOpenVsReadingTheFont)->Iterations(1);
BENCHMARK(BM_LaterOpenVsReadingTheFile);
BENCHMARK(BM_RenderingASecondVsSilence)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    audio::SetMidiModulePath(MIDI_MODULE);
    fixture::WriteBytes(songPath, fixture::TypicalPiece(64).bytes);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    player.Close();
    audio::Shutdown();
    return 0;
}
