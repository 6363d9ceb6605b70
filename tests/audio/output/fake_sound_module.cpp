// A stand-in for the sound module that writes down what the loader hands it.
// When FAKE_SOUND_GATE_FD names a pipe, its entry waits for one byte there, so
// a test decides when loading ends.
#include "audio/output/sound_output.h"

#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <string>

namespace {

// Calls are logged in order of arrival, each entry ending in a semicolon, so a cue file holding
// "first" and then a shutdown read "play first;shutdown;". OutputAvailable leaves no entry.
class FakeOutput final : public audio::SoundOutput {
public:
    void PlayOpenedCue(std::FILE* opened) override
    {
        // Kept apart from an empty file, which logs "play " with nothing after it.
        std::string text = "(none)";
        if (opened) {
            text.clear();
            char buffer[256];
            while (std::size_t n = std::fread(buffer, 1, sizeof buffer, opened))
                text.append(buffer, n);
            // The handle belongs to this call once passed in, so it is closed here.
            std::fclose(opened);
        }
        Note("play " + text);
    }
    void SetDefaultAlert(std::function<void()> alert) override
    {
        {
            // The lock ends before Note, which takes the same non-recursive mutex and would
            // otherwise deadlock.
            std::lock_guard lock(mutex_);
            alert_ = std::move(alert);
        }
        Note("alert");
    }
    void AddSource(audio::SoundSource*) override { Note("add"); }
    void RemoveSource(audio::SoundSource*) override { Note("remove"); }
    void WakeOutput() override { Note("wake"); }
    bool OutputAvailable() override { return false; }
    void Shutdown() override { Note("shutdown"); }

    std::string Log()
    {
        std::lock_guard lock(mutex_);
        return log_;
    }
    void Alert()
    {
        std::function<void()> alert;
        {
            // Copied under the lock but called outside it, so an alert may call back into this
            // object.
            std::lock_guard lock(mutex_);
            alert = alert_;
        }
        if (alert)
            alert();
    }

private:
    void Note(const std::string& what)
    {
        std::lock_guard lock(mutex_);
        log_ += what + ";";
    }

    std::mutex mutex_;
    std::string log_;
    std::function<void()> alert_;
};

FakeOutput output;
std::string lastLog;

}  // namespace

extern "C" __attribute__((visibility("default"))) audio::SoundOutput* brambleroute_sound_output(int version)
{
    if (version != audio::kSoundOutputVersion)
        return nullptr;
    if (const char* gate = std::getenv("FAKE_SOUND_GATE_FD")) {
        char byte;
        // A negative result, such as a read interrupted by a signal, is tried again; a byte or a
        // closed pipe ends the wait.
        while (read(std::atoi(gate), &byte, 1) < 0) {
        }
    }
    return &output;
}

extern "C" __attribute__((visibility("default"))) const char* fake_sound_log()
{
    // The copy keeps the returned pointer valid until the next call of this function.
    lastLog = output.Log();
    return lastLog.c_str();
}

extern "C" __attribute__((visibility("default"))) void fake_sound_alert() { output.Alert(); }
