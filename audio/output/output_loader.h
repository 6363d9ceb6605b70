#pragma once

#include "audio/output/newest_cue.h"
#include "audio/output/sound_output.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace audio {

// The program's side of the sound output: loads the sound module on a
// thread of its own and forwards to it. Until the module is ready the newest
// cue waits (its file already opened, so the current folder of the moment
// counts) and plays as soon as the module is there. A module that cannot be
// loaded leaves the cues silent, but a missing cue file still gives the
// default alert. The module, once loaded, is never unloaded.
class OutputLoader final : public SoundOutput {
public:
    enum class State {
        NotStarted,
        Loading,
        Ready,
        Failed,
        ShutDown
    };

    explicit OutputLoader(std::string modulePath);
    ~OutputLoader();
    OutputLoader(const OutputLoader&) = delete;
    OutputLoader& operator=(const OutputLoader&) = delete;

    // Starts loading on the loader's thread; does nothing the second time.
    void StartLoading();

    // As in play_cue.h and sound_output.h. PlayCue starts the loading when
    // nothing did yet; AddSource also waits for it to end.
    void PlayCue(const char* fileName);
    void PlayOpenedCue(std::FILE* opened) override;
    void SetDefaultAlert(std::function<void()> alert) override;
    void AddSource(SoundSource* source) override;
    void RemoveSource(SoundSource* source) override;
    void WakeOutput() override;
    // Waits for the module; false when it could not be loaded.
    bool OutputAvailable() override;
    void Shutdown() override;

    State Status() const;
    // True once loading has ended, successfully or not (or was shut down).
    bool WaitUntilLoaded(std::chrono::milliseconds timeout);
    // The text of the last failure to load, for whoever wants to know why.
    std::string Failure() const;

private:
    void StartLoadingLocked();
    void Load();
    SoundOutput* OpenModule();
    void HandOver(SoundOutput* output);
    SoundOutput* ReadyOutput();
    void Alert();

    const std::string modulePath_;
    mutable std::mutex mutex_;
    std::condition_variable loaded_;
    State state_ = State::NotStarted;
    SoundOutput* output_ = nullptr;
    NewestCue pendingCue_;
    std::uint64_t requests_ = 0;  // pendingCue_'s tickets: the calls' order under the lock
    std::function<void()> alert_;
    bool alertChanged_ = false;
    bool handedOver_ = false;  // the module got everything and took over once
    std::string failure_;
    std::thread worker_;
};

// The loader the program-wide functions of play_cue.h use: the module next to
// the program's own file. Created on first use, never destroyed.
OutputLoader& ProgramOutput();

}  // namespace audio
