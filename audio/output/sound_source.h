#pragma once

namespace audio {

// The one format every source renders in: the device is opened with exactly
// this, so sources never convert per callback.
inline constexpr int kDeviceRate = 44100;
inline constexpr int kDeviceChannels = 2;  // interleaved left, right
inline constexpr int kDeviceFrames = 1024;  // frames per callback

// Something that sounds through the shared output: the cue player, the MIDI
// player.
class SoundSource {
public:
    virtual ~SoundSource() = default;

    // Runs on the audio thread with the device locked, so it must not block
    // or wait on the GUI thread. Adds `frames` frames of interleaved stereo
    // float to `out`, which already holds what other sources rendered.
    // Returns false when the source had nothing to play; once every source
    // says so the output is paused until SoundOutput::WakeOutput is called.
    virtual bool MixInto(float* out, int frames) = 0;
};

}  // namespace audio
