#pragma once

// The music program's sound output: one SDL device of its own, fed from the
// program's one thread through SDL's queue, so nothing here waits on a
// callback and nothing is shared with one.

#include <SDL.h>

#include <string>

namespace audio {

class MusicOutput {
public:
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;

    MusicOutput() = default;
    ~MusicOutput();
    MusicOutput(const MusicOutput&) = delete;
    MusicOutput& operator=(const MusicOutput&) = delete;

    // Opens the device at the first call and lets it sound; false with SDL's
    // words in `error`.
    bool Start(std::string& error);
    // Drops what is queued and rests the device: silent at once.
    void Silence();
    bool Queue(const float* samples, int frames);
    // Frames queued and not yet handed to the device.
    int QueuedFrames() const;

private:
    SDL_AudioDeviceID device_ = 0;
};

// Names the stream "Brambleroute" and sends a disk driver's capture to the
// cues' file name with ".music" added, so a test hears each apart. Before
// SDL's audio starts.
void SetUpMusicStream();

}  // namespace audio
