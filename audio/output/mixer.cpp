#include "audio/output/mixer.h"

#include <algorithm>
#include <cmath>
#include <thread>

namespace audio {

bool Mixer::Add(SoundSource* source)
{
    std::lock_guard lock(changeMutex_);
    if (!source)
        return false;
    for (auto& slot : sources_) {
        if (slot.load() == source)
            return true;
    }
    for (auto& slot : sources_) {
        if (!slot.load()) {
            slot.store(source);
            return true;
        }
    }
    return false;
}

void Mixer::Remove(SoundSource* source)
{
    {
        std::lock_guard lock(changeMutex_);
        for (auto& slot : sources_) {
            if (slot.load() == source)
                slot.store(nullptr);
        }
    }
    // A Render that began before the slot was cleared may still be inside
    // the source; one that begins after it no longer sees it. A Render never
    // waits, so this is at most one callback long.
    const std::uint64_t seen = renders_.load();
    if (seen % 2 == 0)
        return;
    while (renders_.load() == seen)
        std::this_thread::yield();
}

bool Mixer::Render(float* out, int frames)
{
    renders_.fetch_add(1);
    const int count = frames * kDeviceChannels;
    std::fill(out, out + count, 0.0f);
    bool sounding = false;
    for (auto& slot : sources_) {
        if (SoundSource* source = slot.load())
            sounding = source->MixInto(out, frames) || sounding;
    }
    // A sample that is not a number, or infinite, would come out at full
    // scale (or as noise from the driver): it is silence instead.
    for (int i = 0; i < count; ++i)
        out[i] = std::isfinite(out[i]) ? std::clamp(out[i], -1.0f, 1.0f) : 0.0f;
    renders_.fetch_add(1);
    return sounding;
}

}  // namespace audio
