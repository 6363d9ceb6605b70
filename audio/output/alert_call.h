#pragma once

#include <functional>
#include <mutex>

namespace audio {

// Calls the default alert that `guard` protects, outside the lock. A cue never
// reports a failure, not even a failing alert.
inline void CallAlert(std::mutex& guard, const std::function<void()>& alert) noexcept
{
    std::function<void()> copy;
    {
        std::lock_guard lock(guard);
        copy = alert;
    }
    if (!copy)
        return;
    try {
        copy();
    } catch (...) {
    }
}

}  // namespace audio
