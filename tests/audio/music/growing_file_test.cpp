// A file that grows while it is read: the program stands in for the C
// library's stat and fstat, so the file reads as small when it is looked at
// and is big by the time it is read, as one being written meanwhile is.

#include "audio/music/midi_file.h"
#include "audio/music/music_device.h"
#include "tests/support/midi_fixture.h"
#include "tests/support/wave_fixture.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <string>

namespace {

bool smallAtFirst = false;
constexpr off_t kLooksLike = 1024;

}  // namespace

extern "C" int stat(const char* path, struct stat* out)
{
    using Real = int (*)(const char*, struct stat*);
    static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "stat"));
    const int result = real(path, out);
    if (result == 0 && smallAtFirst)
        out->st_size = kLooksLike;
    return result;
}

extern "C" int fstat(int fd, struct stat* out)
{
    using Real = int (*)(int, struct stat*);
    static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "fstat"));
    const int result = real(fd, out);
    if (result == 0 && smallAtFirst)
        out->st_size = kLooksLike;
    return result;
}

namespace {

TEST(MidiFile, AFileThatGrowsPast16MBWhileItIsReadIsRefusedAsTooBig)
{
    fixture::TempDir dir;
    std::string big = fixture::NotesPiece(2).bytes;
    big.resize((16u << 20) + 1, '\0');
    fixture::WriteBytes(dir.File("growing.mid"), big);
    std::string refused;
    smallAtFirst = true;
    try {
        audio::ReadPiece(dir.File("growing.mid"));
    } catch (const audio::EMCIDeviceError& error) {
        refused = error.what();
    }
    smallAtFirst = false;
    EXPECT_EQ(refused, "The MIDI file is too big: more than 16 MB");

    // Just at the limit it is read whole.
    big.resize(16u << 20);
    fixture::WriteBytes(dir.File("growing.mid"), big);
    smallAtFirst = true;
    const std::vector<unsigned char> read = audio::ReadPiece(dir.File("growing.mid"));
    smallAtFirst = false;
    EXPECT_EQ(read.size(), big.size());
}

}  // namespace
