/*
 * Sends FluidSynth's errors to the string of the newest living collector; constructor and
 * destructor work as push and pop.
 */
#include "audio/music/fluid_errors.h"

#include <fluidsynth.h>

namespace audio {

namespace {

// The music program has one thread: the newest collector is the one.
CollectErrors* newest = nullptr;
std::string* newestInto = nullptr;

void CollectError(int, const char* message, void*)
{
    if (message && newestInto && newestInto->empty())
        *newestInto = message;
}

}  // namespace

void TakeOverFluidLog()
{
    // A null function silences the levels less severe than an error.
    for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
        fluid_set_log_function(level, level <= FLUID_ERR ? CollectError : nullptr, nullptr);
}

CollectErrors::CollectErrors(std::string& into) : into_(&into), outer_(newest)
{
    into.clear();
    newest = this;
    newestInto = into_;
}

CollectErrors::~CollectErrors()
{
    // Collectors must be destroyed in reverse order of creation, or newest would end up pointing
    // to a dead one.
    newest = outer_;
    newestInto = outer_ ? outer_->into_ : nullptr;
}

}  // namespace audio
