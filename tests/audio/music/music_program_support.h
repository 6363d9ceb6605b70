#pragma once

// The music program run as the game runs it: requests on its input, notices
// read from its output, and what it played read from SDL's disk driver.

#include "tests/support/midi_fixture.h"
#include "tests/support/wave_fixture.h"

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace fixture {

inline constexpr int kMusicRate = 44100;

class MusicProgram {
public:
    // Started at once, with `environment` ("NAME=value") on top of the test's.
    explicit MusicProgram(const std::vector<std::string>& environment = {});
    ~MusicProgram();
    MusicProgram(const MusicProgram&) = delete;
    MusicProgram& operator=(const MusicProgram&) = delete;

    void Send(const std::string& line);
    void CloseInput();
    // The next notice, without its line feed; "" when none came within
    // `limit` or the program ended.
    std::string Next(std::chrono::milliseconds limit = std::chrono::seconds(20));
    // Notices up to the first that starts with `word`, which it returns;
    // "" when none came within the limit (the others are skipped).
    std::string WaitFor(const std::string& word, std::chrono::milliseconds limit = std::chrono::seconds(20));
    // The exit status, waiting for it up to `limit`; -1 when it did not end.
    int Exit(std::chrono::milliseconds limit = std::chrono::seconds(10));
    pid_t Pid() const { return pid_; }

    std::string Write(const std::string& name, const std::string& bytes);
    // What the program has played so far (interleaved stereo).
    std::vector<float> Capture() const;
    // The capture once it holds `frames` frames (the device writes silence
    // when there is no music), ten seconds at the most.
    std::vector<float> CaptureOf(std::size_t frames) const;

    TempDir dir;
    std::string capturePath = dir.File("capture.raw");

private:
    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    std::string pending_;
    int status_ = -1;
};

// An error notice as "error " and its English text; any other as it came.
std::string InEnglish(const std::string& notice);
// The number after a notice's word ("tick 120" gives 120); -1 when none.
long long NumberIn(const std::string& notice);
// The first frame at or after `from` that is not silent.
std::size_t FirstSoundFrame(const std::vector<float>& capture, std::size_t from = 0);
// The loudest sample, in dB below full scale.
double PeakDb(const std::vector<float>& samples);

}  // namespace fixture
