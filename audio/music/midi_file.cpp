#include "audio/music/midi_file.h"

#include "audio/music/midi_structure.h"
#include "audio/music/music_device.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace audio {

namespace {

// FluidSynth's own words for a file it cannot open.
constexpr ErrorId kCannotOpen = ErrorId::MidiCannotOpen;
constexpr ErrorId kTooBig = ErrorId::MidiTooBig;

}  // namespace

// Only a regular file is read: a named pipe or a device would block the
// caller (the GUI thread) until someone writes to it, or for good. The file
// is opened without blocking and checked again, in case it was swapped.
std::vector<unsigned char> ReadPiece(const std::string& fileName)
{
    struct stat named { };
    if (::stat(fileName.c_str(), &named) != 0 || !S_ISREG(named.st_mode))
        throw EMCIDeviceError(kCannotOpen);
    if (static_cast<std::uintmax_t>(named.st_size) > kLargestPiece)
        throw EMCIDeviceError(kTooBig);
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw EMCIDeviceError(kCannotOpen);
    struct stat opened { };
    std::vector<unsigned char> bytes;
    bool read = ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode);
    if (read && static_cast<std::uintmax_t>(opened.st_size) > kLargestPiece) {
        ::close(fd);
        throw EMCIDeviceError(kTooBig);
    }
    try {
        // Straight into the vector: one byte more than its size shows the end.
        std::size_t got = 0;
        if (read)
            bytes.resize(static_cast<std::size_t>(opened.st_size) + 1);
        // A file that grows while it is read is read no further than the limit.
        while (read) {
            if (got == bytes.size()) {
                if (got > kLargestPiece)
                    break;
                bytes.resize(std::min<std::size_t>(2 * got, kLargestPiece + 1));
            }
            const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
            if (n > 0)
                got += static_cast<std::size_t>(n);
            else if (n == 0)
                break;
            else if (errno != EINTR)
                read = false;
        }
        bytes.resize(got);
    } catch (...) {
        ::close(fd);
        throw;
    }
    ::close(fd);
    if (!read)
        throw EMCIDeviceError(kCannotOpen);
    if (bytes.size() > kLargestPiece)
        throw EMCIDeviceError(kTooBig);
    if (const std::optional<ErrorId> fault = MidiStructureFault(bytes.data(), bytes.size()))
        throw EMCIDeviceError(*fault);
    return bytes;
}

std::vector<unsigned char> SongSizedPiece()
{
    std::vector<unsigned char> track{0, 0xff, 0x51, 3, 7, 0xa1, 0x20, 0, 0xc0, 0, 0, 0xb0, 7, 100};
    for (int i = 0; i < 2500; ++i) {
        const auto key = static_cast<unsigned char>(48 + i % 24);
        track.insert(track.end(), {0, 0x90, key, 90, 24, 0x80, key, 0});
    }
    track.insert(track.end(), {0, 0xff, 0x2f, 0});
    std::vector<unsigned char> file{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96, 'M', 'T', 'r', 'k'};
    for (int shift = 24; shift >= 0; shift -= 8)
        file.push_back(static_cast<unsigned char>(track.size() >> shift));
    file.insert(file.end(), track.begin(), track.end());
    return file;
}

}  // namespace audio
