#pragma once

#include "audio/output/sound_source.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace audio {

using CueSamples = std::shared_ptr<const std::vector<float>>;

// Plays one decoded cue once from its start. Each request for a cue takes a
// new ticket from `latest`; a cue whose ticket is no longer the latest falls
// silent at the next callback, which is how a newer request (even one still
// being decoded, or one for a missing file) cuts it off without a lock.
class CueSource : public SoundSource {
public:
    explicit CueSource(const std::atomic<std::uint64_t>& latest) : latest_(latest) { }

    // Call with the device locked. Returns the samples it replaced so the
    // caller can free them outside the lock.
    CueSamples Start(CueSamples samples, std::uint64_t ticket);

    bool MixInto(float* out, int frames) override;

private:
    const std::atomic<std::uint64_t>& latest_;
    CueSamples samples_;
    std::size_t position_ = 0;
    std::uint64_t ticket_ = 0;
};

}  // namespace audio
