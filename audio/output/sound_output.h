#pragma once

#include "audio/output/sound_source.h"

#include <cstdio>
#include <functional>

namespace audio {

// What the sound module offers the program: the cue player and the shared
// output on SDL, one instance per process (ProcessOutput()), and what the
// music player is given to play through. The program and the module are
// built together, so a plain C++ interface serves; the module is loaded as
// module_loader.h describes, so a stale one is refused.
class SoundOutput {
public:
    // Takes `opened` (the cue file, already opened by the caller; null when
    // it could not be). See PlayCue in play_cue.h for the rest.
    virtual void PlayOpenedCue(std::FILE* opened) = 0;
    virtual void SetDefaultAlert(std::function<void()> alert) = 0;
    // Further sources mixed into the same output as the cues (the music). A
    // cue starting or ending never pauses or restarts them. AddSource opens
    // the output if needed; RemoveSource returns once the audio thread has
    // let go of the source, so call it before the source is destroyed.
    virtual void AddSource(SoundSource* source) = 0;
    virtual void RemoveSource(SoundSource* source) = 0;
    // Call after a source that went quiet (MixInto returned false) has
    // something to play again: the output pauses while every source is quiet.
    virtual void WakeOutput() = 0;
    // Opens the output if needed and waits until that has been tried; returns
    // whether there is a sound device to play on.
    virtual bool OutputAvailable() = 0;
    // Closes the output and stops its worker; later calls do nothing.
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
