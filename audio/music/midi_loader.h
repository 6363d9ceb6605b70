#pragma once

#include "audio/music/midi_synth.h"

#include <memory>
#include <string>

namespace audio {

// The music module is looked for next to the running program, so a moved or
// staged install finds its own. Tests, whose programs live elsewhere, name it
// here; an empty path goes back to the default.
void SetMidiModulePath(std::string path);
std::string MidiModulePath();

// BRAMBLEROUTE_SOUNDFONT when set and not empty, else the system's General
// MIDI font.
std::string SoundFontPath();

// Loads the module on first use and makes a synthesiser with the sound font
// loaded. Throws EMCIDeviceError with a text saying what is missing.
std::unique_ptr<MidiSynth> MakeMidiSynth();

}  // namespace audio
