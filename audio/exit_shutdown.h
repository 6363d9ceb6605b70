#pragma once

#include <cstdlib>
#include <utility>

namespace audio {

template <class T>
struct ExitShutdown {
    static inline T* instance = nullptr;
    static void Run() { instance->Shutdown(); }
};

// Makes the process's one `T` for a function-local static:
//     static T& t = MakeShutDownAtExit<T>(...);
// It is never destroyed, because a static object's destructor may still call
// into it after ours would have run; at exit only its Shutdown runs, which
// leaves it safely inert. One per type and process.
template <class T, class... Args>
T& MakeShutDownAtExit(Args&&... args)
{
    T* made = new T(std::forward<Args>(args)...);
    ExitShutdown<T>::instance = made;
    std::atexit(&ExitShutdown<T>::Run);
    return *made;
}

}  // namespace audio
