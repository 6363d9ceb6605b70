#include "audio/music/midi_loader.h"

#include "audio/music/music_device.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace audio {

namespace {

constexpr const char* kSystemFont = "/usr/share/sounds/sf2/default-GM.sf2";
constexpr const char* kFontPackage = "timgm6mb-soundfont";

}  // namespace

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
    std::unique_ptr<MidiSynth> synth = MakeFluidSynth();
    std::string why;
    if (!synth->LoadFont(font, why))
        throw EMCIDeviceError("The sound font " + font + " could not be loaded: " + (why.empty() ? "Unknown error code" : why));
    return synth;
}

}  // namespace audio
