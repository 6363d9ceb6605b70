#include "audio/music/midi_loader.h"

#include "audio/module_loader.h"
#include "audio/music/music_device.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <type_traits>

namespace audio {

namespace {

static_assert(std::is_same_v<decltype(&brambleroute_make_midi_synth), MidiSynth* (*)(int)>, "entries follow module_loader.h");
constexpr const char* kSystemFont = "/usr/share/sounds/sf2/default-GM.sf2";
constexpr const char* kFontPackage = "timgm6mb-soundfont";

// Never destroyed: a preparation left to finish alone may still be making
// its synthesiser while the program exits.
struct Loader {
    std::mutex mutex;
    std::string modulePath;  // empty: next to the program
    ModuleEntry synthEntry;  // found once, kept for good
};
Loader& loader = *new Loader;

const ModuleEntry& LoadModuleLocked()
{
    if (loader.synthEntry.address)
        return loader.synthEntry;
    const std::string path = ModulePath(loader.modulePath, kMidiModuleName);
    ModuleEntry found = LoadModuleEntry(path, kMidiSynthEntry);
    if (!found.loaded)
        throw EMCIDeviceError("The music module could not be loaded: " + found.error);
    if (!found.address)
        throw EMCIDeviceError("The music module " + path + " has no synthesiser in it");
    loader.synthEntry = std::move(found);
    return loader.synthEntry;
}

}  // namespace

void SetMidiModulePath(std::string path)
{
    std::lock_guard lock(loader.mutex);
    loader.modulePath = std::move(path);
}

std::string MidiModulePath()
{
    std::lock_guard lock(loader.mutex);
    return ModulePath(loader.modulePath, kMidiModuleName);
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
    ModuleEntry entry;
    {
        std::lock_guard lock(loader.mutex);
        entry = LoadModuleLocked();
    }
    std::unique_ptr<MidiSynth> synth(MakeFromModule<MidiSynth>(entry, kMidiSynthVersion));
    if (!synth)
        throw EMCIDeviceError("The music module " + MidiModulePath() + " could not start its synthesiser");
    std::string why;
    if (!synth->LoadFont(font, why))
        throw EMCIDeviceError("The sound font " + font + " could not be loaded: " + (why.empty() ? "Unknown error code" : why));
    return synth;
}

}  // namespace audio
