#pragma once

#include "audio/output/sound_output.h"

namespace audio {

// The process's one sound output, behind the functions of play_cue.h and
// given to the music player, from the library the process links: the sound
// module's loader in the program (output_loader.cpp), an engine in the
// process for tests and tools (play_cue_in_process.cpp). Each of those also
// has its own StartLoadingOutput; play_cue.cpp forwards the rest.
SoundOutput& ProcessOutput();

}  // namespace audio
