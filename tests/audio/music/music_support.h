#pragma once

// What the music tests share: a player on the real module and sound output,
// its files in a temp folder, and waits measured in rendered music.

#include "audio/music/midi_player.h"
#include "audio/output/process_output.h"
#include "tests/support/midi_fixture.h"
#include "tests/support/wave_fixture.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace fixture {

inline constexpr double kFramesPerSecond = 44100.0;

// A player's position read in one piece: its tick and the frames rendered.
struct Position {
    int tick;
    std::uint64_t frames;
};

class MusicTest : public ::testing::Test {
protected:
    MusicTest();
    ~MusicTest() override;

    std::string Write(const std::string& name, const std::string& bytes);
    Position Where() const;
    // Waits until the player has rendered `frames` frames since its Open.
    bool WaitForFrames(std::uint64_t frames) const;
    // Waits, ten seconds at the most, for `done`.
    static bool WaitUntil(const std::function<bool()>& done);
    // Closes the sound output and returns everything it received.
    std::vector<float> Capture();
    // The text of the error that Open raised, or "" when it opened. An Open
    // that does not return in ten seconds (a file the reader loops on) ends
    // the test program with a failure.
    std::string OpenError(const std::string& path);

    TempDir dir;
    std::string capturePath = dir.File("capture.raw");
    audio::MidiPlayer player{audio::ProcessOutput()};
};

// What the same piece gives rendered apart from any output: the first
// `frames` frames from its start.
std::vector<float> RenderAlone(const std::string& bytes, std::uint64_t frames);

// What a capture holds of a runaway synthesiser: the first sample that is
// not finite (the size when all are) and how many are at full scale.
struct Runaway {
    std::size_t firstNotFinite;
    std::size_t fullScale;
};
Runaway RunawayIn(const std::vector<float>& capture);

}  // namespace fixture
