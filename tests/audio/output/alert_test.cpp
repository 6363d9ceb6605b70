// Cues that cannot be played: the default alert instead, nothing thrown,
// nothing sounding; and no device at all.

#include "audio/output/audio_engine.h"
#include "audio/output/play_cue.h"
#include "tests/support/wave_fixture.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Only an upper bound: the waits end as soon as the engine is done. ALSA loading
// its plugins under ThreadSanitizer can take many seconds.
constexpr auto kPatience = 20s;

// The alert may run on the engine's worker while the test thread is counting, so both go through
// the mutex. The closure from Alert holds a plain pointer to this log, so the tests that make
// their own engine declare the log first: it is then destroyed after the engine that calls it.
struct AlertLog {
    std::mutex mutex;
    std::vector<std::thread::id> threads;

    std::function<void()> Alert()
    {
        return [this] {
            std::lock_guard lock(mutex);
            threads.push_back(std::this_thread::get_id());
        };
    }
    std::size_t Count()
    {
        std::lock_guard lock(mutex);
        return threads.size();
    }
};

// A tenth of a second of mono sound: 4410 samples at 44100 Hz.
std::string GoodWave() { return fixture::WaveBytes(fixture::Signal(4410, 5), 44100, 1); }

enum class Where {
    Caller,
    Worker
};

struct BadCue {
    const char* what;
    const char* name;  // what PlayCue is given
    const char* fileName = nullptr;  // what lies in the folder, if anything
    std::string content = {};
    Where alertOn = Where::Worker;
};

// A cue with no file to open owes its alert on the caller's thread. One whose file is there but
// cannot be decoded owes it on the worker, which is the default of alertOn. The row that differs
// in case only needs a file system that tells clk.wav from Clk.wav.
std::vector<BadCue> BadCues()
{
    const std::string good = GoodWave();
    return {
        {"missing", "Clk.wav", nullptr, {}, Where::Caller},
        {"name differs in case only", "Clk.wav", "clk.wav", good, Where::Caller},
        {"no name at all", nullptr, nullptr, {}, Where::Caller},
        {"empty file", "Clk.wav", "Clk.wav", ""},
        {"garbage", "Clk.wav", "Clk.wav", std::string(5000, '\x7f')},
        {"truncated", "Clk.wav", "Clk.wav", good.substr(0, good.size() - 1001)},
        {"header only", "Clk.wav", "Clk.wav", good.substr(0, 44)},
    };
}

TEST(BadCue, GivesTheAlertOnceAndPlaysNothing)
{
    for (const BadCue& c : BadCues()) {
        SCOPED_TRACE(c.what);
        fixture::TempDir dir;
        fixture::KeepCurrentDir keep;
        fixture::CaptureTo(dir.File("capture.raw"));
        // The fileName decides whether a file is made, not the content: the "empty file" row
        // writes a file of no bytes, while the "missing" row writes none.
        if (c.fileName)
            fixture::WriteBytes(dir.File(c.fileName), c.content);
        std::filesystem::current_path(dir.Path());
        AlertLog log;
        {
            // The inner block destroys the engine before the capture is read and before
            // log.threads is looked at without its mutex.
            audio::AudioEngine engine;
            engine.SetDefaultAlert(log.Alert());
            EXPECT_NO_THROW(engine.PlayCue(c.name));
            // For a worker row nothing can be checked yet: the count may still be 0 or already be
            // 1.
            if (c.alertOn == Where::Caller) {
                EXPECT_EQ(log.Count(), 1u) << "the alert must come before PlayCue returns";
            }
            ASSERT_TRUE(engine.WaitUntilQuiet(kPatience));
        }
        // Counted again with the engine gone, so a second alert that came late, say one from the
        // caller and another from the worker, would show as 2.
        ASSERT_EQ(log.Count(), 1u);
        EXPECT_EQ(log.threads[0] == std::this_thread::get_id(), c.alertOn == Where::Caller);
        const auto capture = fixture::ReadCapture(dir.File("capture.raw"));
        EXPECT_EQ(fixture::NextSound(capture, 0), capture.size()) << "something sounded";
    }
}

TEST(BadCue, AFolderOfTheCueNameIsUnreadable)
{
    fixture::TempDir dir;
    fixture::KeepCurrentDir keep;
    fixture::CaptureTo(dir.File("capture.raw"));
    // On Linux a folder can be opened for reading and fails at the first read, so this cue differs
    // from a missing one. The thread of the alert is left open here; just the count matters.
    std::filesystem::create_directory(dir.Path() / "Clk.wav");
    std::filesystem::current_path(dir.Path());
    AlertLog log;
    audio::AudioEngine engine;
    engine.SetDefaultAlert(log.Alert());
    engine.PlayCue("Clk.wav");
    ASSERT_TRUE(engine.WaitUntilQuiet(kPatience));
    EXPECT_EQ(log.Count(), 1u);
}

