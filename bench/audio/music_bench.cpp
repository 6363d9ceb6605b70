// The music player's costs, each against a baseline in the same run:
// - the first Open (module, FluidSynth and the sound font) against reading
//   the font file whole, the least any first Open must do; peak memory
//   before and after it;
// - a later Open against reading the same MIDI file;
// - one second of a song rendered, against the same second with nothing
//   playing (the synthesiser's effects alone), both as a share of one core;
// - the process's share of a core with a piece open and paused, stopped, or
//   ended and rung out, against the share after a cue alone;
// - the first Open after Prepare and half a second (the player in the file
//   dialog), in a fresh process, against a later Open;
// - Stop while the music's first block of a huge file is being rendered
//   (FluidSynth parses the file there), against Stop of a small piece;
// - what a hostile file costs (music_file_bench.cpp);
// and, defined in device_rest_bench.cpp but registered here in this order:
// - the process's share of a core at rest with the sound device paused,
//   against the same after the long silence that closes it;
// - the time from PlayCue and from Play to the first callback that puts
//   their sound out, with the device paused against closed (opened again).

#include "bench/audio/music_bench.h"

#include "audio/music/midi_loader.h"
#include "audio/music/midi_player.h"
#include "audio/output/play_cue.h"
#include "audio/output/process_output.h"
#include "audio/output/sound_source.h"
#include "tests/support/midi_fixture.h"
#include "tests/support/wave_fixture.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace musicbench {

const fixture::TempDir folder;
const std::string songPath = folder.File("song.mid");
audio::MidiPlayer player{audio::ProcessOutput()};

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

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
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const double cpu = CpuSeconds();
    const auto t0 = Clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(3));
    return (CpuSeconds() - cpu) / Seconds(Clock::now() - t0);
}

std::string CueAndShortPieceInFolder()
{
    std::filesystem::current_path(folder.Path());
    fixture::WriteWave(folder.File("Clk.wav"), fixture::Signal(4410, 7), audio::kDeviceRate, 1);
    const std::string shortPath = folder.File("short.mid");
    fixture::WriteBytes(shortPath, fixture::NotesPiece(2).bytes);
    return shortPath;
}

}  // namespace musicbench

namespace {

using namespace musicbench;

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

void BM_RestVsAfterACue(benchmark::State& state)
{
    const fixture::KeepCurrentDir keep;
    const std::string shortPath = CueAndShortPieceInFolder();
    for (auto _ : state) {
        player.Close();
        PlayCue("Clk.wav");
        state.counters["after_cue"] = RestingShare();
        player.Open(shortPath);
        player.Play();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        state.counters["playing"] = RestingShare();
        player.Pause();
        state.counters["paused"] = RestingShare();
        player.Pause();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        player.Stop();
        state.counters["stopped"] = RestingShare();
        player.Play();
        // To its end at 1 s and through its ring-out.
        while (player.Mode() != audio::PlayerMode::Ready)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::this_thread::sleep_for(std::chrono::seconds(4));  // the longest ring-out
        state.counters["ended"] = RestingShare();
    }
}

// Runs in a process of its own (see main), so nothing of the music is loaded
// before: Prepare, half a second in the "dialog", the first Open, then
// later Opens of the same file.
int FirstOpenAfterPrepare()
{
    audio::ProcessOutput().OutputAvailable();  // the game loads its output once its window is up
    audio::MidiPlayer prepared{audio::ProcessOutput()};
    prepared.Prepare();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const auto t0 = Clock::now();
    prepared.Open(songPath);
    const double first = Seconds(Clock::now() - t0);
    std::vector<double> later;
    for (int i = 0; i < 21; ++i) {
        const auto t1 = Clock::now();
        prepared.Open(songPath);
        later.push_back(Seconds(Clock::now() - t1));
    }
    std::sort(later.begin(), later.end());
    std::printf("%f %f\n", first * 1e3, later[later.size() / 2] * 1e3);
    return 0;
}

void BM_FirstOpenAfterPrepareVsALaterOpen(benchmark::State& state)
{
    for (auto _ : state) {
        const std::string command = std::filesystem::read_symlink("/proc/self/exe").string() + " --first-open-after-prepare";
        std::FILE* child = popen(command.c_str(), "r");
        double first = 0.0;
        double later = 0.0;
        if (!child || std::fscanf(child, "%lf %lf", &first, &later) != 2) {
            state.SkipWithError("the measuring process gave nothing");
        }
        if (child)
            pclose(child);
        state.counters["first_open_ms"] = first;
        state.counters["later_open_ms"] = later;
        state.counters["ratio"] = later > 0.0 ? first / later : 0.0;
    }
}

// How long Stop takes while the render thread is inside FluidSynth's first
// block of a huge file (its parse), against Stop of the small song playing.
void BM_StopDuringAHugeFirstBlockVsStopOfASong(benchmark::State& state)
{
    const std::string hugePath = folder.File("huge.mid");
    fixture::WriteBytes(hugePath, fixture::NotesPiece(1'000'000).bytes);
    double huge = 0.0;
    double song = 0.0;
    for (auto _ : state) {
        player.Open(songPath);
        player.Play();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        auto t0 = Clock::now();
        player.Stop();
        song += Seconds(Clock::now() - t0);
        player.Open(hugePath);
        player.Play();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        t0 = Clock::now();
        player.Stop();
        huge += Seconds(Clock::now() - t0);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["huge_stop_us"] = huge / n * 1e6;
    state.counters["song_stop_us"] = song / n * 1e6;
    state.counters["huge_bytes"] = static_cast<double>(std::filesystem::file_size(hugePath));
}

BENCHMARK(BM_FirstOpenVsReadingTheFont)->Iterations(1);
BENCHMARK(BM_LaterOpenVsReadingTheFile);
BENCHMARK(BM_RenderingASecondVsSilence)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RestVsAfterACue)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_FirstOpenAfterPrepareVsALaterOpen)->Iterations(1);
BENCHMARK(BM_StopDuringAHugeFirstBlockVsStopOfASong)->Iterations(5);
BENCHMARK(BM_RestPausedVsClosed)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_FirstSoundPausedVsReopened)->Iterations(5)->Unit(benchmark::kSecond);
BENCHMARK(BM_RenderingACostlyPieceVsASong)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefusingABigFileVsOpeningASong)->Iterations(5);

}  // namespace

int main(int argc, char** argv)
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    audio::SetMidiModulePath(MIDI_MODULE);
    fixture::WriteBytes(songPath, fixture::TypicalPiece(64).bytes);
    if (argc == 2 && std::strcmp(argv[1], "--first-open-after-prepare") == 0)
        return FirstOpenAfterPrepare();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    player.Close();
    audio::Shutdown();
    return 0;
}
