/*
 * Builds a synthesiser in steps that throw EMCIDeviceError when they fail: check the font file,
 * load the module's entry, make the object through it, then load the font into it. The module path
 * and the entry found with it share one mutex. It is held while the module loads, but not while
 * the synthesiser is made or the font is read.
 */
#include "midi_loader.h"

#include "music_device.h"
#include "module_loader.h"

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

std::mutex loaderMutex;
std::string modulePath;  // guarded by loaderMutex; empty: next to the program
ModuleEntry synthEntry;  // guarded by loaderMutex; found once, kept for good

const ModuleEntry& LoadModuleLocked()
{
    if (synthEntry.address)
        return synthEntry;
    const std::string path = ModulePath(modulePath, kMidiModuleName);
    ModuleEntry found = LoadModuleEntry(path, kMidiSynthEntry);
    if (!found.loaded)
        throw EMCIDeviceError("The music module could not be loaded: " + found.error);
    if (!found.address)
        throw EMCIDeviceError("The music module " + path + " has no synthesiser in it");
    // Stored only after both checks, so a failed load is tried afresh at the next call, with the
    // path set by then.
    synthEntry = std::move(found);
    return synthEntry;
}

}  // namespace

// Changes nothing for MakeMidiSynth once an entry has been found, as LoadModuleLocked then returns
// it without reading the path.
void SetMidiModulePath(std::string path)
{
    std::lock_guard lock(loaderMutex);
    modulePath = std::move(path);
}

std::string MidiModulePath()
{
    std::lock_guard lock(loaderMutex);
    return ModulePath(modulePath, kMidiModuleName);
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
    // Copied out so the lock can end here: MidiModulePath in the message below takes the same
    // non-recursive mutex and would deadlock under it.
    ModuleEntry entry;
    {
        std::lock_guard lock(loaderMutex);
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
