#include "midi_player.h"

namespace audio {

std::unique_ptr<MusicDevice> MakeMidiPlayer()
{
    throw EMCIDeviceError("The music player is not built yet");
}

} // namespace audio
