#pragma once

#include <atomic>
#include <climits>
#include <cstdint>

#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace audio {

// Wakes one sleeping thread from any thread, the audio thread included:
// ringing never takes a lock, allocates or waits. The sleeper reads Seen()
// before it looks for work and sleeps with Wait(seen) only if it found none,
// so a ring in between is never lost.
class Doorbell {
public:
    std::uint32_t Seen() const { return rings_.load(); }
    void Ring()
    {
        rings_.fetch_add(1);
        syscall(SYS_futex, &rings_, FUTEX_WAKE_PRIVATE, INT_MAX, nullptr, nullptr, 0);
    }
    void Wait(std::uint32_t seen)
    {
        while (rings_.load() == seen)
            syscall(SYS_futex, &rings_, FUTEX_WAIT_PRIVATE, seen, nullptr, nullptr, 0);
    }

private:
    static_assert(sizeof(std::atomic<std::uint32_t>) == sizeof(std::uint32_t));
    std::atomic<std::uint32_t> rings_{0};
};

}  // namespace audio
