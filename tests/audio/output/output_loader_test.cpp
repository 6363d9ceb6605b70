// The program's side of the sound output: the module loaded on a thread of
// its own, cues asked for while it loads, and no module at all.
#include "audio/output/output_loader.h"
#include "audio/output/output_probe.h"
#include "tests/support/step_gate.h"
#include "tests/support/wave_fixture.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <future>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

constexpr auto kPatience = 5s;

std::atomic<int> alerts{0};
void CountAlert() { ++alerts; }

// Holds the stand-in module's loading until Open.
class Gate {
public:
    Gate()
    {
        EXPECT_EQ(pipe(fds_), 0);
        setenv("FAKE_SOUND_GATE_FD", std::to_string(fds_[0]).c_str(), 1);
    }
    ~Gate()
    {
        Open();
        unsetenv("FAKE_SOUND_GATE_FD");
    }
    void Open()
    {
        if (open_)
            return;
        open_ = true;
        EXPECT_EQ(write(fds_[1], "x", 1), 1);
    }

private:
    int fds_[2] = {-1, -1};
    bool open_ = false;
};

// What the stand-in module was handed so far.
std::string FakeLog()
{
    void* module = dlopen(FAKE_SOUND_MODULE, RTLD_NOW | RTLD_NOLOAD);
    if (!module)
        return "(not loaded)";
    auto log = reinterpret_cast<const char* (*)()>(dlsym(module, "fake_sound_log"));
    return log ? log() : "(no log)";
}

// A folder with two cue files whose contents tell them apart.
class LoaderTest : public testing::Test {
protected:
    void SetUp() override
    {
        alerts = 0;
        fixture::WriteBytes(dir.File("first.wav"), "first");
        fixture::WriteBytes(dir.File("second.wav"), "second");
        std::filesystem::current_path(dir.Path());
    }

    fixture::TempDir dir;
    fixture::KeepCurrentDir keep;
};

TEST_F(LoaderTest, WithoutTheModuleCuesAreSilentAndAMissingFileAlerts)
{
    audio::OutputLoader loader(dir.File("no_such_module.so"));
    loader.SetDefaultAlert(CountAlert);
    loader.PlayCue("missing.wav");  // while it still tries to load
    EXPECT_EQ(alerts, 1) << "the alert must come before PlayCue returns";
    ASSERT_TRUE(loader.WaitUntilLoaded(kPatience));
    EXPECT_EQ(loader.Status(), audio::OutputLoader::State::Failed);
    EXPECT_NE(loader.Failure().find("no_such_module.so"), std::string::npos) << loader.Failure();

    loader.PlayCue("first.wav");
    EXPECT_EQ(alerts, 1) << "a present file stays silent, without an alert";
    loader.PlayCue("missing.wav");
    EXPECT_EQ(alerts, 2);
    audio::SoundSource* none = nullptr;
    loader.AddSource(none);  // returns at once: nothing to wait for any more
    loader.RemoveSource(none);
    loader.WakeOutput();
}

TEST_F(LoaderTest, AModuleWithoutTheEntryCountsAsMissing)
{
    // Any shared object that is not ours: the C library serves.
    audio::OutputLoader loader("libc.so.6");
    loader.SetDefaultAlert(CountAlert);
    loader.StartLoading();
    ASSERT_TRUE(loader.WaitUntilLoaded(kPatience));
    EXPECT_EQ(loader.Status(), audio::OutputLoader::State::Failed);
    loader.PlayCue("missing.wav");
    EXPECT_EQ(alerts, 1);
}

// Asked for while the module loads: only the newest request reaches it, from
// the file as it was found at the moment of the call.
TEST_F(LoaderTest, TheNewestCueAskedForWhileLoadingPlaysOnceReady)
{
    struct Case {
        std::vector<const char*> cues;
        std::string handedOver;
        int alerts;
    };
    const Case cases[] = {
        {{"first.wav"}, "alert;play first;", 0},
        {{"first.wav", "second.wav"}, "alert;play second;", 0},
        {{"second.wav", "missing.wav"}, "alert;", 1},  // a missing file silences the older cue
        {{"missing.wav", "first.wav"}, "alert;play first;", 1},
    };
    // One process holds one module, so the cases share it; each looks at what
    // it added to the log.
    for (const Case& c : cases) {
        alerts = 0;
        Gate gate;
        const std::string before = FakeLog() == "(not loaded)" ? "" : FakeLog();
        audio::OutputLoader loader(FAKE_SOUND_MODULE);
        loader.SetDefaultAlert(CountAlert);
        loader.StartLoading();
        for (const char* cue : c.cues)
            loader.PlayCue(cue);
        EXPECT_EQ(alerts, c.alerts) << c.cues.back();
        // The folder changes before the module is there: the files were opened already.
        fixture::TempDir elsewhere;
        fixture::KeepCurrentDir back;
        std::filesystem::current_path(elsewhere.Path());
        EXPECT_EQ(loader.Status(), audio::OutputLoader::State::Loading);
        gate.Open();
        ASSERT_TRUE(loader.WaitUntilLoaded(kPatience));
        EXPECT_EQ(loader.Status(), audio::OutputLoader::State::Ready);
        EXPECT_EQ(FakeLog().substr(before.size()), c.handedOver) << c.cues.back();
        EXPECT_EQ(alerts, c.alerts) << c.cues.back();
    }
}

