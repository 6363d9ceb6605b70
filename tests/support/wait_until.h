#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace fixture {

// Polls `done` every `interval` until it holds or `patience` passes; whether
// it held. For what a test waits to see, never to line two threads up
// (step_gate.h does that).
inline bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds patience = std::chrono::seconds(10),
                      std::chrono::milliseconds interval = std::chrono::milliseconds(2))
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(interval);
    }
    return true;
}

}  // namespace fixture
