#pragma once

// SDL's audio thread ("SDLAudioP1", ...) runs while a device is open, paused
// or not; none runs once it is closed.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace fixture {

inline int SdlAudioThreads()
{
    int count = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        if (name.rfind("SDLAudio", 0) == 0)
            ++count;
    }
    return count;
}

inline bool WaitForAudioThreads(int wanted, std::chrono::milliseconds patience)
{
    const auto end = std::chrono::steady_clock::now() + patience;
    while (SdlAudioThreads() != wanted) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

}  // namespace fixture
