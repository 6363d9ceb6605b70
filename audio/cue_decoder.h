#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

namespace audio {

// Everything in `file` from its current position; nullopt if reading fails
// (a folder opened as a file, an I/O error).
std::optional<std::vector<std::uint8_t>> ReadWholeFile(std::FILE* file);

// A RIFF WAVE file in any layout SDL reads, converted to the device format
// (interleaved stereo float at kDeviceRate). nullopt for anything that is not
// a complete, readable wave file, a truncated data chunk included.
std::optional<std::vector<float>> DecodeCue(const std::vector<std::uint8_t>& bytes);

} // namespace audio
