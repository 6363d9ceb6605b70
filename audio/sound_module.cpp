// The sound module: the SDL output behind the SoundOutput interface. The
// program loads it after its window is up, so SDL and the libraries it
// brings cost the start nothing.
#include "audio_engine.h"
#include "sound_output.h"

#include <cstdlib>

namespace {

class EngineOutput final : public audio::SoundOutput {
public:
    void PlayOpenedCue(std::FILE* opened) override { engine_.PlayOpenedCue(opened); }
    void SetDefaultAlert(std::function<void()> alert) override { engine_.SetDefaultAlert(std::move(alert)); }
    void AddSource(audio::SoundSource* source) override { engine_.AddSource(source); }
    void RemoveSource(audio::SoundSource* source) override { engine_.RemoveSource(source); }
    void WakeOutput() override { engine_.WakeOutput(); }
    bool OutputAvailable() override { return engine_.OutputAvailable(); }
    void Shutdown() override { engine_.Shutdown(); }

private:
    audio::AudioEngine engine_;
};

void ShutdownAtExit();

// Never destroyed, for the same reason as the program's own cue player: a
// static object's destructor may still play a cue. The module is never
// unloaded, so the exit handler stays valid.
EngineOutput& Output()
{
    static EngineOutput* const output = [] {
        auto* created = new EngineOutput;
        std::atexit(ShutdownAtExit);
        return created;
    }();
    return *output;
}

void ShutdownAtExit() { Output().Shutdown(); }

}  // namespace

extern "C" __attribute__((visibility("default"))) audio::SoundOutput* brambleroute_sound_output_2()
{
    try {
        return &Output();
    } catch (...) {
        return nullptr;
    }
}
