/*
 * Passes the name through normal-priority SDL hints, so matching environment variables win.
 */
#include "audio/output/stream_name.h"

#include <SDL.h>

namespace audio {

void NameTheStream()
{
    SDL_SetHint(SDL_HINT_APP_NAME, kStreamName);
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, kStreamName);
}

}  // namespace audio
