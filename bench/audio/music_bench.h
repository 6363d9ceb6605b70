#pragma once

// What the two halves of music_bench share: one player, a folder for the
// files they write, the process's CPU time, and the benchmarks of the device
// at rest, which music_bench.cpp registers in its own order (the first Open
// must come first in the process).

#include "audio/music/midi_player.h"
#include "tests/support/wave_fixture.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace musicbench {

using Clock = std::chrono::steady_clock;

extern const fixture::TempDir folder;
extern const std::string songPath;
extern audio::MidiPlayer player;

double Seconds(Clock::duration d);
// The CPU time this process has used, in seconds.
double CpuSeconds();
// The process's share of one core over three seconds, after one to settle.
double RestingShare();

// Makes the folder the current one (the caller keeps the old one with a
// fixture::KeepCurrentDir), writes the cue "Clk.wav" there, and a short piece,
// whose path it returns.
std::string CueAndShortPieceInFolder();

void BM_RestPausedVsClosed(benchmark::State& state);
void BM_FirstSoundPausedVsReopened(benchmark::State& state);
// In music_file_bench.cpp.
void BM_RenderingACostlyPieceVsASong(benchmark::State& state);
void BM_RefusingABigFileVsOpeningASong(benchmark::State& state);

}  // namespace musicbench
