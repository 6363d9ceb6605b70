#include "audio/output/audio_engine.h"

#include "audio/output/alert_call.h"

#include "audio/output/cue_decoder.h"
#include "audio/output/output_probe.h"
#include "audio/output/stream_name.h"

#include <mutex>
#include <system_error>
#include <utility>

namespace audio {

namespace {
// While the device runs the worker looks this often whether it can pause.
constexpr std::chrono::milliseconds kIdleCheck{50};
// How long Shutdown waits for the worker. SDL may hang in a driver or in its
// D-Bus set-up; the program must still end, so after this the worker is left
// behind.
constexpr std::chrono::seconds kShutdownWait{2};

// SDL reads its hints without a lock from its own threads, so all of ours
// are set once, before the first subsystem starts.
void SetHints()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // Audio brings up SDL's event layer, which would otherwise take SIGINT
        // and SIGTERM away from the program for an event queue nobody reads.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SetDecoderHints();
        NameTheStream();
    });
}

// Holds the audio callback off while what it reads changes; with no device
// open there is no callback to hold.
class CallbackLock {
public:
    explicit CallbackLock(SDL_AudioDeviceID device) : device_(device)
    {
        if (device_)
            SDL_LockAudioDevice(device_);
    }
    ~CallbackLock()
    {
        if (device_)
            SDL_UnlockAudioDevice(device_);
    }
    CallbackLock(const CallbackLock&) = delete;
    CallbackLock& operator=(const CallbackLock&) = delete;

private:
    SDL_AudioDeviceID device_;
};
}  // namespace

AudioEngine::AudioEngine(std::chrono::milliseconds restAfter) : restAfter_(restAfter) { mixer_.Add(&cue_); }

AudioEngine::~AudioEngine()
{
    Shutdown();
    // A worker left behind still uses this object: wait for it after all.
    if (worker_.joinable())
        worker_.join();
}

void AudioEngine::PlayCue(const char* fileName)
{
    if (status_.load() == OutputStatus::ShutDown)
        return;
    // Taking the ticket first silences the current cue at the next callback,
    // before this request has even been read.
    const std::uint64_t ticket = latestCue_.fetch_add(1) + 1;
    Submit(CueFile(fileName ? std::fopen(fileName, "rb") : nullptr), ticket);
}

void AudioEngine::PlayOpenedCue(std::FILE* opened)
{
    CueFile file(opened);
    if (status_.load() == OutputStatus::ShutDown)
        return;
    Submit(std::move(file), latestCue_.fetch_add(1) + 1);
}

void AudioEngine::Submit(CueFile file, std::uint64_t ticket)
{
    const bool found = file != nullptr;
    CueFile dropped;  // closed outside the lock
    {
        std::lock_guard lock(mutex_);
        if (shutDown_)
            return;
        dropped = pending_.Offer(std::move(file), ticket);
        if (found)
            StartWorkerLocked();
    }
    wake_.notify_one();
    if (!found)
        Alert();
}

void AudioEngine::SetDefaultAlert(std::function<void()> alert)
{
    std::lock_guard lock(alertMutex_);
    alert_ = std::move(alert);
}

void AudioEngine::AddSource(SoundSource* source)
{
    {
        std::lock_guard lock(mutex_);
        if (shutDown_)
            return;
        StartWorkerLocked();
    }
    mixer_.Add(source);
    WakeOutput();
}

void AudioEngine::RemoveSource(SoundSource* source) { mixer_.Remove(source); }

void AudioEngine::WakeOutput()
{
    {
        std::lock_guard lock(mutex_);
        if (shutDown_)
            return;
        StartWorkerLocked();
        resumeWanted_ = true;
    }
    wake_.notify_one();
}

bool AudioEngine::OutputAvailable()
{
    std::unique_lock lock(mutex_);
    if (shutDown_)
        return false;
    StartWorkerLocked();
    if (deviceOpen_)
        return true;
    std::uint64_t wanted = 1;  // the worker's first try
    if (status_.load() != OutputStatus::NotStarted) {
        openWanted_ = true;
        wanted = openTries_ + 1;
        wake_.notify_one();
    }
    settled_.wait_for(lock, kOpenWait, [&] { return shutDown_ || !worker_.joinable() || openTries_ >= wanted; });
    return deviceOpen_;
}

void AudioEngine::Shutdown()
{
    {
        std::lock_guard lock(mutex_);
        if (shutDown_)
            return;
        shutDown_ = true;
        stopping_ = true;
        pending_.Clear();
    }
    wake_.notify_all();
    if (worker_.joinable()) {
        if (worker_.get_id() == std::this_thread::get_id())
            worker_.detach();  // called from an alert: the loop ends by itself
        else if (WaitForWorkerEnd())
            worker_.join();
    }
    status_.store(OutputStatus::ShutDown);
    settled_.notify_all();
}

bool AudioEngine::WaitForWorkerEnd()
{
    std::unique_lock lock(mutex_);
    return settled_.wait_for(lock, kShutdownWait, [this] { return workerEnded_; });
}

bool AudioEngine::WaitUntilSettled(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(mutex_);
    return settled_.wait_for(lock, timeout, [this] {
        return shutDown_ || !worker_.joinable() || (!busy_ && !pending_.Waiting() && !resumeWanted_);
    });
}

bool AudioEngine::WaitUntilQuiet(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(mutex_);
    return settled_.wait_for(lock, timeout, [this] {
        return shutDown_ || !worker_.joinable() || (!busy_ && !pending_.Waiting() && !resumeWanted_ && !running_);
    });
}

