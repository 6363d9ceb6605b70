#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace fixture {

// Polls `done` until it holds or ten seconds pass; whether it held. For what
// a test waits to see, never to line two threads up (step_gate.h does that).
inline bool WaitUntil(const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace fixture
