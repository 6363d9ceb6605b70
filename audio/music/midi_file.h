#pragma once

#include <string>
#include <vector>

namespace audio {

// The whole file, read only if it is a regular file (never a pipe or a
// device, which could block). Throws EMCIDeviceError.
std::vector<unsigned char> ReadPiece(const std::string& fileName);

// A made-up piece the size of a song, with what every piece uses (a tempo,
// a program, a controller, notes).
std::vector<unsigned char> SongSizedPiece();

}  // namespace audio
