#pragma once

#include "audio/output/cue_source.h"
#include "audio/output/mixer.h"
#include "audio/output/newest_cue.h"
#include "audio/output/sound_output.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace audio {

enum class OutputStatus {
    NotStarted,
    Open,
    Unavailable,
    ShutDown
};

// One SDL audio device shared by the cues and any other registered source.
// The device is opened by a worker thread at first use; the worker also
// reads and decodes cue files and pauses the device when nothing sounds.
// The sound module hands the program its one engine as the SoundOutput.
// A paused SDL device still runs its thread, writing silence to the driver,
// so after `restAfter` of silence the worker closes it, and opens it again
// at the next cue or wake.
class AudioEngine final : public SoundOutput {
public:
    // Longer than the pause between moves of a game in play, so the device
    // is not opened for every cue; short beside a player thinking or the
    // music left paused, the silences that last.
    static constexpr std::chrono::milliseconds kRestAfter{10'000};

    explicit AudioEngine(std::chrono::milliseconds restAfter = kRestAfter);
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    // Opens the file relative to the current directory now, on the calling
    // thread; everything slower happens on the worker. See play_cue.h.
    void PlayCue(const char* fileName);
    // The same for a file the caller opened (null: it could not); takes it.
    void PlayOpenedCue(std::FILE* opened) override;
    void SetDefaultAlert(std::function<void()> alert) override;

    void AddSource(SoundSource* source) override;
    // Blocks until the audio thread no longer touches `source`.
    void RemoveSource(SoundSource* source) override;
    void WakeOutput() override;
    // Starts the worker if needed and waits until it has tried to open the
    // device (again, when it rests or the last try failed), at most
    // kOpenWait; true when it is open.
    bool OutputAvailable() override;
    static constexpr std::chrono::seconds kOpenWait{2};

    // Stops the worker and closes the device. Final: later calls do nothing.
    // Waits a bounded time: a worker held up inside SDL is left behind (the
    // destructor still waits for it, so only an engine that lives to the end
    // of the process may be left that way).
    void Shutdown() override;

    OutputStatus Status() const { return status_.load(); }

    // True once every request made so far has been handled by the worker.
    bool WaitUntilSettled(std::chrono::milliseconds timeout);
    // Settled, and nothing is sounding any more (the device is paused).
    bool WaitUntilQuiet(std::chrono::milliseconds timeout);

private:
    void Submit(CueFile file, std::uint64_t ticket);
    static void Callback(void* self, Uint8* stream, int length);
    void StartWorkerLocked();
    void WorkerLoop();
    bool WaitForWorkerEnd();
    // The worker alone opens and closes the device, holding no lock that
    // another thread takes, so a sound server that hangs holds up only the
    // worker. A device at rest or that failed to open is tried again at the
    // next request.
    void OpenDevice();
    void CountOpenTry();
    void RestDevice();
    void CloseDevice();
    // Each returns whether the device is running afterwards / was paused.
    bool PlayJob(CueRequest job);
    bool Resume();
    bool PauseIfIdle();
    void Alert();

    const std::chrono::milliseconds restAfter_;
    std::atomic<std::uint64_t> latestCue_{0};
    CueSource cue_{latestCue_};
    Mixer mixer_;
    std::atomic<bool> lastRenderIdle_{true};
    std::atomic<OutputStatus> status_{OutputStatus::NotStarted};

    std::mutex mutex_;  // the fields below up to the worker
    std::condition_variable wake_;
    std::condition_variable settled_;
    NewestCue pending_;
    bool resumeWanted_ = false;
    bool openWanted_ = false;  // OutputAvailable asks for another try
    std::uint64_t openTries_ = 0;  // the worker's tries to open the device
    bool deviceOpen_ = false;  // mirrors device_ for the other threads
    bool busy_ = false;
    bool stopping_ = false;
    bool shutDown_ = false;
    bool workerEnded_ = false;
    bool running_ = false;  // device unpaused; worker-owned but read under mutex_
    std::thread worker_;

    // The worker's own: no other thread reads them.
    SDL_AudioDeviceID device_ = 0;
    bool audioStarted_ = false;  // SDL's audio subsystem is up

    std::mutex alertMutex_;
    std::function<void()> alert_;
};

}  // namespace audio
