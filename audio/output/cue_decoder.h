#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

namespace audio {

// Sets the SDL hints decoding relies on, once per process. SDL reads hints
// from its own threads without a lock, so the engine calls this before SDL's
// audio starts; DecodeCue calls it too, for use without the engine.
void SetDecoderHints();

// Everything in `file` from its current position; nullopt if reading fails
// (a folder opened as a file, an I/O error).
std::optional<std::vector<std::uint8_t>> ReadWholeFile(std::FILE* file);

// A RIFF WAVE file in any layout SDL reads, converted to the device format
// (interleaved stereo float at kDeviceRate). nullopt for anything that is not
// a complete, readable wave file, a truncated data chunk included.
std::optional<std::vector<float>> DecodeCue(const std::vector<std::uint8_t>& bytes);

}  // namespace audio
