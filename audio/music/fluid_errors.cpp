#include "audio/music/fluid_errors.h"

#include <fluidsynth.h>

#include <algorithm>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace audio {

namespace {

// A table, not a thread_local: the module is loaded with dlopen, and the
// loader hands a finished thread's block of such storage to the next thread
// without any hand-over that ThreadSanitizer can see. Never destroyed: a
// preparation left to finish alone may still be loading the font while the
// program exits.
struct Collectors {
    std::mutex mutex;
    std::vector<std::pair<std::thread::id, std::string*>> entries;

    std::vector<std::pair<std::thread::id, std::string*>>::reverse_iterator NewestOfThisThread()
    {
        const std::thread::id self = std::this_thread::get_id();
        return std::find_if(entries.rbegin(), entries.rend(), [&](const auto& entry) { return entry.first == self; });
    }
};
Collectors& collectors = *new Collectors;

void CollectError(int, const char* message, void*)
{
    if (!message)
        return;
    std::lock_guard lock(collectors.mutex);
    const auto newest = collectors.NewestOfThisThread();
    if (newest != collectors.entries.rend() && newest->second->empty())
        *newest->second = message;
}

}  // namespace

void TakeOverFluidLog()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
            fluid_set_log_function(level, level <= FLUID_ERR ? CollectError : nullptr, nullptr);
    });
}

CollectErrors::CollectErrors(std::string& into)
{
    into.clear();
    std::lock_guard lock(collectors.mutex);
    collectors.entries.emplace_back(std::this_thread::get_id(), &into);
}

CollectErrors::~CollectErrors()
{
    std::lock_guard lock(collectors.mutex);
    collectors.entries.erase(std::next(collectors.NewestOfThisThread()).base());
}

}  // namespace audio
