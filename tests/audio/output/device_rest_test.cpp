// The device closed after a long silence (SDL's thread of a paused device
// still runs) and opened again at the next request, captured through SDL's
// disk driver: each open starts the capture file anew.

#include "audio/output/audio_engine.h"
#include "tests/support/audio_threads.h"
#include "tests/support/wave_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace std::chrono_literals;
using fixture::MatchLength;
using fixture::NextSound;
using fixture::WaitForAudioThreads;

constexpr auto kPatience = 5s;
// The silence after which the fixture's engine closes its device; short, so that each test can sit
// through it.
constexpr auto kRest = 300ms;

// The members' order matters: capturePath is built from dir, and the engine, declared last, is
// destroyed first, while the folder it writes to still exists.
class DeviceRest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixture::CaptureTo(capturePath);
        std::filesystem::current_path(dir.Path());
    }

    // Writes a mono cue and returns what the device should receive for it, each sample on both
    // channels. Different seeds give different signals, so one cue is not mistaken for another in
    // a capture.
    std::vector<float> MakeCue(const std::string& name, double seconds, std::uint32_t seed)
    {
        const auto signal = fixture::Signal(static_cast<std::size_t>(seconds * audio::kDeviceRate), seed);
        fixture::WriteWave(dir.File(name), signal, audio::kDeviceRate, 1);
        return fixture::AsDeviceFloats(signal);
    }

    // A cue, heard out, then the silence that closes the device.
    void SoundThenRest()
    {
        MakeCue("Clk.wav", 0.1, 5);
        engine.PlayCue("Clk.wav");
        ASSERT_TRUE(engine.WaitUntilQuiet(kPatience));
        // A paused device keeps its SDL thread, so no thread left means that the device is closed
        // and not merely paused.
        ASSERT_TRUE(WaitForAudioThreads(0, kPatience)) << "the device stayed open";
        // Resting is no failure: the status stays Open although the device is closed.
        ASSERT_EQ(engine.Status(), audio::OutputStatus::Open);
    }

    // Everything the device received since it was last opened.
    std::vector<float> Capture()
    {
        // Shutting down first ends the writing before the file is read. The engine plays nothing
        // afterwards, so a test calls this last.
        engine.Shutdown();
        return fixture::ReadCapture(capturePath);
    }

    fixture::TempDir dir;
    fixture::KeepCurrentDir keepDir;
    std::string capturePath = dir.File("capture.raw");
    audio::AudioEngine engine{kRest};
};

TEST_F(DeviceRest, APausedDeviceStaysOpenUntilTheSilenceIsLong)
{
    // An engine of its own with a long limit. The fixture's engine gets no request here, so the
    // one thread counted below belongs to this one.
    audio::AudioEngine patient{60s};
    MakeCue("Clk.wav", 0.1, 5);
    patient.PlayCue("Clk.wav");
    ASSERT_TRUE(patient.WaitUntilQuiet(kPatience));
    // 900 ms, well past the fixture's limit of 300 ms but far short of this engine's 60 s.
    std::this_thread::sleep_for(3 * kRest);
    EXPECT_EQ(fixture::SdlAudioThreads(), 1) << "closed before its silence was over";
}

TEST_F(DeviceRest, ACueAfterTheCloseSoundsWholeFromItsFirstSample)
{
    SoundThenRest();
    EXPECT_TRUE(engine.OutputAvailable());
    const auto cue = MakeCue("about.wav", 0.3, 6);
    engine.PlayCue("about.wav");
    ASSERT_TRUE(engine.WaitUntilQuiet(kPatience));
    EXPECT_EQ(fixture::SdlAudioThreads(), 1);

    const auto capture = Capture();
    // Opening again started the file anew, so the Clk.wav heard before the rest is not in it and
    // the first sound must be about.wav.
    const std::size_t start = NextSound(capture, 0);
    ASSERT_LT(start, capture.size()) << "nothing was played after the close";
    EXPECT_EQ(MatchLength(capture, start, cue), cue.size());
    EXPECT_EQ(NextSound(capture, start + cue.size()), capture.size());
}

TEST_F(DeviceRest, TheNewestOfCuesAskedForWhileClosedWins)
{
    SoundThenRest();
    MakeCue("GameOvr.wav", 0.5, 7);
    const auto newest = MakeCue("Badclk.wav", 0.2, 8);
    engine.PlayCue("GameOvr.wav");
    engine.PlayCue("Badclk.wav");
    ASSERT_TRUE(engine.WaitUntilQuiet(kPatience));

    const auto capture = Capture();
    // The older cue may have begun before the newer one cut it: the newer
    // one is looked for wherever it starts.
    std::size_t found = capture.size();
    // Steps by whole frames, and stops where too little of the capture is left to hold the newest
    // cue whole.
    for (std::size_t i = NextSound(capture, 0); i + newest.size() <= capture.size(); i += audio::kDeviceChannels) {
        if (MatchLength(capture, i, newest) == newest.size()) {
            found = i;
            break;
        }
    }
    ASSERT_LT(found, capture.size()) << "the newest cue was not heard whole";
    // The older cue lasts 0.5 s against 0.2 s, so if it went on beside or after the newer one, it
    // would show here.
    EXPECT_EQ(NextSound(capture, found + newest.size()), capture.size());
}

TEST_F(DeviceRest, ShutdownWhileClosedEndsTheAudioSubsystem)
{
    SoundThenRest();
    ASSERT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the subsystem stays up while the device rests";
    engine.Shutdown();
    EXPECT_EQ(engine.Status(), audio::OutputStatus::ShutDown);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    engine.PlayCue("Clk.wav");
    engine.WakeOutput();
    EXPECT_FALSE(engine.OutputAvailable());
    // Gives a device wrongly opened by the requests above time to show its thread.
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(fixture::SdlAudioThreads(), 0);
}

TEST_F(DeviceRest, AFailedReopenIsUnavailableAndTheNextRequestTriesAgain)
{
    SoundThenRest();
    // The folder does not exist, so the disk driver cannot create its file and the opening fails.
    fixture::CaptureTo(dir.File("no such folder/capture.raw"));
    engine.PlayCue("Clk.wav");
    ASSERT_TRUE(engine.WaitUntilQuiet(kPatience));
    EXPECT_EQ(engine.Status(), audio::OutputStatus::Unavailable);
    // Asking tries the opening again, and the path is still bad.
    EXPECT_FALSE(engine.OutputAvailable());
    EXPECT_EQ(fixture::SdlAudioThreads(), 0);

    fixture::CaptureTo(capturePath);
    const auto cue = MakeCue("about.wav", 0.2, 9);
    engine.PlayCue("about.wav");
    ASSERT_TRUE(engine.WaitUntilQuiet(kPatience));
    EXPECT_EQ(engine.Status(), audio::OutputStatus::Open);
    EXPECT_TRUE(engine.OutputAvailable());
    const auto capture = Capture();
    const std::size_t start = NextSound(capture, 0);
    ASSERT_LT(start, capture.size()) << "nothing was played after the output came back";
    // A match from the first sound on also shows that the Clk.wav asked for during the failure was
    // dropped, not kept and played late.
    EXPECT_EQ(MatchLength(capture, start, cue), cue.size());
}

}  // namespace
