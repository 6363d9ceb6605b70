// Start-up of the game to its first paint, against a yardstick measured in the
// same run: a bare Qt window of the same size showing the same backdrop and
// one label in the score's font. Each sample is a fresh process, timed from
// just before it is spawned, so the dynamic loader counts too; the kinds take
// turns, so a change in the machine's load touches all of them alike.
// The game starts once with the desktop's language left as the run has it and
// once with a German desktop, which loads Qt's catalogue and the game's.
// Reported per kind: the median time to the first paint, the median of its
// ratio to the yardstick's time in the same round, the median CPU time the
// process used until then, and its peak memory.
//
// Then the first cue: the game asks for "Clk.wav" at its first paint, 50 ms
// later (sooner than a player's first click can come) and a quarter of a
// second later, once with the sound module it loads after the paint and once
// with the engine linked in as the program used to have it.
// SDL's disk driver writes into a pipe; the cue's start is the moment its
// first sound comes out of the pipe.
//
// usage: bench_ui_startup [ROUNDS]   (run in the folder with the cue files)
#include "audio/module_loader.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

long long Now()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

struct Kind {
    std::string name;
    std::string program;
    std::vector<std::string> environment;  // added to ours
};

struct Sample {
    double paintMs = -1, cpuMs = -1, peakMb = -1;
    double cueMs = -1;  // from the request to the first sound
    double settledPeakMb = -1, settledCpuMs = -1;
};

struct Child {
    pid_t pid = -1;
    int out = -1;
    long long spawned = 0;
};