TEST(BadCue, WithoutAnAlertNothingHappens)
{
    fixture::TempDir dir;
    fixture::KeepCurrentDir keep;
    fixture::CaptureTo(dir.File("capture.raw"));
    // One cue is missing and the other holds junk, so both kinds of failure from the table above
    // are met with no alert set.
    fixture::WriteBytes(dir.File("Badclk.wav"), "junk");
    std::filesystem::current_path(dir.Path());
    audio::AudioEngine engine;
    EXPECT_NO_THROW(engine.PlayCue("Clk.wav"));
    EXPECT_NO_THROW(engine.PlayCue("Badclk.wav"));
    EXPECT_TRUE(engine.WaitUntilQuiet(kPatience));
}

TEST(BadCue, AMissingCueCutsOffTheOneSounding)
{
    fixture::TempDir dir;
    fixture::KeepCurrentDir keep;
    fixture::CaptureTo(dir.File("capture.raw"));
    // Half a second, 22050 samples: a cut about 150 ms after the start leaves some 350 ms that
    // must not be heard.
    const auto signal = fixture::Signal(44100 / 2, 6);
    fixture::WriteWave(dir.File("GameOvr.wav"), signal, 44100, 1);
    std::filesystem::current_path(dir.Path());
    {
        audio::AudioEngine engine;
        engine.PlayCue("GameOvr.wav");
        // Sounding for a while first, however slow the machine is to open the device.
        ASSERT_TRUE(engine.WaitUntilSettled(kPatience));
        std::this_thread::sleep_for(150ms);
        engine.PlayCue("missing.wav");
        ASSERT_TRUE(engine.WaitUntilQuiet(kPatience));
    }
    const auto capture = fixture::ReadCapture(dir.File("capture.raw"));
    const auto expected = fixture::AsDeviceFloats(signal);
    const std::size_t start = fixture::NextSound(capture, 0);
    // The length of the run that equals the cue from its start. Above 0 it proves the cue was
    // sounding; below the full size it proves the cue was cut.
    const std::size_t heard = fixture::MatchLength(capture, start, expected);
    EXPECT_GT(heard, 0u);
    EXPECT_LT(heard, expected.size());
    // Silence from the cut to the end of the capture: the old cue does not go on later.
    EXPECT_EQ(fixture::NextSound(capture, start + heard), capture.size());
}

TEST(NoDevice, CuesAreSilentWithoutAlertOrError)
{
    struct Case {
        const char* driver;
        const char* device;
    };
    // A driver SDL does not know, and a known one whose device cannot open.
    for (const Case c : {Case{"no_such_driver", nullptr}, Case{"alsa", "no_such_pcm"}}) {
        SCOPED_TRACE(c.driver);
        // The driver and device are chosen before this round's engine exists, since SDL takes them
        // from the environment when it starts its audio and opens the device.
        setenv("SDL_AUDIODRIVER", c.driver, 1);
        if (c.device)
            setenv("AUDIODEV", c.device, 1);
        fixture::TempDir dir;
        fixture::KeepCurrentDir keep;
        fixture::WriteBytes(dir.File("Clk.wav"), GoodWave());
        std::filesystem::current_path(dir.Path());
        AlertLog log;
        audio::AudioEngine engine;
        engine.SetDefaultAlert(log.Alert());
        EXPECT_NO_THROW(engine.PlayCue("Clk.wav"));
        ASSERT_TRUE(engine.WaitUntilQuiet(kPatience));
        EXPECT_EQ(engine.Status(), audio::OutputStatus::Unavailable);
        // The cue itself is good, so a missing device must not be reported as a bad cue.
        EXPECT_EQ(log.Count(), 0u);
        EXPECT_NO_THROW(engine.PlayCue("Clk.wav"));  // and again, once known absent
        ASSERT_TRUE(engine.WaitUntilQuiet(kPatience));
        EXPECT_EQ(log.Count(), 0u);
        // Otherwise the device name would stay in the environment for whatever runs next in this
        // process.
        unsetenv("AUDIODEV");
    }
}

// The program-wide functions, as the game calls them.
TEST(GlobalCues, AlertUntilShutDownThenNothing)
{
    // The folder stays empty, so Clk.wav is a missing cue. Its alert comes on the calling thread,
    // which is why the count can be checked without a wait.
    fixture::TempDir dir;
    fixture::KeepCurrentDir keep;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::filesystem::current_path(dir.Path());
    AlertLog log;
    SetDefaultAlert(log.Alert());
    PlayCue("Clk.wav");
    EXPECT_EQ(log.Count(), 1u);
    audio::Shutdown();
    // The same missing cue as before, so an unchanged count is due to the shutdown and not to the
    // cue.
    PlayCue("Clk.wav");
    EXPECT_EQ(log.Count(), 1u);
}

}  // namespace
