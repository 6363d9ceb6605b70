#pragma once

// FluidSynth reports everything, parse errors included, only through its log.
// The music program prints nothing of it, so it takes every level over and
// keeps the errors for whoever is collecting them.

#include <string>

namespace audio {

// Points FluidSynth's log here; once, before FluidSynth is used.
void TakeOverFluidLog();

// While it lives, the first error FluidSynth logs goes into `into` (emptied
// first). Collectors nest: the newest takes it.
class CollectErrors {
public:
    explicit CollectErrors(std::string& into);
    ~CollectErrors();
    CollectErrors(const CollectErrors&) = delete;
    CollectErrors& operator=(const CollectErrors&) = delete;

private:
    std::string* into_;
    CollectErrors* outer_;
};

}  // namespace audio
