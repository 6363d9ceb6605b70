#include "mixer.h"

#include <algorithm>
#include <cmath>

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
    for (SoundSource* source : sources_)
        sounding = source->MixInto(out, frames) || sounding;
    // A sample that is not a number, or infinite, would come out at full
    // scale (or as noise from the driver): it is silence instead.
    for (int i = 0; i < count; ++i)
        out[i] = std::isfinite(out[i]) ? std::clamp(out[i], -1.0f, 1.0f) : 0.0f;
    return sounding;
}

}  // namespace audio