void AudioEngine::StartWorkerLocked()
{
    if (worker_.joinable() || status_.load() != OutputStatus::NotStarted)
        return;
    try {
        busy_ = true;
        worker_ = std::thread(&AudioEngine::WorkerLoop, this);
    } catch (const std::system_error&) {
        busy_ = false;
        status_.store(OutputStatus::Unavailable);
    }
}

void AudioEngine::WorkerLoop()
{
    OpenDevice();
    bool deviceRunning = false;
    std::unique_lock lock(mutex_);
    for (;;) {
        busy_ = false;
        running_ = deviceRunning;
        deviceOpen_ = device_ != 0;
        settled_.notify_all();
        const auto ready = [this] { return stopping_ || pending_.Waiting() || resumeWanted_ || openWanted_; };
        if (deviceRunning) {
            wake_.wait_for(lock, kIdleCheck, ready);
        } else if (device_) {
            if (!wake_.wait_for(lock, restAfter_, ready)) {
                busy_ = true;
                lock.unlock();
                RestDevice();
                lock.lock();
                continue;
            }
        } else {
            wake_.wait(lock, ready);
        }
        if (stopping_)
            break;
        std::optional<CueRequest> job = pending_.Take();
        const bool resume = std::exchange(resumeWanted_, false);
        const bool open = std::exchange(openWanted_, false);
        busy_ = true;
        lock.unlock();
        // A failed open leaves the output Unavailable and silent; the next
        // request tries again, as a sound server may come back.
        if (!device_ && (job || resume || open))
            OpenDevice();
        try {
            if (job)
                deviceRunning = PlayJob(std::move(*job)) || deviceRunning;
            if (resume)
                deviceRunning = Resume() || deviceRunning;
            if (deviceRunning && PauseIfIdle())
                deviceRunning = false;
        } catch (...) {
            // Out of memory for a cue: it simply does not sound.
        }
        lock.lock();
    }
    lock.unlock();
    CloseDevice();
    // SDL frees its per-thread state (the error text) only for threads it made.
    SDL_TLSCleanup();
    lock.lock();
    deviceOpen_ = false;
    workerEnded_ = true;
    settled_.notify_all();
}

void AudioEngine::OpenDevice()
{
    if (!audioStarted_) {
        SetHints();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            status_.store(OutputStatus::Unavailable);
            CountOpenTry();
            return;
        }
        audioStarted_ = true;
    }
    SDL_AudioSpec want{};
    want.freq = kDeviceRate;
    want.format = AUDIO_F32SYS;
    want.channels = kDeviceChannels;
    want.samples = kDeviceFrames;
    want.callback = &AudioEngine::Callback;
    want.userdata = this;
    Probe(OutputStep::Opening);
    // No allowed changes: SDL converts to whatever the hardware takes, so
    // every source can rely on the one format.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (!device_) {
        // Started afresh at the next try, which may then find another driver.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audioStarted_ = false;
    }
    status_.store(device_ ? OutputStatus::Open : OutputStatus::Unavailable);
    CountOpenTry();
    Probe(OutputStep::Opened);
}

void AudioEngine::CountOpenTry()
{
    std::lock_guard lock(mutex_);
    ++openTries_;
    deviceOpen_ = device_ != 0;
    settled_.notify_all();
}

void AudioEngine::RestDevice()
{
    const SDL_AudioDeviceID closing = std::exchange(device_, 0);
    {
        std::lock_guard lock(mutex_);
        deviceOpen_ = false;
    }
    if (closing)
        SDL_CloseAudioDevice(closing);
}

void AudioEngine::CloseDevice()
{
    RestDevice();
    if (audioStarted_)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioStarted_ = false;
}

bool AudioEngine::PlayJob(CueRequest job)
{
    std::optional<std::vector<float>> samples;
    if (auto bytes = ReadWholeFile(job.file.get()))
        samples = DecodeCue(*bytes);
    job.file.reset();
    if (job.ticket != latestCue_.load())
        return false;  // a newer request came in while this one was decoded
    if (!samples) {
        Alert();
        return false;
    }
    if (!device_)
        return false;
    CueSamples fresh = std::make_shared<const std::vector<float>>(std::move(*samples));
    CueSamples old;  // released after the lock: freeing must not hold up the callback
    {
        CallbackLock hold(device_);
        old = cue_.Start(std::move(fresh), job.ticket);
    }
    return Resume();
}

bool AudioEngine::Resume()
{
    if (!device_)
        return false;
    // The device must render at least once before it may count as idle. A
    // callback still running would store its older "idle" over ours, and the
    // output would pause under a source that just woke it: so after it.
    CallbackLock hold(device_);
    lastRenderIdle_.store(false);
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

bool AudioEngine::PauseIfIdle()
{
    // Looked at first without the lock: the audio thread must not wait for
    // it every few callbacks while something sounds.
    if (!lastRenderIdle_.load())
        return false;
    CallbackLock hold(device_);
    const bool idle = lastRenderIdle_.load();
    if (idle)
        SDL_PauseAudioDevice(device_, 1);
    return idle;
}

void AudioEngine::Alert() { CallAlert(alertMutex_, alert_); }

void AudioEngine::Callback(void* self, Uint8* stream, int length)
{
    auto* engine = static_cast<AudioEngine*>(self);
    const int frames = length / static_cast<int>(sizeof(float) * kDeviceChannels);
    const bool sounding = engine->mixer_.Render(reinterpret_cast<float*>(stream), frames);
    engine->lastRenderIdle_.store(!sounding);
}

}  // namespace audio
