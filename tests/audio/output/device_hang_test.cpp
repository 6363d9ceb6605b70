// The sound device opened again after a rest, when that opening fails or
// hangs: SDL's disk driver writing into a folder's place or into a named pipe
// that nobody reads, which blocks the opening as a hung sound server does.

#include "audio/output/audio_engine.h"
#include "audio/output/output_probe.h"
#include "tests/support/audio_threads.h"
#include "tests/support/step_gate.h"
#include "tests/support/wave_fixture.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <future>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Step = audio::OutputStep;

constexpr auto kPatience = 5s;
constexpr auto kRest = 300ms;

class Silent : public audio::SoundSource {
public:
    bool MixInto(float*, int) override { return false; }
};

class DeviceAgain : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixture::CaptureTo(capturePath);
        std::filesystem::current_path(dir.Path());
        fixture::WriteWave(dir.File("Clk.wav"), fixture::Signal(4410, 5), audio::kDeviceRate, 1);
        audio::SetOutputProbe(&probe);
    }

    // A cue, heard out, then the silence that closes the device.
    void SoundThenRest()
    {
        engine.PlayCue("Clk.wav");
        ASSERT_TRUE(engine.WaitUntilQuiet(kPatience));
        ASSERT_TRUE(fixture::WaitForAudioThreads(0, kPatience)) << "the device stayed open";
    }

    fixture::TempDir dir;
    fixture::KeepCurrentDir keepDir;
    std::string capturePath = dir.File("capture.raw");
    fixture::StepGate<Step> gate;
    const audio::OutputProbe probe = gate.Hook();
    // Cleared once the engine below is gone, its worker with it.
    struct ProbeCleared {
        ~ProbeCleared() { audio::SetOutputProbe(nullptr); }
    } probeCleared;
    audio::AudioEngine engine{kRest};
};

struct Closed {
    const char* name;
    bool failed;  // the last try to open it again failed; else it only rests
};

void PrintTo(const Closed& c, std::ostream* out) { *out << c.name; }

class Available : public DeviceAgain, public ::testing::WithParamInterface<Closed> { };

// Asked before a piece is opened, the output is opened again, so the answer
// is about the device as it is now.
TEST_P(Available, OpensTheDeviceAgain)
{
    SoundThenRest();
    if (GetParam().failed) {
        std::filesystem::remove(capturePath);
        std::filesystem::create_directory(capturePath);  // the driver cannot write there
        engine.PlayCue("Clk.wav");
        ASSERT_TRUE(engine.WaitUntilSettled(kPatience));
        ASSERT_EQ(engine.Status(), audio::OutputStatus::Unavailable);
        std::filesystem::remove(capturePath);
    }
    gate.HoldAt(Step::Opened);  // the worker cannot let the device rest meanwhile
    EXPECT_TRUE(engine.OutputAvailable());
    EXPECT_EQ(engine.Status(), audio::OutputStatus::Open);
    ASSERT_TRUE(gate.WaitUntilHeld(Step::Opened, 2s)) << "the device was not opened again";
    EXPECT_TRUE(fixture::WaitForAudioThreads(1, kPatience));
    gate.ReleaseAll();
}

INSTANTIATE_TEST_SUITE_P(Device, Available, ::testing::Values(Closed{"AtRest", false}, Closed{"AfterAFailedReopen", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Reads the pipe until its writer closes it, so a hung opening goes on.
class PipeReader {
public:
    explicit PipeReader(std::string path) : path_(std::move(path)) { }
    ~PipeReader()
    {
        if (reader_.joinable())
            reader_.join();
    }
    void Start()
    {
        reader_ = std::thread([path = path_] {
            const int fd = open(path.c_str(), O_RDONLY);
            char buffer[4096];
            while (fd >= 0 && read(fd, buffer, sizeof buffer) > 0) {
            }
            if (fd >= 0)
                close(fd);
        });
    }

private:
    std::string path_;
    std::thread reader_;
};

// While the worker hangs in SDL's opening, the other threads' requests all
// return, and shutting down takes no more than its own limit.
TEST_F(DeviceAgain, AnOpeningThatHangsHoldsUpNoOtherThread)
{
    Silent source;
    engine.AddSource(&source);
    SoundThenRest();
    std::filesystem::remove(capturePath);
    ASSERT_EQ(mkfifo(capturePath.c_str(), 0600), 0);
    PipeReader reader(capturePath);  // joined last, after the engine let go of the pipe

    gate.HoldAt(Step::Opening);
    engine.PlayCue("Clk.wav");
    ASSERT_TRUE(gate.WaitUntilHeld(Step::Opening));
    gate.Release(Step::Opening);  // on into the pipe, where it blocks

    auto requests = std::async(std::launch::async, [&] {
        engine.RemoveSource(&source);
        engine.AddSource(&source);
        engine.WakeOutput();
        engine.PlayCue("Clk.wav");
        const bool available = engine.OutputAvailable();
        engine.RemoveSource(&source);
        return available;
    });
    const bool returned = requests.wait_for(audio::AudioEngine::kOpenWait + kPatience) == std::future_status::ready;
    EXPECT_TRUE(returned) << "a request waited for the hung opening";

    const auto quitting = std::chrono::steady_clock::now();
    engine.Shutdown();
    EXPECT_LT(std::chrono::steady_clock::now() - quitting, 3s);
    reader.Start();
    if (returned) {
        EXPECT_FALSE(requests.get()) << "no device was open";
    }
}

}  // namespace
