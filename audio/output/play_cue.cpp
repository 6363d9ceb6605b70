// The functions of play_cue.h that go the same way to whichever sound output
// the process has (process_output.h).
#include "audio/output/play_cue.h"

#include "audio/output/process_output.h"

#include <utility>

void SetDefaultAlert(std::function<void()> alert) { audio::ProcessOutput().SetDefaultAlert(std::move(alert)); }

namespace audio {

void Shutdown() { ProcessOutput().Shutdown(); }

}  // namespace audio
