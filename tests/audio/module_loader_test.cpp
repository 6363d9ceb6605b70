// Our modules are found, loaded and refused one way: the sound output and the
// music synthesiser alike.
#include "audio/module_loader.h"
#include "audio/music/midi_loader.h"
#include "audio/music/midi_synth.h"
#include "audio/output/sound_output.h"
#include "tests/support/wave_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

TEST(ModuleLoader, TheProgramFolderIsTheFolderOfTheRunningFile)
{
    const std::string folder = std::filesystem::canonical("/proc/self/exe").parent_path().string() + "/";
    EXPECT_EQ(audio::ProgramFolder(), folder);
    EXPECT_EQ(audio::ModulePath("", "brambleroute_sound.so"), folder + "brambleroute_sound.so");
    EXPECT_EQ(audio::ModulePath("/elsewhere/x.so", "brambleroute_sound.so"), "/elsewhere/x.so");
}

// A module built for another version of the interface hands out nothing.
TEST(ModuleLoader, BothModulesRefuseAnotherInterfaceVersion)
{
    const audio::ModuleEntry sound = audio::LoadModuleEntry(SOUND_MODULE, audio::kSoundOutputEntry);
    ASSERT_TRUE(sound.loaded) << sound.error;
    ASSERT_NE(sound.address, nullptr);
    EXPECT_EQ(audio::MakeFromModule<audio::SoundOutput>(sound, audio::kSoundOutputVersion + 1), nullptr);
    EXPECT_EQ(audio::MakeFromModule<audio::SoundOutput>(sound, audio::kSoundOutputVersion - 1), nullptr);
    audio::SoundOutput* output = audio::MakeFromModule<audio::SoundOutput>(sound, audio::kSoundOutputVersion);
    ASSERT_NE(output, nullptr);
    output->Shutdown();

    const audio::ModuleEntry music = audio::LoadModuleEntry(MIDI_MODULE, "brambleroute_make_midi_synth");
    ASSERT_TRUE(music.loaded) << music.error;
    ASSERT_NE(music.address, nullptr);
    EXPECT_EQ(audio::MakeFromModule<audio::MidiSynth>(music, audio::kMidiSynthVersion + 1), nullptr);
    std::unique_ptr<audio::MidiSynth> synth(audio::MakeFromModule<audio::MidiSynth>(music, audio::kMidiSynthVersion));
    EXPECT_NE(synth, nullptr);
}

TEST(ModuleLoader, AMissingModuleOrEntryIsTold)
{
    const audio::ModuleEntry missing = audio::LoadModuleEntry("/no/such/folder/module.so", "entry");
    EXPECT_FALSE(missing.loaded);
    EXPECT_EQ(missing.address, nullptr);
    EXPECT_NE(missing.error.find("/no/such/folder/module.so"), std::string::npos) << missing.error;

    // Any shared object that is not ours: the C library serves.
    const audio::ModuleEntry foreign = audio::LoadModuleEntry("libc.so.6", audio::kSoundOutputEntry);
    EXPECT_TRUE(foreign.loaded);
    EXPECT_EQ(foreign.address, nullptr);
    EXPECT_EQ(audio::MakeFromModule<audio::SoundOutput>(foreign, audio::kSoundOutputVersion), nullptr);
}

// The texts a player sees when the music module is missing or not ours.
TEST(ModuleLoader, TheMusicModuleThatCannotServeSaysWhy)
{
    fixture::TempDir dir;
    fixture::WriteBytes(dir.File("font.sf2"), "only needs to be there before the module is loaded");
    setenv("BRAMBLEROUTE_SOUNDFONT", dir.File("font.sf2").c_str(), 1);
    const std::string missing = dir.File("brambleroute_midi.so");
    struct Case {
        std::string module;
        std::string text;
    };
    // clang-format off
    const Case cases[] = {
        {missing,     "The music module could not be loaded: " + missing + ": cannot open shared object file: No such file or directory"},
        {"libc.so.6", "The music module libc.so.6 has no synthesiser in it"},
    };
    // clang-format on
    for (const Case& c : cases) {
        audio::SetMidiModulePath(c.module);
        std::string text;
        try {
            audio::MakeMidiSynth();
        } catch (const std::runtime_error& error) {
            text = error.what();
        }
        EXPECT_EQ(text, c.text);
    }
    audio::SetMidiModulePath("");
    unsetenv("BRAMBLEROUTE_SOUNDFONT");
}

}  // namespace
