#pragma once

// The one seam of the sound output: points where a test may hold its
// threads. The program never sets it; there each point costs the load of a
// null pointer.

#include <functional>

namespace audio {

enum class OutputStep {
    Opening,  // the engine's worker, no lock held, just before SDL opens the device
    Opened,  // the same, once the try to open it is counted
    CueQueued  // a cue's thread, no lock held, once its cue was kept for a module still loading
};

using OutputProbe = std::function<void(OutputStep)>;

// Set by a test before the output's first request, cleared once the output
// is gone; `probe` must live as long as it is set.
void SetOutputProbe(const OutputProbe* probe);
// Runs the probe, if any, at `step`.
void Probe(OutputStep step);

}  // namespace audio
