// The sound output of play_cue.h as an engine in this process, for tests and
// tools that link SDL themselves; the program reaches its engine through the
// sound module instead (output_loader.cpp).
#include "audio/output/play_cue.h"

#include "audio/exit_shutdown.h"
#include "audio/output/audio_engine.h"
#include "audio/output/process_output.h"

namespace {

// Created on first use; a static object's destructor may still call PlayCue.
audio::AudioEngine& Engine()
{
    static audio::AudioEngine& engine = audio::MakeShutDownAtExit<audio::AudioEngine>();
    return engine;
}

}  // namespace

namespace audio {

SoundOutput& ProcessOutput() { return Engine(); }
void StartLoadingOutput() { }

}  // namespace audio
