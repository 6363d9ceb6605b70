// The cue files the build synthesises.

#include "audio/output/cue_decoder.h"
#include "tests/support/wave_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

const char* const kCues[] = {"Clk.wav", "Badclk.wav", "GameOvr.wav", "about.wav"};

// A file that cannot be opened gives an empty string, which the size check in the first test then
// catches.
std::string Slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads a little-endian number by starting at its highest byte: 0x44 0xAC gives 0xAC44, which is
// 44100. The unsigned cast keeps bytes above 0x7F from being sign-extended into the upper bits.
std::uint32_t Le(const std::string& b, std::size_t at, int bytes)
{
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
    return v;
}

TEST(GeneratedCues, ArePlainShortPcmWavesThatStartAndEndQuietly)
{
    for (const char* name : kCues) {
        SCOPED_TRACE(name);
        const std::string bytes = Slurp(std::string(BRAMBLEROUTE_DATA_DIR) + "/" + name);
        // Stops here on a short file, because the reads below use fixed offsets within a 44-byte
        // header.
        ASSERT_GT(bytes.size(), 44u);
        EXPECT_EQ(bytes.substr(0, 4), "RIFF");
        EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
        // The RIFF size leaves out the tag and the size field itself, 8 bytes together.
        EXPECT_EQ(Le(bytes, 4, 4), bytes.size() - 8);
        EXPECT_EQ(Le(bytes, 20, 2), 1u);  // PCM
        EXPECT_EQ(Le(bytes, 34, 2), 16u);  // bits
        const std::uint32_t rate = Le(bytes, 24, 4);
        const std::uint32_t frameBytes = Le(bytes, 32, 2);
        const std::uint32_t dataBytes = Le(bytes, 40, 4);
        // The samples must fill the rest of the file, so no chunk may follow them.
        ASSERT_EQ(dataBytes, bytes.size() - 44);
        // Bytes over bytes per frame give frames: 8820 bytes at 2 per frame are 4410 frames, a
        // tenth of a second at 44100.
        EXPECT_LT(dataBytes / frameBytes, rate) << "a second or longer";

        int peak = 0;
        // The cast restores the sign: 0xFFFF is read as 65535 and becomes -1.
        for (std::size_t at = 44; at < bytes.size(); at += 2)
            peak = std::max(peak, std::abs(static_cast<std::int16_t>(Le(bytes, at, 2))));
        EXPECT_GT(peak, 8000) << "too quiet";
        EXPECT_LT(peak, 32767) << "clipped";
        // No click: the first and last milliseconds rise from and fall to zero.
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_LT(std::abs(static_cast<std::int16_t>(Le(bytes, 44 + 2 * i, 2))), 800);
            EXPECT_LT(std::abs(static_cast<std::int16_t>(Le(bytes, bytes.size() - 2 - 2 * i, 2))), 800);
        }
        EXPECT_TRUE(audio::DecodeCue({bytes.begin(), bytes.end()}));
    }
}

TEST(GeneratedCues, TheGeneratorWritesTheSameBytesEveryTime)
{
    fixture::TempDir dir;
    const std::string command = std::string(MAKE_CUES) + " " + dir.Path().string();
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (const char* name : kCues) {
        SCOPED_TRACE(name);
        // Compared byte for byte, so anything that varies between runs, such as a time stamp,
        // would fail here.
        EXPECT_EQ(Slurp(dir.File(name)), Slurp(std::string(BRAMBLEROUTE_DATA_DIR) + "/" + name));
    }
}

TEST(GeneratedCues, TheGeneratorFailsOnAFolderItCannotWrite)
{
    const std::string command = std::string(MAKE_CUES) + " /nonexistent/folder 2>/dev/null";
    EXPECT_NE(std::system(command.c_str()), 0);
}

}  // namespace
