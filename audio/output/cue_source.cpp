/*
 * Mixes one cue into the output from a cursor that Start rewinds and MixInto advances.
 */
#include "audio/output/cue_source.h"

#include <algorithm>
#include <utility>

namespace audio {

CueSamples CueSource::Start(CueSamples samples, std::uint64_t ticket)
{
    position_ = 0;
    ticket_ = ticket;
    return std::exchange(samples_, std::move(samples));
}

bool CueSource::MixInto(float* out, int frames)
{
    if (!samples_ || ticket_ != latest_.load(std::memory_order_acquire))
        return false;
    const std::vector<float>& samples = *samples_;
    const std::size_t wanted = static_cast<std::size_t>(frames) * kDeviceChannels;
    // position_ never passes size(), so this cannot wrap; with 100 floats left and 512 wanted, 100
    // are added and the next call returns false.
    const std::size_t count = std::min(wanted, samples.size() - position_);
    for (std::size_t i = 0; i < count; ++i)
        out[i] += samples[position_ + i];
    position_ += count;
    return count > 0;
}

}  // namespace audio
