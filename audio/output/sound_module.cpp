// The sound module: the SDL output behind the SoundOutput interface. The
// program loads it after its window is up, so SDL and the libraries it
// brings cost the start nothing.
#include "audio/exit_shutdown.h"
#include "audio/output/audio_engine.h"
#include "audio/output/sound_output.h"

extern "C" __attribute__((visibility("default"))) audio::SoundOutput* brambleroute_sound_output(int version)
{
    if (version != audio::kSoundOutputVersion)
        return nullptr;
    try {
        // Kept to the end for the same reason as the program's own cue player;
        // the module is never unloaded, so the exit handler stays valid.
        static audio::AudioEngine& engine = audio::MakeShutDownAtExit<audio::AudioEngine>();
        return &engine;
    } catch (...) {
        return nullptr;
    }
}