Child Spawn(const Kind& kind, const std::vector<std::string>& extra)
{
    // Ours first, then the kind's and the extra settings, each replacing a
    // setting of the same name: getenv takes the first one it finds.
    std::map<std::string, std::string> settings;
    auto add = [&settings](const std::string& entry) {
        settings[entry.substr(0, entry.find('='))] = entry;
    };
    for (char** entry = environ; *entry; ++entry)
        add(*entry);
    for (const std::string& entry : kind.environment)
        add(entry);
    for (const std::string& entry : extra)
        add(entry);
    std::vector<std::string> environment;
    for (auto& [name, entry] : settings)
        environment.push_back(entry);
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string program = kind.program;
    char* argv[] = {program.data(), nullptr};

    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        std::perror("pipe");
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    // SDL's disk driver warns on every start; the children have nothing else to say.
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    Child child;
    child.spawned = Now();
    if (const int error = posix_spawn(&child.pid, program.c_str(), &actions, nullptr, argv, envp.data()); error != 0) {
        std::fprintf(stderr, "cannot start %s: %s\n", program.c_str(), std::strerror(error));
        child.pid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    child.out = pipeFds[0];
    return child;
}

// Reads the child's lines, and the cue pipe when there is one, until the child ends.
Sample Follow(Child child, int cuePipe)
{
    Sample sample;
    std::string text;
    long long cueAsked = 0;
    bool childOpen = true;
    while (childOpen) {
        pollfd fds[2] = {{child.out, POLLIN, 0}, {cuePipe, POLLIN, 0}};
        if (poll(fds, cuePipe >= 0 ? 2 : 1, 10000) <= 0)
            break;
        if (cuePipe >= 0 && (fds[1].revents & POLLIN)) {
            float buffer[4096];
            const ssize_t got = read(cuePipe, buffer, sizeof buffer);
            const long long at = Now();
            for (ssize_t i = 0; got > 0 && i < got / ssize_t(sizeof(float)); ++i)
                if (std::fabs(buffer[i]) > 1e-4f && cueAsked != 0 && sample.cueMs < 0)
                    sample.cueMs = (at - cueAsked) / 1e6;
        }
        if (fds[0].revents & (POLLIN | POLLHUP)) {
            char buffer[512];
            const ssize_t got = read(child.out, buffer, sizeof buffer);
            if (got <= 0) {
                childOpen = false;
                break;
            }
            text.append(buffer, std::size_t(got));
            std::size_t end;
            while ((end = text.find('\n')) != std::string::npos) {
                std::istringstream line(text.substr(0, end));
                text.erase(0, end + 1);
                std::string what;
                long long at = 0, cpu = 0, peak = 0;
                line >> what >> at >> cpu >> peak;
                if (what == "paint") {
                    sample.paintMs = (at - child.spawned) / 1e6;
                    sample.cpuMs = cpu / 1e6;
                    sample.peakMb = peak / 1024.0;
                } else if (what == "cue") {
                    cueAsked = at;
                } else if (what == "settled") {
                    sample.settledCpuMs = cpu / 1e6;
                    sample.settledPeakMb = peak / 1024.0;
                }
            }
        }
    }
    close(child.out);
    // Never without a child: kill(-1) would end every process we may signal.
    if (child.pid > 0) {
        kill(child.pid, SIGKILL);
        int status = 0;
        waitpid(child.pid, &status, 0);
    }
    return sample;
}

double Median(std::vector<double> values)
{
    values.erase(std::remove_if(values.begin(), values.end(), [](double v) { return v < 0; }), values.end());
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// One sample of each kind, starting with a different kind each round.
std::vector<Sample> OneRound(const std::vector<Kind>& kinds, int round, const std::vector<std::string>& extra,
                             const std::string& cuePipePath)
{
    std::vector<Sample> samples(kinds.size());
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        const std::size_t at = (k + std::size_t(round)) % kinds.size();
        int cuePipe = -1;
        if (!cuePipePath.empty())
            cuePipe = open(cuePipePath.c_str(), O_RDONLY | O_NONBLOCK);
        samples[at] = Follow(Spawn(kinds[at], extra), cuePipe);
        if (cuePipe >= 0)
            close(cuePipe);
    }
    return samples;
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    // The children live next to this program.
    const std::string folder = audio::ProgramFolder();
    const std::string platform = std::getenv("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "(default)";
    const std::filesystem::path scratch = std::filesystem::temp_directory_path()
        / ("bench_ui_startup_" + std::to_string(getpid()));
    std::filesystem::create_directories(scratch);
    const std::string store = "BRAMBLEROUTE_REGISTRY=" + (scratch / "registry.sqlite").string();

    // The usual start finds the store an earlier start made; the first start
    // on a machine also makes it.
    std::vector<Kind> kinds = {
        {"bare window (yardstick)", folder + "startup_bare_window", {}},
        {"game", folder + "startup_main_window", {store}},
        {"game, first start", folder + "startup_main_window", {}},
        // With its catalogue and Qt's: the translators, and the German pictures found by the locale.
        {"game, German desktop", folder + "startup_main_window", {store, "LANG=de_DE.UTF-8", "LANGUAGE=de"}},
    };
    if (const char* variants = std::getenv("BENCH_GAME_VARIANTS")) {
        // Extra kinds of the game, each "NAME=VALUE" set in its environment.
        std::istringstream list(variants);
        for (std::string setting; list >> setting;)
            kinds.push_back({"game, " + setting, folder + "startup_main_window", {store, setting}});
    }
    // A first start needs a store that does not exist yet: a fresh name each time.
    std::vector<std::vector<Sample>> samples(kinds.size());
    for (int round = 0; round < rounds; ++round) {
        kinds[2].environment = {"BRAMBLEROUTE_REGISTRY=" + (scratch / ("first" + std::to_string(round))).string()};
        const auto once = OneRound(kinds, round, {}, "");
        for (std::size_t k = 0; k < kinds.size(); ++k)
            samples[k].push_back(once[k]);
    }

    std::printf("start-up to first paint on %s, %d rounds, medians:\n", platform.c_str(), rounds);
    std::printf("  %-34s %9s %7s %10s %8s %8s\n", "", "paint ms", "ratio", "CPU ms", "peak MB", "+MB");
    double basePeak = 0;
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        // The ratio is taken within each round, against the yardstick of the
        // same round, and the median of those is shown: a busy spell of the
        // machine then moves both sides of a ratio alike.
        std::vector<double> paint, ratio, cpu, peak;
        for (std::size_t round = 0; round < samples[k].size(); ++round) {
            const Sample& s = samples[k][round];
            const Sample& yardstick = samples[0][round];
            paint.push_back(s.paintMs);
            if (s.paintMs >= 0 && yardstick.paintMs > 0)
                ratio.push_back(s.paintMs / yardstick.paintMs);
            cpu.push_back(s.cpuMs);
            peak.push_back(s.peakMb);
        }
        const double m = Median(peak);
        if (k == 0)
            basePeak = m;
        std::printf("  %-34s %9.1f %7.2f %10.1f %8.1f %+8.1f\n", kinds[k].name.c_str(), Median(paint), Median(ratio),
                    Median(cpu), m, m - basePeak);
    }

    // The first cue, with the disk driver writing into a pipe.
    const std::string pipePath = (scratch / "cue.pipe").string();
    mkfifo(pipePath.c_str(), 0600);
    const std::vector<std::string> sound = {store, "SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + pipePath,
                                            "SDL_DISKAUDIODELAY=2"};
    std::vector<Kind> cueKinds;
    for (const char* delay : {"0", "50", "250"}) {
        cueKinds.push_back({std::string("game, sound module, cue at paint + ") + delay + " ms",
                            folder + "startup_main_window",
                            {std::string("BENCH_CUE_DELAY_MS=") + delay}});
        cueKinds.push_back({std::string("game, SDL linked in, cue at paint + ") + delay + " ms",
                            folder + "startup_main_window_sdl_linked",
                            {std::string("BENCH_CUE_DELAY_MS=") + delay}});
    }
    const int cueRounds = std::max(1, rounds * 2 / 3);
    std::vector<std::vector<Sample>> cueSamples(cueKinds.size());
    for (int round = 0; round < cueRounds; ++round) {
        const auto once = OneRound(cueKinds, round, sound, pipePath);
        for (std::size_t k = 0; k < cueKinds.size(); ++k)
            cueSamples[k].push_back(once[k]);
    }
    std::printf("first cue, %d rounds, medians:\n", cueRounds);
    std::printf("  %-44s %12s %10s %14s\n", "", "cue start ms", "paint ms", "peak MB after");
    for (std::size_t k = 0; k < cueKinds.size(); ++k) {
        std::vector<double> cue, paint, peak;
        for (const Sample& s : cueSamples[k]) {
            cue.push_back(s.cueMs);
            paint.push_back(s.paintMs);
            peak.push_back(s.settledPeakMb);
        }
        std::printf("  %-44s %12.1f %10.1f %14.1f\n", cueKinds[k].name.c_str(), Median(cue), Median(paint),
                    Median(peak));
    }
    std::filesystem::remove_all(scratch);
    return 0;
}
