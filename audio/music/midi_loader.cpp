/*
 * Chooses the sound font file and builds a FluidSynth synthesiser around it, throwing when the
 * font is missing or refused.
 */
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
    // Given an error code, is_regular_file returns false instead of throwing, so an unreachable
    // path also ends as SoundFontMissing.
    std::error_code error;
    if (!std::filesystem::is_regular_file(font, error))
        throw EMCIDeviceError(ErrorId::SoundFontMissing, {font, kFontPackage});
    std::unique_ptr<MidiSynth> synth = MakeFluidSynth();
    // A throw here also destroys the synthesiser just made.
    if (const std::optional<GameError> why = synth->LoadFont(font))
        throw EMCIDeviceError(why->Id(), why->Arguments());
    return synth;
}

}  // namespace audio
