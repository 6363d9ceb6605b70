#pragma once

#include "audio/output/sound_source.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>

namespace audio {

// Sums its sources into one buffer. Render runs on the audio thread and
// takes no lock and allocates nothing: the list is a fixed set of slots, so a
// thread that adds or removes a source never holds anything the audio thread
// waits for.
class Mixer {
public:
    static constexpr int kMaxSources = 4;

    // False when every slot is taken.
    bool Add(SoundSource* source);
    // Returns once no Render still uses `source`.
    void Remove(SoundSource* source);

    // Fills `out` (frames * kDeviceChannels floats) with the clipped sum of
    // all sources, silence where that sum is not finite; returns whether any
    // of them had something to play.
    bool Render(float* out, int frames);

private:
    std::mutex changeMutex_;  // one Add or Remove at a time; never taken by Render
    std::array<std::atomic<SoundSource*>, kMaxSources> sources_{};
    std::atomic<std::uint64_t> renders_{0};  // odd while a Render runs
};

}  // namespace audio
