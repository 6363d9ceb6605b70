// What a hostile MIDI file can cost, each against a song in the same run:
// - one second of a piece made to be dear to render (bends and tunings far
//   up, 256 notes held) against one second of the song, as shares of a core;
// - the refusal of a file over the size limit against a later Open of the
//   song.

#include "bench/audio/music_bench.h"

#include "audio/music/midi_loader.h"
#include "audio/output/sound_source.h"
#include "tests/support/midi_fixture.h"
#include "tests/support/wave_fixture.h"

#include <filesystem>
#include <string>
#include <vector>

namespace musicbench {

namespace {

// Seconds of one core that rendering the first second of `piece` takes.
double RenderFirstSecond(audio::MidiSynth& synth, const std::string& piece)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(piece.data());
    synth.Load(bytes, piece.size());
    synth.Play();
    std::vector<float> block(audio::kDeviceFrames * audio::kDeviceChannels);
    const auto t0 = Clock::now();
    for (int done = 0; done < audio::kDeviceRate; done += audio::kDeviceFrames)
        synth.Render(block.data(), audio::kDeviceFrames);
    benchmark::DoNotOptimize(block.data());
    return Seconds(Clock::now() - t0);
}

}  // namespace

void BM_RenderingACostlyPieceVsASong(benchmark::State& state)
{
    const std::string costly = fixture::CostlyPiece(2);
    const std::string song = fixture::TypicalPiece(64).bytes;
    auto synth = audio::MakeMidiSynth();
    double costlyTime = 0.0;
    double songTime = 0.0;
    for (auto _ : state) {
        costlyTime += RenderFirstSecond(*synth, costly);
        songTime += RenderFirstSecond(*synth, song);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["costly_core_share"] = costlyTime / n;
    state.counters["song_core_share"] = songTime / n;
    state.counters["ratio"] = costlyTime / songTime;
}

void BM_RefusingABigFileVsOpeningASong(benchmark::State& state)
{
    const std::string bigPath = folder.File("big.mid");
    std::string big = fixture::TypicalPiece(64).bytes;
    big.resize(24u << 20, '\0');
    fixture::WriteBytes(bigPath, big);
    double refuse = 0.0;
    double open = 0.0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        try {
            player.Open(bigPath);
            state.SkipWithError("the big file was opened");
        } catch (const audio::EMCIDeviceError&) {
        }
        refuse += Seconds(Clock::now() - t0);
        t0 = Clock::now();
        player.Open(songPath);
        open += Seconds(Clock::now() - t0);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["refuse_us"] = refuse / n * 1e6;
    state.counters["song_open_us"] = open / n * 1e6;
    state.counters["big_bytes"] = static_cast<double>(std::filesystem::file_size(bigPath));
}

}  // namespace musicbench
