// The functions of play_cue.h as the program has them: forwarded to the sound
// module, which is loaded after the window is up (output_loader.h).
#include "play_cue.h"

#include "output_loader.h"

void PlayCue(const char* fileName)
{
    try {
        audio::ProgramOutput().PlayCue(fileName);
    } catch (...) {
        // Fire and forget: the caller must never hear of a failure.
    }
}

void SetDefaultAlert(std::function<void()> alert) { audio::ProgramOutput().SetDefaultAlert(std::move(alert)); }

namespace audio {

void AddSource(SoundSource* source) { ProgramOutput().AddSource(source); }
void RemoveSource(SoundSource* source) { ProgramOutput().RemoveSource(source); }
void WakeOutput() { ProgramOutput().WakeOutput(); }
bool OutputAvailable() { return ProgramOutput().OutputAvailable(); }
void StartLoadingOutput() { ProgramOutput().StartLoading(); }
void Shutdown() { ProgramOutput().Shutdown(); }

}  // namespace audio
