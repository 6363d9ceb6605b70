#pragma once

#include "errors/game_error.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace audio {

// No piece of music comes near this; a bigger file is refused before a byte
// of it is read.
inline constexpr std::uintmax_t kLargestPiece = 16u << 20;

// Walks a MIDI file image the way FluidSynth 2.3's reader does and returns
// why it must not be handed to it: a chunk it would loop on or read past the
// end of, a track count it misreads, or a position that would overflow or
// never move. Returns nothing when FluidSynth may read it, which includes the
// files its reader refuses in its own words.
std::optional<ErrorId> MidiStructureFault(const unsigned char* bytes, std::size_t size);

}  // namespace audio
