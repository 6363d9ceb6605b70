#include "audio/output/cue_decoder.h"
#include "audio/output/sound_source.h"
#include "tests/support/wave_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

TEST(DecodeCue, MonoAtDeviceRateBecomesTheSameSamplesOnBothChannels)
{
    const auto signal = fixture::Signal(3000, 1);
    const auto decoded = audio::DecodeCue(Bytes(fixture::WaveBytes(signal, audio::kDeviceRate, 1)));
    ASSERT_TRUE(decoded);
    const auto expected = fixture::AsDeviceFloats(signal);
    ASSERT_EQ(decoded->size(), expected.size());
    EXPECT_EQ(fixture::MatchLength(*decoded, 0, expected), expected.size());
}

TEST(DecodeCue, OtherRatesAndLayoutsAreConvertedToTheDeviceFormat)
{
    struct Case {
        int rate;
        int channels;
    };
    for (const Case c : {Case{22050, 2}, Case{48000, 1}, Case{8000, 2}}) {
        SCOPED_TRACE(std::to_string(c.rate) + " Hz, " + std::to_string(c.channels) + " ch");
        const std::size_t frames = static_cast<std::size_t>(c.rate) / 4;  // a quarter second
        const auto decoded = audio::DecodeCue(
            Bytes(fixture::WaveBytes(fixture::Signal(frames * c.channels, 2), c.rate, c.channels)));
        ASSERT_TRUE(decoded);
        const double seconds = static_cast<double>(decoded->size()) / audio::kDeviceChannels / audio::kDeviceRate;
        EXPECT_NEAR(seconds, 0.25, 0.001);
        // The end of the cue is there, not padding: the last 5 ms sound.
        const std::size_t tail = audio::kDeviceRate / 200 * audio::kDeviceChannels;
        float loudest = 0.0f;
        for (std::size_t i = decoded->size() - tail; i < decoded->size(); ++i)
            loudest = std::max(loudest, std::fabs((*decoded)[i]));
        EXPECT_GT(loudest, 0.005f);
    }
}

// The converted cue keeps the whole length of the source: a part of a frame
// left over at the device rate counts as a frame, so the last sound is not cut.
TEST(DecodeCue, LengthRoundsUpToWholeDeviceFrames)
{
    const struct {
        int rate;
        int channels;
        std::size_t frames;
        std::size_t deviceFrames;
    } cases[] = {
        {48000, 1, 12000, 11025},  // whole frames: a quarter second
        {22050, 2, 5000, 10000},
        {48000, 1, 1001, 920},  // 919.66875 frames at the device rate
        {48000, 2, 1000, 919},  // 918.75
        {8000, 1, 1001, 5519},  // 5518.0125
        {22050, 1, 1001, 2002},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.frames) + " frames at " + std::to_string(c.rate) + " Hz, "
                     + std::to_string(c.channels) + " ch");
        const auto decoded = audio::DecodeCue(
            Bytes(fixture::WaveBytes(fixture::Signal(c.frames * c.channels, 4), c.rate, c.channels)));
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->size(), c.deviceFrames * audio::kDeviceChannels);
    }
}

TEST(DecodeCue, RefusesWhatIsNotACompleteWaveFile)
{
    const std::string good = fixture::WaveBytes(fixture::Signal(4410, 3), audio::kDeviceRate, 1);
    std::string badFormat = good;
    badFormat[20] = 99;  // an unknown encoding tag
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty", ""},
        {"text", "this is not a sound at all, just some words"},
        {"header only", good.substr(0, 44)},
        {"data chunk cut short", good.substr(0, good.size() / 2)},
        {"cut inside the format chunk", good.substr(0, 30)},
        {"unknown encoding", badFormat},
        {"riff of something else", "RIFF\x04\0\0\0AVI "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(audio::DecodeCue(Bytes(c.bytes)));
    }
}

TEST(ReadWholeFile, ReadsEverythingAndFailsOnAFolder)
{
    fixture::TempDir dir;
    const std::string content(40000, 'x');  // more than one read chunk
    fixture::WriteBytes(dir.File("f"), content);
    std::FILE* file = std::fopen(dir.File("f").c_str(), "rb");
    ASSERT_TRUE(file);
    const auto bytes = audio::ReadWholeFile(file);
    std::fclose(file);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), content.size());

    // Opening a folder for reading succeeds on Linux; reading it must not.
    std::FILE* folder = std::fopen(dir.Path().c_str(), "rb");
    ASSERT_TRUE(folder);
    EXPECT_FALSE(audio::ReadWholeFile(folder));
    std::fclose(folder);
}

}  // namespace
