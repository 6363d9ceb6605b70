/*
 * Sources add their samples onto a zeroed buffer in list order, and only the finished sum is
 * clamped, so 0.8 + 0.7 - 0.6 still gives 0.9.
 */
#include "mixer.h"

#include <algorithm>

namespace audio {

void Mixer::Add(SoundSource* source)
{
    if (source && std::find(sources_.begin(), sources_.end(), source) == sources_.end())
        sources_.push_back(source);
}

void Mixer::Remove(SoundSource* source)
{
    sources_.erase(std::remove(sources_.begin(), sources_.end(), source), sources_.end());
}

bool Mixer::Render(float* out, int frames)
{
    const int count = frames * kDeviceChannels;
    std::fill(out, out + count, 0.0f);
    bool sounding = false;
    // MixInto stands before the ||, so a source is mixed even after an earlier one sounded.
    for (SoundSource* source : sources_)
        sounding = source->MixInto(out, frames) || sounding;
    for (int i = 0; i < count; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
    return sounding;
}

}  // namespace audio
