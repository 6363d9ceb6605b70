// Our sound module is found, loaded and refused one way.
#include "audio/module_loader.h"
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
    // The trailing slash belongs to the folder: the next check appends the module's name with
    // nothing between, so a folder without it would give a wrong path.
    const std::string folder = std::filesystem::canonical("/proc/self/exe").parent_path().string() + "/";
    EXPECT_EQ(audio::ProgramFolder(), folder);
    EXPECT_EQ(audio::ModulePath("", "brambleroute_sound.so"), folder + "brambleroute_sound.so");
    // A path that is given comes back unchanged; the empty one above falls back to the program's
    // folder.
    EXPECT_EQ(audio::ModulePath("/elsewhere/x.so", "brambleroute_sound.so"), "/elsewhere/x.so");
}

// A module built for another version of the interface hands out nothing.
TEST(ModuleLoader, TheSoundModuleRefusesAnotherInterfaceVersion)
{
    const audio::ModuleEntry sound = audio::LoadModuleEntry(SOUND_MODULE, audio::kSoundOutputEntry);
    ASSERT_TRUE(sound.loaded) << sound.error;
    ASSERT_NE(sound.address, nullptr);
    // One version above and one below, so a check for "at least" or "at most" in place of equality
    // would let one of them through.
    EXPECT_EQ(audio::MakeFromModule<audio::SoundOutput>(sound, audio::kSoundOutputVersion + 1), nullptr);
    EXPECT_EQ(audio::MakeFromModule<audio::SoundOutput>(sound, audio::kSoundOutputVersion - 1), nullptr);
    audio::SoundOutput* output = audio::MakeFromModule<audio::SoundOutput>(sound, audio::kSoundOutputVersion);
    ASSERT_NE(output, nullptr);
    output->Shutdown();
}

TEST(ModuleLoader, AMissingModuleOrEntryIsTold)
{
    const audio::ModuleEntry missing = audio::LoadModuleEntry("/no/such/folder/module.so", "entry");
    EXPECT_FALSE(missing.loaded);
    EXPECT_EQ(missing.address, nullptr);
    EXPECT_NE(missing.error.find("/no/such/folder/module.so"), std::string::npos) << missing.error;

    // Any shared object that is not ours: the C library serves.
    const audio::ModuleEntry foreign = audio::LoadModuleEntry("libc.so.6", audio::kSoundOutputEntry);
    // Opening the library and finding the entry are told apart: here loaded is true while address
    // is null, and MakeFromModule must answer null rather than call it.
    EXPECT_TRUE(foreign.loaded);
    EXPECT_EQ(foreign.address, nullptr);
    EXPECT_EQ(audio::MakeFromModule<audio::SoundOutput>(foreign, audio::kSoundOutputVersion), nullptr);
}

}  // namespace
