/*
 * Runs a borrowed callback, if one is set, on the thread calling Probe.
 */
#include "audio/output/output_probe.h"

#include <atomic>

namespace audio {

namespace {

std::atomic<const OutputProbe*> probe{nullptr};

}  // namespace

void SetOutputProbe(const OutputProbe* chosen) { probe.store(chosen); }

void Probe(OutputStep step)
{
    // One load, so the pointer tested is the pointer called.
    if (const OutputProbe* set = probe.load())
        (*set)(step);
}

}  // namespace audio
