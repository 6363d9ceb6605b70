// What SDL's audio thread does while the music plays with cues over it:
// every allocation, free and wait for a lock is counted on that thread alone
// (malloc, free and pthread's lock and wait are replaced in this program, so
// the count covers SDL, the sound module and the player alike).

#include "audio/output/play_cue.h"
#include "tests/audio/music/music_support.h"

#include <dlfcn.h>
#include <pthread.h>
#include <sys/prctl.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <thread>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* old, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* memory);
}

namespace {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
std::atomic<long> frees{0};
std::atomic<long> lockWaits{0};
std::atomic<long> locksTaken{0};  // that the audio thread was found at all

// SDL names its playback thread "SDLAudioP<n>" as it starts.
bool OnAudioThread()
{
    static thread_local bool known = false;
    if (known)
        return true;
    char name[16] = {};
    if (prctl(PR_GET_NAME, name) != 0)
        return false;
    known = std::strncmp(name, "SDLAudioP", 9) == 0;
    return known;
}

bool Counted() { return counting.load(std::memory_order_relaxed) && OnAudioThread(); }

template <class Function>
Function Next(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

using MutexLock = int (*)(pthread_mutex_t*);
using CondWait = int (*)(pthread_cond_t*, pthread_mutex_t*);
using CondTimedWait = int (*)(pthread_cond_t*, pthread_mutex_t*, const struct timespec*);
MutexLock realLock = nullptr;
CondWait realWait = nullptr;
CondTimedWait realTimedWait = nullptr;

// Before any thread of ours exists.
__attribute__((constructor)) void FindRealFunctions()
{
    realLock = Next<MutexLock>("pthread_mutex_lock");
    realWait = Next<CondWait>("pthread_cond_wait");
    realTimedWait = Next<CondTimedWait>("pthread_cond_timedwait");
}

}  // namespace

extern "C" {

void* malloc(std::size_t size)
{
    if (Counted())
        allocations.fetch_add(1);
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size)
{
    if (Counted())
        allocations.fetch_add(1);
    return __libc_calloc(count, size);
}

void* realloc(void* old, std::size_t size)
{
    if (Counted())
        allocations.fetch_add(1);
    return __libc_realloc(old, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size)
{
    if (Counted())
        allocations.fetch_add(1);
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** out, std::size_t alignment, std::size_t size)
{
    if (Counted())
        allocations.fetch_add(1);
    void* memory = __libc_memalign(alignment, size);
    if (!memory)
        return ENOMEM;
    *out = memory;
    return 0;
}

void free(void* memory)
{
    if (memory && Counted())
        frees.fetch_add(1);
    __libc_free(memory);
}

int pthread_mutex_lock(pthread_mutex_t* mutex)
{
    if (Counted()) {
        locksTaken.fetch_add(1);
        if (pthread_mutex_trylock(mutex) == 0)
            return 0;
        lockWaits.fetch_add(1);
    }
    return realLock(mutex);
}

int pthread_cond_wait(pthread_cond_t* condition, pthread_mutex_t* mutex)
{
    if (Counted())
        lockWaits.fetch_add(1);
    return realWait(condition, mutex);
}

int pthread_cond_timedwait(pthread_cond_t* condition, pthread_mutex_t* mutex, const struct timespec* until)
{
    if (Counted())
        lockWaits.fetch_add(1);
    return realTimedWait(condition, mutex, until);
}

}  // extern "C"

namespace {

using fixture::MusicTest;

std::uint64_t Frames(double seconds) { return static_cast<std::uint64_t>(seconds * fixture::kFramesPerSecond); }

// Ten seconds of a song with a cue every second, a Pause and resume, and a
// Stop and Play: the audio thread allocates nothing, frees nothing and never
// waits for a lock.
TEST_F(MusicTest, TheAudioThreadNeverAllocatesFreesOrWaitsWhileTheMusicPlays)
{
    fixture::WriteWave(dir.File("Clk.wav"), fixture::Signal(Frames(0.1), 7), audio::kDeviceRate, 1);
    fixture::KeepCurrentDir keepDir;
    std::filesystem::current_path(dir.Path());
    player.Open(Write("song.mid", fixture::TypicalPiece(8).bytes));
    ASSERT_TRUE(player.Play());
    PlayCue("Clk.wav");
    ASSERT_TRUE(WaitForFrames(Frames(0.5)));

    counting.store(true);
    const std::uint64_t from = player.RenderedFrames();
    for (int second = 1; second <= 10; ++second) {
        ASSERT_TRUE(WaitForFrames(from + Frames(second)));
        PlayCue("Clk.wav");
        if (second == 3) {
            ASSERT_TRUE(player.Pause());
            ASSERT_TRUE(player.Pause());
        }
        if (second == 6) {
            ASSERT_TRUE(player.Stop());
            ASSERT_TRUE(player.Play());
        }
    }
    counting.store(false);
    EXPECT_GT(locksTaken.load(), 0) << "the audio thread was never seen";
    EXPECT_EQ(allocations.load(), 0);
    EXPECT_EQ(frees.load(), 0);
    EXPECT_EQ(lockWaits.load(), 0);
}

}  // namespace
