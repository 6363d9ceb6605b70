#pragma once

// SDL's audio thread ("SDLAudioP1", ...) runs while a device is open, paused
// or not; none runs once it is closed.

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace fixture {

struct AudioThreadUse {
    int count = 0;
    double cpuSeconds = 0.0;  // user and system time of all of them
};

inline AudioThreadUse SdlAudioThreadUse()
{
    AudioThreadUse use;
    long ticks = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::ifstream statFile(task.path() / "stat");
        std::string stat;
        std::getline(statFile, stat);
        const auto open = stat.find('(');
        const auto close = stat.rfind(')');
        if (open == std::string::npos || close == std::string::npos || stat.compare(open + 1, 8, "SDLAudio") != 0)
            continue;
        ++use.count;
        // Fields after the name: state is the 3rd, utime the 14th, stime the 15th.
        std::istringstream rest(stat.substr(close + 2));
        std::string field;
        for (int i = 3; i <= 15 && rest >> field; ++i)
            if (i >= 14)
                ticks += std::stol(field);
    }
    use.cpuSeconds = static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return use;
}

inline int SdlAudioThreads() { return SdlAudioThreadUse().count; }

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
