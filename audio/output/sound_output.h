#pragma once

#include "audio/output/sound_source.h"

#include <cstdio>
#include <functional>

namespace audio {

// What the sound module offers the program: the cue player and the shared
// output on SDL, one instance per process. The program and the module are
// built together, so a plain C++ interface serves; the module is loaded as
// module_loader.h describes, so a stale one is refused.
class SoundOutput {
public:
    // Takes `opened` (the cue file, already opened by the caller; null when
    // it could not be). See PlayCue in play_cue.h for the rest.
    virtual void PlayOpenedCue(std::FILE* opened) = 0;
    virtual void SetDefaultAlert(std::function<void()> alert) = 0;
    virtual void AddSource(SoundSource* source) = 0;
    virtual void RemoveSource(SoundSource* source) = 0;
    virtual void WakeOutput() = 0;
    virtual bool OutputAvailable() = 0;
    virtual void Shutdown() = 0;

protected:
    ~SoundOutput() = default;
};

// Bumped whenever SoundOutput changes.
inline constexpr int kSoundOutputVersion = 2;
inline constexpr char kSoundOutputEntry[] = "brambleroute_sound_output";
// The module's file name, looked for next to the program.
inline constexpr char kSoundModuleName[] = "brambleroute_sound.so";

}  // namespace audio

// The module's one entry point: its one output, or null when `version` is not its own.
extern "C" audio::SoundOutput* brambleroute_sound_output(int version);
