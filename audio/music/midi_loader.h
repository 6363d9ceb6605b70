#pragma once

#include "audio/music/midi_synth.h"

#include <memory>
#include <string>

namespace audio {

// BRAMBLEROUTE_SOUNDFONT when set and not empty, else the system's General
// MIDI font.
std::string SoundFontPath();

// A synthesiser with the sound font loaded. Throws EMCIDeviceError with a
// text saying what is missing.
std::unique_ptr<MidiSynth> MakeMidiSynth();

}  // namespace audio
