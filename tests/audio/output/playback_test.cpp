// What reaches the sound device, captured through SDL's disk driver (raw
// device-format samples, written at real-time pace).

#include "audio/output/audio_engine.h"
#include "tests/support/wait_until.h"
#include "tests/support/wave_fixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <functional>
#include <thread>

namespace {

using namespace std::chrono_literals;
using fixture::MatchLength;
using fixture::NextSound;

constexpr auto kPatience = 5s;

class Playback : public ::testing::Test {
protected:
    void SetUp() override { fixture::CaptureTo(capturePath); }

    // A cue file in the temp folder; returns what the device must receive.
    std::vector<float> MakeCue(const std::string& name, double seconds, std::uint32_t seed)
    {
        const auto signal = fixture::Signal(static_cast<std::size_t>(seconds * audio::kDeviceRate), seed);
        fixture::WriteWave(dir.File(name), signal, audio::kDeviceRate, 1);
        return fixture::AsDeviceFloats(signal);
    }

    std::vector<float> Capture()
    {
        engine.Shutdown();  // closes the capture file
        return fixture::ReadCapture(capturePath);
    }

    static bool SilentFrom(const std::vector<float>& capture, std::size_t from)
    {
        return NextSound(capture, from) == capture.size();
    }

    fixture::TempDir dir;
    fixture::KeepCurrentDir keepDir;
    std::string capturePath = dir.File("capture.raw");
    audio::AudioEngine engine;
};

TEST_F(Playback, TheDeviceReceivesTheWholeCueOnceThenSilence)
{
    const auto cue = MakeCue("Clk.wav", 0.2, 11);
    std::filesystem::current_path(dir.Path());
    engine.PlayCue("Clk.wav");
    ASSERT_TRUE(engine.WaitUntilQuiet(kPatience));
    EXPECT_EQ(engine.Status(), audio::OutputStatus::Open);

    const auto capture = Capture();
    const std::size_t start = NextSound(capture, 0);
    ASSERT_LT(start, capture.size()) << "nothing was played";
    EXPECT_EQ(start % audio::kDeviceChannels, 0u) << "channels out of step";
    EXPECT_EQ(MatchLength(capture, start, cue), cue.size());
    EXPECT_TRUE(SilentFrom(capture, start + cue.size()));
}

TEST_F(Playback, ASecondCueCutsTheFirstAndPlaysFromItsStart)
{
    const auto first = MakeCue("GameOvr.wav", 0.6, 21);
    const auto second = MakeCue("about.wav", 0.15, 22);
    std::filesystem::current_path(dir.Path());
    engine.PlayCue("GameOvr.wav");
    // Sounding for a while first, however slow the machine is to open the device.
    ASSERT_TRUE(engine.WaitUntilSettled(kPatience));
    std::this_thread::sleep_for(150ms);
    engine.PlayCue("about.wav");
    ASSERT_TRUE(engine.WaitUntilQuiet(kPatience));

    const auto capture = Capture();
    const std::size_t start = NextSound(capture, 0);
    const std::size_t heard = MatchLength(capture, start, first);
    EXPECT_GT(heard, 0u);
    EXPECT_LT(heard, first.size()) << "the first cue played to its end";
    const std::size_t next = NextSound(capture, start + heard);
    // A short gap at most: the first stops before the second is decoded.
    EXPECT_LT(next - (start + heard), audio::kDeviceRate / 4 * audio::kDeviceChannels);
    EXPECT_EQ(MatchLength(capture, next, second), second.size());
    EXPECT_TRUE(SilentFrom(capture, next + second.size())) << "the rest of the first cue came back";
}

TEST_F(Playback, TheNameIsOpenedInTheCurrentFolderAtTheMomentOfTheCall)
{
    fixture::TempDir other;
    const auto here = MakeCue("Clk.wav", 0.1, 31);
    const auto signal = fixture::Signal(audio::kDeviceRate / 10, 32);
    fixture::WriteWave(other.File("Clk.wav"), signal, audio::kDeviceRate, 1);
    const auto there = fixture::AsDeviceFloats(signal);

    std::filesystem::current_path(dir.Path());
    engine.PlayCue("Clk.wav");
    // Moving away and deleting the file at once must not change what plays.
    std::filesystem::current_path(other.Path());
    std::filesystem::remove(dir.File("Clk.wav"));
    ASSERT_TRUE(engine.WaitUntilQuiet(kPatience));
    engine.PlayCue("Clk.wav");
    ASSERT_TRUE(engine.WaitUntilQuiet(kPatience));

    const auto capture = Capture();
    const std::size_t first = NextSound(capture, 0);
    ASSERT_EQ(MatchLength(capture, first, here), here.size());
    const std::size_t second = NextSound(capture, first + here.size());
    EXPECT_EQ(MatchLength(capture, second, there), there.size());
}

// SDL's audio pulls in its event layer, which by default takes SIGINT and
// SIGTERM for itself; nobody here reads SDL events, so the game would no
// longer stop on them.
TEST_F(Playback, TheOutputLeavesTheProcessSignalsAlone)
{
    MakeCue("Clk.wav", 0.05, 51);
    std::filesystem::current_path(dir.Path());
    engine.PlayCue("Clk.wav");
    ASSERT_TRUE(engine.WaitUntilSettled(kPatience));
    ASSERT_EQ(engine.Status(), audio::OutputStatus::Open);
    for (int signal : {SIGINT, SIGTERM}) {
        struct sigaction current { };
        sigaction(signal, nullptr, &current);
        EXPECT_EQ(current.sa_handler, SIG_DFL) << "signal " << signal;
    }
}

// A steady sawtooth standing in for the music: frame n has a known value.
class Sawtooth : public audio::SoundSource {
public:
    static float At(std::size_t frame) { return static_cast<float>(frame % 441) / 2205.0f - 0.1f; }
    bool MixInto(float* out, int frames) override
    {
        for (int i = 0; i < frames; ++i, ++frame_) {
            out[2 * i] += At(frame_);
            out[2 * i + 1] -= At(frame_);
        }
        return true;
    }

private:
    std::size_t frame_ = 0;
};

// SDL reads its hints unlocked from its audio thread: ours must all be in
// place before the device opens, not set later when the first cue decodes.
TEST_F(Playback, EveryHintIsSetBeforeTheDeviceOpens)
{
    Sawtooth music;
    engine.AddSource(&music);
    ASSERT_TRUE(engine.WaitUntilSettled(kPatience));
    ASSERT_EQ(engine.Status(), audio::OutputStatus::Open);
    for (auto [hint, value] : {std::pair{SDL_HINT_WAVE_TRUNCATION, "strict"}, {SDL_HINT_NO_SIGNAL_HANDLERS, "1"}}) {
        const char* set = SDL_GetHint(hint);
        EXPECT_STREQ(set ? set : "(unset)", value) << hint;
    }
    engine.RemoveSource(&music);
}

TEST_F(Playback, AnotherSourceKeepsSoundingUnchangedWhileCuesComeAndGo)
{
    const auto first = MakeCue("Clk.wav", 0.4, 41);
    const auto second = MakeCue("Badclk.wav", 0.1, 42);
    std::filesystem::current_path(dir.Path());
    Sawtooth music;
    engine.AddSource(&music);
    std::this_thread::sleep_for(100ms);
    engine.PlayCue("Clk.wav");
    ASSERT_TRUE(engine.WaitUntilSettled(kPatience));
    std::this_thread::sleep_for(150ms);
    engine.PlayCue("Badclk.wav");
    std::this_thread::sleep_for(400ms);
    ASSERT_TRUE(engine.WaitUntilSettled(kPatience));
    engine.RemoveSource(&music);
    auto capture = Capture();

    // Take the music away again; what is left must be exactly the cues.
    const std::size_t begin = NextSound(capture, 0);
    ASSERT_LT(begin, capture.size());
    std::size_t end = capture.size();
    while (end > begin && std::fabs(capture[end - 1]) <= 1e-6f)
        --end;  // after RemoveSource
    for (std::size_t i = begin; i < end; ++i) {
        const std::size_t frame = (i - begin) / 2;
        capture[i] -= (i - begin) % 2 ? -Sawtooth::At(frame) : Sawtooth::At(frame);
    }
    const std::vector<float> cues(capture.begin() + static_cast<std::ptrdiff_t>(begin),
                                  capture.begin() + static_cast<std::ptrdiff_t>(end));
    const std::size_t start = NextSound(cues, 0, 1e-5f);
    ASSERT_LT(start, cues.size()) << "no cue was heard over the music";
    const std::size_t heard = MatchLength(cues, start, first);
    EXPECT_GT(heard, 0u);
    EXPECT_LT(heard, first.size());
    const std::size_t next = NextSound(cues, start + heard, 1e-5f);
    EXPECT_EQ(MatchLength(cues, next, second), second.size());
    // Music alone after the cues: the output was not paused under it.
    EXPECT_EQ(NextSound(cues, next + second.size(), 1e-5f), cues.size());
    EXPECT_GT(cues.size() - (next + second.size()), audio::kDeviceRate / 10 * audio::kDeviceChannels);
}

// Says whether it sounds as it enters a callback, and can be held there, so
// a test can make its answer stale by the time the callback returns.
class HeldSource : public audio::SoundSource {
public:
    bool MixInto(float*, int) override
    {
        const bool sounding = playing.load();
        calls.fetch_add(1);
        if (hold.load()) {
            inside.store(true);
            while (hold.load())
                std::this_thread::yield();
        }
        return sounding;
    }

    std::atomic<bool> playing{false};
    std::atomic<bool> hold{true};
    std::atomic<bool> inside{false};
    std::atomic<int> calls{0};
};

bool WaitFor(const std::function<bool()>& done)
{
    return fixture::WaitUntil(done, kPatience, 1ms);
}

// A source that starts playing and wakes the output while the callback that
// found it quiet is still running: that callback's late "quiet" must not
// pause the output under the source's feet (the music then stood still).
TEST_F(Playback, AWakeDuringTheCallbackThatFoundTheSourceQuietKeepsTheOutputRunning)
{
    HeldSource source;
    engine.AddSource(&source);
    ASSERT_TRUE(WaitFor([&] { return source.inside.load(); }));
    source.playing.store(true);
    engine.WakeOutput();
    // Time for the worker to reach the device while the callback is held.
    std::this_thread::sleep_for(100ms);
    source.hold.store(false);
    const int before = source.calls.load();
    EXPECT_TRUE(WaitFor([&] { return source.calls.load() > before + 8; })) << "the output paused while the source played";
    engine.RemoveSource(&source);
}

}  // namespace
