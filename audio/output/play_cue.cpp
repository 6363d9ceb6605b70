// The functions of play_cue.h that go the same way to whichever sound output
// the process has (process_output.h).
#include "audio/output/play_cue.h"

#include "audio/output/process_output.h"
#include "audio/output/stream_name.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

void PlayCue(const char* fileName)
{
    try {
        audio::SoundOutput& output = audio::ProcessOutput();
        // Opened here and now: the current folder at the moment of the call
        // counts. The output takes the file at once, whatever follows.
        output.PlayOpenedCue(fileName ? std::fopen(fileName, "rb") : nullptr);
    } catch (...) {
        // Fire and forget: the caller must never hear of a failure.
    }
}

void SetDefaultAlert(std::function<void()> alert) { audio::ProcessOutput().SetDefaultAlert(std::move(alert)); }

namespace audio {

void Shutdown() { ProcessOutput().Shutdown(); }

void NameTheStreamInTheEnvironment()
{
    setenv("PULSE_PROP_application.icon_name", kStreamIconName, 0);
    const std::string pipeWireProps = std::string("{ application.icon-name = \"") + kStreamIconName + "\" }";
    setenv("PIPEWIRE_PROPS", pipeWireProps.c_str(), 0);
}

}  // namespace audio
