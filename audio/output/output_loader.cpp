#include "audio/output/output_loader.h"

#include "audio/exit_shutdown.h"
#include "audio/module_loader.h"
#include "audio/output/alert_call.h"
#include "audio/output/play_cue.h"
#include "audio/output/process_output.h"

#include <optional>
#include <system_error>
#include <type_traits>
#include <utility>

namespace audio {

static_assert(std::is_same_v<decltype(&brambleroute_sound_output), SoundOutput* (*)(int)>, "entries follow module_loader.h");

OutputLoader::OutputLoader(std::string modulePath) : modulePath_(std::move(modulePath)) { }

OutputLoader::~OutputLoader() { Shutdown(); }

void OutputLoader::StartLoading()
{
    std::lock_guard lock(mutex_);
    StartLoadingLocked();
}

void OutputLoader::StartLoadingLocked()
{
    if (state_ != State::NotStarted)
        return;
    try {
        state_ = State::Loading;
        worker_ = std::thread(&OutputLoader::Load, this);
    } catch (const std::system_error& error) {
        state_ = State::Failed;
        failure_ = error.what();
    }
}

void OutputLoader::Load()
{
    SoundOutput* output = OpenModule();
    if (!output) {
        {
            std::lock_guard lock(mutex_);
            if (state_ == State::Loading)
                state_ = State::Failed;
            pendingCue_.Clear();
        }
        loaded_.notify_all();
        return;
    }
    HandOver(output);
    loaded_.notify_all();
}

SoundOutput* OutputLoader::OpenModule()
{
    const ModuleEntry entry = LoadModuleEntry(modulePath_, kSoundOutputEntry);
    SoundOutput* output = MakeFromModule<SoundOutput>(entry, kSoundOutputVersion);
    if (!output) {
        std::lock_guard lock(mutex_);
        failure_ = entry.loaded ? modulePath_ + ": no sound output in it" : entry.error;
    }
    return output;
}

// Gives the module what was asked for while it loaded, outside the lock (the
// module may call the alert), and counts as ready only once nothing newer
// came in meanwhile, so the newest request always reaches it last.
void OutputLoader::HandOver(SoundOutput* output)
{
    std::unique_lock lock(mutex_);
    output_ = output;
    while (state_ == State::Loading) {
        if (!pendingCue_.Waiting() && !alertChanged_) {
            state_ = State::Ready;
            handedOver_ = true;
            break;
        }
        std::function<void()> alert;
        const bool alertChanged = std::exchange(alertChanged_, false);
        if (alertChanged)
            alert = alert_;
        std::optional<CueRequest> cue = pendingCue_.Take();
        lock.unlock();
        if (alertChanged)
            output->SetDefaultAlert(std::move(alert));
        if (cue)
            output->PlayOpenedCue(cue->file.release());
        lock.lock();
    }
}

void OutputLoader::PlayCue(const char* fileName)
{
    // Opened here and now: the current folder at the moment of the call counts.
    PlayOpenedCue(fileName ? std::fopen(fileName, "rb") : nullptr);
}

// The cue's fate is decided once, under the lock: forwarded to a ready
// module, kept for one still loading, or dropped.
void OutputLoader::PlayOpenedCue(std::FILE* opened)
{
    CueFile file(opened);
    const bool found = file != nullptr;
    CueFile dropped;  // closed outside the lock
    SoundOutput* output = nullptr;
    bool queued = false;
    {
        std::lock_guard lock(mutex_);
        switch (state_) {
        case State::Ready:
            output = output_;
            break;
        case State::NotStarted:
        case State::Loading:
            StartLoadingLocked();
            dropped = pendingCue_.Offer(std::move(file), ++requests_);
            queued = true;
            break;
        case State::Failed:
            break;
        case State::ShutDown:
            return;
        }
    }
    if (output) {
        output->PlayOpenedCue(file.release());
        return;
    }
    if (queued && stepHook_)
        stepHook_(Step::CueQueued);
    if (!found)
        Alert();
}

void OutputLoader::SetDefaultAlert(std::function<void()> alert)
{
    std::unique_lock lock(mutex_);
    alert_ = alert;
    if (state_ == State::NotStarted || state_ == State::Loading)
        alertChanged_ = true;
    if (state_ != State::Ready)
        return;
    SoundOutput* output = output_;
    lock.unlock();
    output->SetDefaultAlert(std::move(alert));
}

void OutputLoader::AddSource(SoundSource* source)
{
    {
        std::unique_lock lock(mutex_);
        StartLoadingLocked();
        loaded_.wait(lock, [this] { return state_ != State::Loading; });
    }
    if (SoundOutput* output = ReadyOutput())
        output->AddSource(source);
}

void OutputLoader::RemoveSource(SoundSource* source)
{
    // Before the module is ready no source can have been added; after a shut
    // down the module still lets go of it, as its caller relies on.
    SoundOutput* output = nullptr;
    {
        std::lock_guard lock(mutex_);
        if (handedOver_)
            output = output_;
    }
    if (output)
        output->RemoveSource(source);
}

bool OutputLoader::OutputAvailable()
{
    {
        std::unique_lock lock(mutex_);
        StartLoadingLocked();
        loaded_.wait(lock, [this] { return state_ != State::Loading; });
    }
    SoundOutput* output = ReadyOutput();
    return output && output->OutputAvailable();
}

void OutputLoader::WakeOutput()
{
    if (SoundOutput* output = ReadyOutput())
        output->WakeOutput();
}

void OutputLoader::Shutdown()
{
    SoundOutput* output = nullptr;
    {
        std::lock_guard lock(mutex_);
        if (state_ == State::ShutDown)
            return;
        output = state_ == State::Ready ? output_ : nullptr;
        state_ = State::ShutDown;
        pendingCue_.Clear();
    }
    loaded_.notify_all();
    if (worker_.joinable()) {
        if (worker_.get_id() == std::this_thread::get_id())
            worker_.detach();
        else
            worker_.join();
    }
    // A module that finished loading while we shut down is stopped too.
    if (!output) {
        std::lock_guard lock(mutex_);
        output = output_;
    }
    if (output)
        output->Shutdown();
}

OutputLoader::State OutputLoader::Status() const
{
    std::lock_guard lock(mutex_);
    return state_;
}

bool OutputLoader::WaitUntilLoaded(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(mutex_);
    return loaded_.wait_for(lock, timeout, [this] {
        return state_ != State::Loading && state_ != State::NotStarted;
    });
}

std::string OutputLoader::Failure() const
{
    std::lock_guard lock(mutex_);
    return failure_;
}

SoundOutput* OutputLoader::ReadyOutput()
{
    std::lock_guard lock(mutex_);
    return state_ == State::Ready ? output_ : nullptr;
}

void OutputLoader::Alert() { CallAlert(mutex_, alert_); }

OutputLoader& ProgramOutput()
{
    static OutputLoader& loader = MakeShutDownAtExit<OutputLoader>(ProgramFolder() + kSoundModuleName);
    return loader;
}

// The program's sound output for play_cue.cpp: the module, loaded after the window is up.
SoundOutput& ProcessOutput() { return ProgramOutput(); }
void StartLoadingOutput() { ProgramOutput().StartLoading(); }

}  // namespace audio
