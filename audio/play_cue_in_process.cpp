// The functions of play_cue.h on an engine in this process, for tests and
// tools that link SDL themselves; the program reaches its engine through the
// sound module instead (play_cue.cpp).
#include "play_cue.h"

#include "audio_engine.h"
#include "exit_shutdown.h"

namespace {

// Created on first use; a static object's destructor may still call PlayCue.
audio::AudioEngine& Engine()
{
    static audio::AudioEngine& engine = audio::MakeShutDownAtExit<audio::AudioEngine>();
    return engine;
}

}  // namespace

void PlayCue(const char* fileName)
{
    try {
        Engine().PlayCue(fileName);
    } catch (...) {
        // Fire and forget: the caller must never hear of a failure.
    }
}

void SetDefaultAlert(std::function<void()> alert) { Engine().SetDefaultAlert(std::move(alert)); }

namespace audio {

void AddSource(SoundSource* source) { Engine().AddSource(source); }
void RemoveSource(SoundSource* source) { Engine().RemoveSource(source); }
void WakeOutput() { Engine().WakeOutput(); }
bool OutputAvailable() { return Engine().OutputAvailable(); }
void Shutdown() { Engine().Shutdown(); }
void StartLoadingOutput() { }

}  // namespace audio
