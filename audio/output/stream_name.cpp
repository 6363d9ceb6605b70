#include "audio/output/stream_name.h"

#include <SDL.h>

#include <cstdlib>
#include <string>

namespace audio {

void NameTheStream()
{
    SDL_SetHint(SDL_HINT_APP_NAME, kStreamName);
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, kStreamName);
    // SDL 2.26 has no hint for the icon: libpulse takes it from this variable
    // when the connection is made, PipeWire's own client from the second one.
    // A player's own setting of either stays.
    setenv("PULSE_PROP_application.icon_name", kStreamIconName, 0);
    const std::string pipeWireProps = std::string("{ application.icon-name = \"") + kStreamIconName + "\" }";
    setenv("PIPEWIRE_PROPS", pipeWireProps.c_str(), 0);
}

}  // namespace audio
