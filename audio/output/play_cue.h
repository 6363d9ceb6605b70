#pragma once

#include <functional>

// What the game calls to sound: its cues and the default alert. The music
// plays through the SoundOutput it is given (sound_output.h).

// Starts the wave cue `fileName` and returns at once. The name is opened
// relative to the current directory at the moment of the call and joined
// with no folder. At most one cue sounds program-wide: a new call cuts off
// the cue that is sounding. A file that is missing or cannot be read or
// decoded gives the default alert instead. Never reports anything, never
// throws. Without a sound device cues are silent.
void PlayCue(const char* fileName);

// What "the default alert" is. It is called on the thread that called
// PlayCue when the file cannot be opened, and on the audio worker thread when
// an opened file turns out not to be a playable wave file, so it must be
// safe to call from any thread. Without one, nothing sounds in those cases.
void SetDefaultAlert(std::function<void()> alert);

namespace audio {

// Loads the sound output on a thread of its own, so that the first cue finds
// it ready; the program calls it once its window is up. Without it the first
// cue or source loads it. Returns at once.
void StartLoadingOutput();

// Names the game's icon for the sound server's client libraries, which read
// it from the environment when they connect (SDL 2.26 has no hint for it):
// libpulse from PULSE_PROP_application.icon_name, PipeWire's own client from
// PIPEWIRE_PROPS. A player's own setting of either stays. Changing the
// environment is unsafe while another thread reads it, so the program calls
// this first in main, before Qt or the sound output start a thread.
void NameTheStreamInTheEnvironment();

// Closes the output and stops the worker; afterwards PlayCue does nothing and
// the alert is no longer called. Runs by itself at exit; call it earlier if
// the alert depends on objects that die before that (the QApplication).
void Shutdown();

}  // namespace audio
