// The game's side of the music against the music program, each figure with
// a baseline measured in the same run:
// - the first Play after the panel opens (Prepare, Open, Play, until the
//   position first moves), and a later Open, through MusicProcess against the
//   same requests written to the program by hand;
// - a request's round trip, stop to `stopped`, the real program against the
//   stand-in that answers at once;
// - the game side's memory and threads before a song and after it and its
//   rest, and the program's own memory while it plays;
// - each call of MusicProcess, and its Close and destruction, against a
//   program that hangs (stopped with SIGSTOP) and against one that answers.

#include "tests/support/midi_fixture.h"
#include "tests/support/wave_fixture.h"
#include "tests/ui/music_process_support.h"
#include "ui/music_process.h"

#include <QCoreApplication>
#include <QFile>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

const fixture::TempDir folder;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

std::string Write(const std::string& name, const std::string& bytes)
{
    const std::string path = folder.File(name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

const std::string song = Write("song.mid", fixture::NotesPiece(4).bytes);  // two seconds
const std::string longSong = Write("long.mid", fixture::NotesPiece(120).bytes);  // a minute

// A number of /proc/<pid>/status ("VmRSS", "VmHWM" in kB; "Threads").
qint64 Status(qint64 pid, const char* name)
{
    QFile status(pid ? QStringLiteral("/proc/%1/status").arg(pid) : QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(name) + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').first().toLongLong();
    return -1;
}

bool Stopped(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    const qsizetype name = text.lastIndexOf(')');
    return name > 0 && text.mid(name + 2, 1) == "T";
}

// The protocol written by hand: the least any player of the program pays.
class Speaker {
public:
    explicit Speaker(const char* program)
    {
        process_.setProgram(QString::fromLocal8Bit(program));
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QIODevice::ReadWrite | QIODevice::Unbuffered);
    }
    ~Speaker()
    {
        process_.closeWriteChannel();
        if (!process_.waitForFinished(1000))
            process_.kill();
        process_.waitForFinished();
    }
    void Say(const std::string& line) { process_.write(QByteArray::fromStdString(line + '\n')); }
    // Reads notices until one starts with `word` (and, for a tick, moved); false when none came.
    bool Await(const char* word)
    {
        for (;;) {
            while (!process_.canReadLine())
                if (!process_.waitForReadyRead(10'000))
                    return false;
            const QByteArray line = process_.readLine().trimmed();
            if (line.startsWith(word) && line != "tick 0")
                return true;
            if (line.startsWith("error"))
                return false;
        }
    }

private:
    QProcess process_;
};

void Failed(benchmark::State& state, const char* what) { state.SkipWithError(what); }

// A refusal thrown by Open ends the benchmark with its text.
template <void (*Run)(benchmark::State&)>
void Guarded(benchmark::State& state)
{
    try {
        Run(state);
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

void BM_FirstPlayAfterThePanelOpens(benchmark::State& state)
{
    double player = 0, byHand = 0;
    for (auto _ : state) {
        auto device = std::make_unique<MusicProcess>(QStringLiteral(MUSIC_PROGRAM));
        const auto t0 = Clock::now();
        device->Prepare();
        device->Open(song);
        device->Play();
        if (!fixture::RunUntil([&] { return device->Tick() > 0; }, 10s))
            return Failed(state, "the position never moved");
        const auto t1 = Clock::now();
        device.reset();
        const auto t2 = Clock::now();
        Speaker speaker(MUSIC_PROGRAM);
        speaker.Say("open " + song);
        speaker.Say("play");
        if (!speaker.Await("ready") || !speaker.Await("opened") || !speaker.Await("tick"))
            return Failed(state, "the program did not play");
        player += Ms(t1 - t0);
        byHand += Ms(Clock::now() - t2);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["player_ms"] = player / n;
    state.counters["by_hand_ms"] = byHand / n;
    state.counters["ratio"] = player / byHand;
}

void BM_LaterOpen(benchmark::State& state)
{
    MusicProcess device{QStringLiteral(MUSIC_PROGRAM)};
    device.Open(song);
    double player = 0, byHand = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        device.Open(song);
        const auto t1 = Clock::now();
        Speaker speaker(MUSIC_PROGRAM);
        speaker.Say("open " + song);
        if (!speaker.Await("ready") || !speaker.Await("opened"))
            return Failed(state, "the program did not open the song");
        player += Ms(t1 - t0);
        byHand += Ms(Clock::now() - t1);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["player_ms"] = player / n;
    state.counters["by_hand_ms"] = byHand / n;
    state.counters["ratio"] = player / byHand;
}

// stop -> `stopped` while a minute of music plays.
double RoundTripMs(const char* program)
{
    Speaker speaker(program);
    speaker.Say("open " + longSong);
    speaker.Say("play");
    if (!speaker.Await("opened") || !speaker.Await("tick"))
        return -1;
    const auto t0 = Clock::now();
    speaker.Say("stop");
    if (!speaker.Await("stopped"))
        return -1;
    return Ms(Clock::now() - t0);
}

void BM_StopRoundTrip(benchmark::State& state)
{
    double real = 0, standIn = 0;
    for (auto _ : state) {
        const double a = RoundTripMs(MUSIC_PROGRAM);
        const double b = RoundTripMs(FAKE_MUSIC_PROGRAM);
        if (a < 0 || b < 0)
            return Failed(state, "no answer to stop");
        real += a;
        standIn += b;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["program_ms"] = real / n;
    state.counters["stand_in_ms"] = standIn / n;
}

void BM_MemoryAroundASong(benchmark::State& state)
{
    MusicTimings quick;
    quick.restAfter = 500ms;  // the program ends this long after the song
    for (auto _ : state) {
        MusicProcess device{QStringLiteral(MUSIC_PROGRAM), quick};
        const auto aSong = [&]() -> qint64 {
            device.Open(song);
            device.Play();
            qint64 program = 0;
            const bool ended = fixture::RunUntil([&] {
                if (device.Running())
                    program = std::max(program, Status(device.ProcessId(), "VmRSS"));
                return device.Mode() == audio::PlayerMode::Ready && !device.Running();
            });
            return ended ? program : -1;
        };
        const qint64 rss0 = Status(0, "VmRSS"), threads0 = Status(0, "Threads");
        const qint64 program = aSong();
        const qint64 rss1 = Status(0, "VmRSS"), threads1 = Status(0, "Threads");
        for (int i = 0; i < 4; ++i)
            aSong();
        if (program < 0)
            return Failed(state, "the song did not end and rest");
        state.counters["before_kib"] = static_cast<double>(rss0);
        state.counters["after_one_kib"] = static_cast<double>(rss1 - rss0);
        state.counters["after_five_kib"] = static_cast<double>(Status(0, "VmRSS") - rss0);
        state.counters["threads_before"] = static_cast<double>(threads0);
        state.counters["threads_after_one"] = static_cast<double>(threads1);
        state.counters["threads_after_five"] = static_cast<double>(Status(0, "Threads"));
        state.counters["program_kib"] = static_cast<double>(program);
    }
}

// The slowest of each call over the iterations, in ms: the program made to
// stop itself at each play when `hung`, answering at once when not.
void BM_CallsOfThePlayer(benchmark::State& state)
{
    const bool hung = state.range(0) != 0;
    if (hung)
        qputenv("FAKE_MUSIC", "stop-on-play");
    std::map<std::string, double> slowest;
    const auto time = [&](const char* name, const std::function<void()>& call) {
        const auto t0 = Clock::now();
        call();
        slowest[name] = std::max(slowest[name], Ms(Clock::now() - t0));
    };
    bool ok = true;
    const auto play = [&](MusicProcess& device) {
        device.Open(song);
        device.Play();
        ok = ok && (!hung || fixture::RunUntil([&] { return Stopped(device.ProcessId()); }, 5s));
    };
    for (auto _ : state) {
        auto device = std::make_unique<MusicProcess>(QStringLiteral(FAKE_MUSIC_PROGRAM));
        play(*device);
        time("pause_ms", [&] { device->Pause(); });
        time("resume_ms", [&] { device->Pause(); });
        time("stop_ms", [&] { device->Stop(); });
        time("play_ms", [&] { device->Play(); });
        time("open_ms", [&] { device->Open(song); });  // ends the one that hangs
        device->Play();
        ok = ok && (!hung || fixture::RunUntil([&] { return Stopped(device->ProcessId()); }, 5s));
        time("close_ms", [&] { device->Close(); });
        play(*device);
        time("destroy_ms", [&] { device.reset(); });
    }
    qunsetenv("FAKE_MUSIC");
    if (!ok)
        return Failed(state, "the stand-in did not stop itself");
    for (const auto& [name, ms] : slowest)
        state.counters[name] = ms;
}

BENCHMARK(Guarded<BM_FirstPlayAfterThePanelOpens>)->Name("BM_FirstPlayAfterThePanelOpens")->Iterations(8)->Unit(benchmark::kMillisecond);
BENCHMARK(Guarded<BM_LaterOpen>)->Name("BM_LaterOpen")->Iterations(8)->Unit(benchmark::kMillisecond);
BENCHMARK(Guarded<BM_StopRoundTrip>)->Name("BM_StopRoundTrip")->Iterations(8)->Unit(benchmark::kMillisecond);
BENCHMARK(Guarded<BM_MemoryAroundASong>)->Name("BM_MemoryAroundASong")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Guarded<BM_CallsOfThePlayer>)->Name("BM_CallsOfThePlayer")->ArgName("hung")->Arg(0)->Arg(1)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // The music's stream goes nowhere, at the pace of a sound card.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
