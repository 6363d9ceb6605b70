#pragma once

// FluidSynth reports everything, parse errors included, only through its log.
// The game prints nothing, so the music module takes every level over and
// keeps the errors for whoever on the thread is collecting them.

#include <string>

namespace audio {

// Points FluidSynth's log here; once per process, before FluidSynth is used.
void TakeOverFluidLog();

// While it lives, the first error FluidSynth logs on this thread goes into
// `into` (emptied first). Collectors nest: the newest of a thread takes it.
class CollectErrors {
public:
    explicit CollectErrors(std::string& into);
    ~CollectErrors();
    CollectErrors(const CollectErrors&) = delete;
    CollectErrors& operator=(const CollectErrors&) = delete;
};

}  // namespace audio
