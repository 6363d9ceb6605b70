/*
 * Makes 16-bit wave files from known samples and compares them with what the audio output
 * recorded. Signal supplies the samples, WriteWave stores them and AsDeviceFloats gives the floats
 * to expect. CaptureTo only sets environment variables, so it has to run before SDL reads them.
 * Afterwards ReadCapture loads the recording, NextSound finds where it starts and MatchLength
 * measures how far it agrees.
 */
#include "tests/support/wave_fixture.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace fixture {

namespace {

// Appends the low byte first whatever the host's byte order: 0x1234 in two bytes becomes 34 12.
void PutLe(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Catches a failed open too, since writing to a failed stream leaves it failed.
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

std::string WaveBytes(const std::vector<std::int16_t>& samples, int rate, int channels)
{
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out = "RIFF";
    // The RIFF size leaves out the first 8 of the 44 header bytes, hence 36. For 100 samples
    // dataBytes is 200, this field 236 and the whole image 244 bytes.
    PutLe(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);
    PutLe(out, static_cast<std::uint32_t>(channels), 2);
    PutLe(out, static_cast<std::uint32_t>(rate), 4);
    PutLe(out, static_cast<std::uint32_t>(rate * channels * 2), 4);
    PutLe(out, static_cast<std::uint32_t>(channels * 2), 2);
    PutLe(out, 16, 2);
    out += "data";
    PutLe(out, dataBytes, 4);
    for (std::int16_t s : samples)
        PutLe(out, static_cast<std::uint16_t>(s), 2);
    return out;
}

void WriteWave(const std::string& path, const std::vector<std::int16_t>& samples, int rate, int channels)
{
    WriteBytes(path, WaveBytes(samples, rate, channels));
}

std::vector<std::int16_t> Signal(std::size_t frames, std::uint32_t seed)
{
    std::mt19937 random(seed);
    // The smallest magnitude, 300, is about 0.009 as a float, far above the default tolerance of
    // NextSound.
    std::uniform_int_distribution<int> magnitude(300, 12000);
    std::vector<std::int16_t> out(frames);
    for (std::size_t i = 0; i < frames; ++i)
        out[i] = static_cast<std::int16_t>(random() % 2 ? magnitude(random) : -magnitude(random));
    return out;
}

std::vector<float> AsDeviceFloats(const std::vector<std::int16_t>& mono)
{
    std::vector<float> out;
    out.reserve(mono.size() * 2);
    for (std::int16_t s : mono) {
        // Dividing by 32768 maps -32768 to exactly -1 and 16384 to 0.5.
        out.push_back(static_cast<float>(s) / 32768.0f);
        out.push_back(static_cast<float>(s) / 32768.0f);
    }
    return out;
}

void CaptureTo(const std::string& path)
{
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
}

std::vector<float> ReadCapture(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Bytes that don't fill a whole float at the end are dropped; a file that can't be opened
    // gives an empty vector.
    std::vector<float> out(bytes.size() / sizeof(float));
    if (!out.empty())  // an empty vector's data() may be null, which memcpy must not get
        std::memcpy(out.data(), bytes.data(), out.size() * sizeof(float));
    return out;
}

std::size_t NextSound(const std::vector<float>& capture, std::size_t from, float tolerance)
{
    while (from < capture.size() && std::fabs(capture[from]) <= tolerance)
        ++from;
    return from;
}

// Stops at the first mismatch or at the end of either vector, so a full match returns
// expected.size().
std::size_t MatchLength(const std::vector<float>& capture, std::size_t at, const std::vector<float>& expected,
                        float tolerance)
{
    std::size_t n = 0;
    while (at + n < capture.size() && n < expected.size() && std::fabs(capture[at + n] - expected[n]) <= tolerance)
        ++n;
    return n;
}

}  // namespace fixture
