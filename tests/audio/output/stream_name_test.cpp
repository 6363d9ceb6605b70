// What the sound server is told about the game's stream, read back from the
// real sound module once its output is open: the names as the module's SDL
// reports them, and the icon in the environment that libpulse and PipeWire
// read when they connect, which the program names before any thread starts.
// Each case runs in a process of its own, as the module names the stream once
// per process.
#include "audio/output/output_loader.h"
#include "audio/output/play_cue.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <chrono>
#include <cstdlib>
#include <string>

namespace {

using namespace std::chrono_literals;

// SDL_GetHint of the SDL the module brought into this process.
std::string SdlHint(const char* name)
{
    void* sdl = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_NOLOAD);
    if (!sdl)
        return "(SDL not loaded)";
    auto getHint = reinterpret_cast<const char* (*)(const char*)>(dlsym(sdl, "SDL_GetHint"));
    const char* value = getHint ? getHint(name) : nullptr;
    dlclose(sdl);
    return value ? value : "(unset)";
}

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "(unset)";
}

// Opens the real module's output on SDL's dummy driver.
void OpenTheOutput()
{
    audio::OutputLoader loader(SOUND_MODULE);
    loader.StartLoading();
    ASSERT_TRUE(loader.WaitUntilLoaded(5s));
    ASSERT_EQ(loader.Status(), audio::OutputLoader::State::Ready) << loader.Failure();
    ASSERT_TRUE(loader.OutputAvailable());
    loader.Shutdown();
}

TEST(StreamName, TheOpenOutputNamesTheGameAndItsIcon)
{
    ASSERT_EQ(Environment("PULSE_PROP_application.icon_name"), "(unset)") << "the test's own environment names an icon";
    ASSERT_EQ(Environment("PIPEWIRE_PROPS"), "(unset)") << "the test's own environment sets PipeWire's properties";
    audio::NameTheStreamInTheEnvironment();
    OpenTheOutput();
    // clang-format off
    const struct { const char* hint; const char* expected; } cases[] = {
        {"SDL_APP_NAME", "Brambleroute"},
        {"SDL_AUDIO_DEVICE_STREAM_NAME", "Brambleroute"},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(SdlHint(c.hint), c.expected) << c.hint;
    EXPECT_EQ(Environment("PULSE_PROP_application.icon_name"), "example.marrowfield.Brambleroute");
    EXPECT_EQ(Environment("PIPEWIRE_PROPS"), "{ application.icon-name = \"example.marrowfield.Brambleroute\" }");
}

TEST(StreamName, APlayersOwnSettingsStay)
{
    setenv("PULSE_PROP_application.icon_name", "their-icon", 1);
    setenv("PIPEWIRE_PROPS", "{ node.latency = 256/48000 }", 1);
    setenv("SDL_APP_NAME", "Their name", 1);
    audio::NameTheStreamInTheEnvironment();
    OpenTheOutput();
    EXPECT_EQ(Environment("PULSE_PROP_application.icon_name"), "their-icon");
    EXPECT_EQ(Environment("PIPEWIRE_PROPS"), "{ node.latency = 256/48000 }");
    EXPECT_EQ(SdlHint("SDL_APP_NAME"), "Their name") << "SDL lets the environment win over the program's hint";
    EXPECT_EQ(SdlHint("SDL_AUDIO_DEVICE_STREAM_NAME"), "Brambleroute");
}

// The environment is not safe to change while other threads read it, and the
// output's threads start while the game's and Qt's run: they leave it alone.
TEST(StreamName, OpeningTheOutputLeavesTheEnvironmentAlone)
{
    ASSERT_EQ(Environment("PULSE_PROP_application.icon_name"), "(unset)");
    OpenTheOutput();
    EXPECT_EQ(SdlHint("SDL_AUDIO_DEVICE_STREAM_NAME"), "Brambleroute");
    EXPECT_EQ(Environment("PULSE_PROP_application.icon_name"), "(unset)");
    EXPECT_EQ(Environment("PIPEWIRE_PROPS"), "(unset)");
}

}  // namespace
