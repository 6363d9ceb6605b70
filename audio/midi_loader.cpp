#include "midi_loader.h"

#include "midi_player.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>

namespace audio {

namespace {

constexpr const char* kModuleName = "brambleroute_midi.so";
constexpr const char* kSystemFont = "/usr/share/sounds/sf2/default-GM.sf2";
constexpr const char* kFontPackage = "timgm6mb-soundfont";

std::mutex loaderMutex;
std::string modulePath;  // guarded by loaderMutex
MakeMidiSynthFunction makeSynth = nullptr;  // guarded by loaderMutex; the module is never unloaded

std::string NextToProgram()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return kModuleName;
    return (program.parent_path() / kModuleName).string();
}

MakeMidiSynthFunction LoadModuleLocked()
{
    if (makeSynth)
        return makeSynth;
    const std::string path = modulePath.empty() ? NextToProgram() : modulePath;
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        const char* reason = dlerror();
        throw EMCIDeviceError("The music module could not be loaded: " + std::string(reason ? reason : path));
    }
    auto* entry = reinterpret_cast<MakeMidiSynthFunction>(dlsym(module, "brambleroute_make_midi_synth"));
    if (!entry) {
        dlclose(module);
        throw EMCIDeviceError("The music module " + path + " has no synthesiser in it");
    }
    makeSynth = entry;
    return makeSynth;
}

}  // namespace

void SetMidiModulePath(std::string path)
{
    std::lock_guard lock(loaderMutex);
    modulePath = std::move(path);
}

std::string MidiModulePath()
{
    std::lock_guard lock(loaderMutex);
    return modulePath.empty() ? NextToProgram() : modulePath;
}

std::string SoundFontPath()
{
    const char* chosen = std::getenv("BRAMBLEROUTE_SOUNDFONT");
    return chosen && *chosen ? chosen : kSystemFont;
}

std::unique_ptr<MidiSynth> MakeMidiSynth()
{
    const std::string font = SoundFontPath();
    std::error_code error;
    if (!std::filesystem::is_regular_file(font, error))
        throw EMCIDeviceError("No sound font for the music at " + font + "; install the package " + kFontPackage
                              + " or name a font file in BRAMBLEROUTE_SOUNDFONT");
    MakeMidiSynthFunction make;
    {
        std::lock_guard lock(loaderMutex);
        make = LoadModuleLocked();
    }
    std::unique_ptr<MidiSynth> synth(make(kMidiSynthVersion));
    if (!synth)
        throw EMCIDeviceError("The music module " + MidiModulePath() + " could not start its synthesiser");
    std::string why;
    if (!synth->LoadFont(font, why))
        throw EMCIDeviceError("The sound font " + font + " could not be loaded: " + (why.empty() ? "Unknown error code" : why));
    return synth;
}

}  // namespace audio