// A cue whose thread has looked at the loader just as the module finishes
// loading still reaches the module: its fate is decided in one look.
TEST_F(LoaderTest, ACueAskedForAsTheModuleFinishesLoadingPlays)
{
    Gate gate;
    const std::string before = FakeLog() == "(not loaded)" ? "" : FakeLog();
    audio::OutputLoader loader(FAKE_SOUND_MODULE);
    fixture::StepGate<audio::OutputStep> steps;
    const audio::OutputProbe probe = steps.Hook();
    audio::SetOutputProbe(&probe);
    struct ProbeCleared {
        ~ProbeCleared() { audio::SetOutputProbe(nullptr); }
    } probeCleared;
    loader.StartLoading();
    steps.HoldAt(audio::OutputStep::CueQueued);
    auto cue = std::async(std::launch::async, [&] { loader.PlayCue("first.wav"); });
    ASSERT_TRUE(steps.WaitUntilHeld(audio::OutputStep::CueQueued));
    gate.Open();
    ASSERT_TRUE(loader.WaitUntilLoaded(kPatience));
    steps.ReleaseAll();
    cue.wait();
    EXPECT_EQ(loader.Status(), audio::OutputLoader::State::Ready);
    EXPECT_EQ(FakeLog().substr(before.size()), "play first;");
}

TEST_F(LoaderTest, OnceReadyEverythingGoesStraightToTheModule)
{
    audio::OutputLoader loader(FAKE_SOUND_MODULE);
    loader.SetDefaultAlert(CountAlert);  // before loading: handed over when ready
    loader.StartLoading();
    ASSERT_TRUE(loader.WaitUntilLoaded(kPatience));
    ASSERT_EQ(loader.Status(), audio::OutputLoader::State::Ready);
    EXPECT_EQ(FakeLog(), "alert;");

    loader.PlayCue("first.wav");
    loader.PlayCue("missing.wav");  // the module alerts for it, as its engine does
    audio::SoundSource* source = nullptr;
    loader.AddSource(source);
    loader.WakeOutput();
    loader.RemoveSource(source);
    loader.Shutdown();
    loader.RemoveSource(source);  // still let go of after the end
    loader.PlayCue("first.wav");  // and nothing after the end
    EXPECT_EQ(FakeLog(), "alert;play first;play (none);add;wake;remove;shutdown;remove;");
    EXPECT_EQ(alerts, 0) << "the module's alert, not the loader's";
    auto alert = reinterpret_cast<void (*)()>(dlsym(dlopen(FAKE_SOUND_MODULE, RTLD_NOW | RTLD_NOLOAD), "fake_sound_alert"));
    ASSERT_NE(alert, nullptr);
    alert();
    EXPECT_EQ(alerts, 1) << "the module calls the alert the program set";
}

TEST_F(LoaderTest, AddingASourceWaitsForTheModule)
{
    Gate gate;
    audio::OutputLoader loader(FAKE_SOUND_MODULE);
    audio::SoundSource* source = nullptr;
    auto added = std::async(std::launch::async, [&] { loader.AddSource(source); });
    EXPECT_EQ(added.wait_for(200ms), std::future_status::timeout);
    gate.Open();
    ASSERT_EQ(added.wait_for(kPatience), std::future_status::ready);
    EXPECT_EQ(FakeLog(), "add;");
}

TEST_F(LoaderTest, ShutDownWhileLoadingStopsTheModuleToo)
{
    Gate gate;
    audio::OutputLoader loader(FAKE_SOUND_MODULE);
    loader.PlayCue("first.wav");
    auto stopped = std::async(std::launch::async, [&] { loader.Shutdown(); });
    while (loader.Status() != audio::OutputLoader::State::ShutDown)
        std::this_thread::sleep_for(1ms);
    gate.Open();
    ASSERT_EQ(stopped.wait_for(kPatience), std::future_status::ready);
    EXPECT_EQ(FakeLog(), "shutdown;") << "nothing asked for before the end may play after it";
}

// The real module on SDL's disk driver: a cue asked for before the module is
// there is heard once it is.
TEST_F(LoaderTest, TheSoundModulePlaysACueAskedForBeforeItWasLoaded)
{
    const auto signal = fixture::Signal(4410, 7);
    fixture::WriteWave(dir.File("Clk.wav"), signal, 44100, 1);
    const std::string capture = dir.File("capture.raw");
    fixture::CaptureTo(capture);
    audio::OutputLoader loader(SOUND_MODULE);
    loader.PlayCue("Clk.wav");
    ASSERT_TRUE(loader.WaitUntilLoaded(kPatience));
    ASSERT_EQ(loader.Status(), audio::OutputLoader::State::Ready) << loader.Failure();
    const std::vector<float> expected = fixture::AsDeviceFloats(signal);
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    std::size_t heard = 0;
    while (heard < expected.size() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(20ms);
        const std::vector<float> samples = fixture::ReadCapture(capture);
        const std::size_t start = fixture::NextSound(samples, 0);
        heard = start < samples.size() ? fixture::MatchLength(samples, start, expected) : 0;
    }
    EXPECT_EQ(heard, expected.size());
    loader.Shutdown();
}

}  // namespace
