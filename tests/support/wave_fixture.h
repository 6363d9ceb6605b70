#pragma once

// Small helpers shared by the audio tests: wave files written on the spot,
// captures of the disk audio driver and the comparison of the two.

#include "tests/support/temp_dir.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace fixture {

// Restores the current directory when it goes out of scope.
class KeepCurrentDir {
public:
    KeepCurrentDir() : saved_(std::filesystem::current_path()) { }
    ~KeepCurrentDir() { std::filesystem::current_path(saved_); }

private:
    std::filesystem::path saved_;
};

void WriteBytes(const std::string& path, const std::string& bytes);
// A 16-bit PCM RIFF WAVE file image.
std::string WaveBytes(const std::vector<std::int16_t>& samples, int rate, int channels);
void WriteWave(const std::string& path, const std::vector<std::int16_t>& samples, int rate, int channels);

// Noise-like mono samples that are never near zero, so a capture can be
// aligned and compared sample by sample without ambiguity.
std::vector<std::int16_t> Signal(std::size_t frames, std::uint32_t seed);

// What the output must carry for a 44.1 kHz mono 16-bit cue: each sample as
// float in [-1, 1), on both channels. Worked out by hand, not through SDL.
std::vector<float> AsDeviceFloats(const std::vector<std::int16_t>& mono);

// Points SDL's disk driver at a capture file. Call before the engine opens.
void CaptureTo(const std::string& path);
std::vector<float> ReadCapture(const std::string& path);

// Index of the first sample at or after `from` that is not silent, or size.
std::size_t NextSound(const std::vector<float>& capture, std::size_t from, float tolerance = 1e-6f);
// How many samples from `at` on match `expected` from its start.
std::size_t MatchLength(const std::vector<float>& capture, std::size_t at, const std::vector<float>& expected,
                        float tolerance = 1e-5f);

}  // namespace fixture
