#pragma once

#include "sound_source.h"

#include <vector>

namespace audio {

// Sums its sources into one buffer. Not thread-safe by itself: the owner
// changes the list only while the audio device is locked.
class Mixer {
public:
    void Add(SoundSource* source);
    void Remove(SoundSource* source);
    bool Empty() const { return sources_.empty(); }

    // Fills `out` (frames * kDeviceChannels floats) with the clipped sum of
    // all sources, silence where that sum is not finite; returns whether any
    // of them had something to play.
    bool Render(float* out, int frames);

private:
    std::vector<SoundSource*> sources_;
};

}  // namespace audio
