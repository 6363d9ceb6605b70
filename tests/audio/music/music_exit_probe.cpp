// Ends the process in the middle of a piece; run by ctest, which expects exit
// code 0 within its timeout (no crash, no hang).
//
// usage: music_exit_probe (destroyed | at-exit | exit-call | beside | hung-reopen)
// "beside" looks for the music module next to the probe itself, as the game
// does, and plays as "destroyed" does. "hung-reopen" lets the device rest,
// makes its opening again hang (SDL's disk driver writing into a pipe that
// nobody reads) with a cue, then quits in the program's order: the player
// goes with the window, then the output shuts down at exit; all of it within
// a bounded time.

#include "audio/music/midi_loader.h"
#include "audio/music/midi_player.h"
#include "tests/support/midi_fixture.h"
#include "tests/support/wave_fixture.h"

#include "audio/output/play_cue.h"
#include "audio/output/process_output.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

namespace {

// Destroyed by the static destructors, after the output's exit handler.
std::unique_ptr<audio::MidiPlayer> lastingPlayer;

bool PlayAWhile(audio::MidiPlayer& player, const std::string& file)
{
    player.Open(file);
    if (!player.Play())
        return false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (player.RenderedFrames() < 20000 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return player.RenderedFrames() >= 20000;
}

using Clock = std::chrono::steady_clock;
Clock::time_point quitBegan;

// Registered first, so it runs after the output's own exit handler.
void CheckQuitTime()
{
    if (Clock::now() - quitBegan > std::chrono::milliseconds(3500)) {
        std::fprintf(stderr, "quitting took too long\n");
        std::fflush(stderr);
        _exit(6);
    }
}

// A thread of this process waits to open a pipe that has no reader.
bool OpeningHangs()
{
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::ifstream wchan(task.path() / "wchan");
        std::string where;
        if (std::getline(wchan, where) && where == "wait_for_partner")
            return true;
    }
    return false;
}

template <class Condition>
bool WaitFor(Condition condition, std::chrono::seconds patience)
{
    const auto deadline = Clock::now() + patience;
    while (!condition()) {
        if (Clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

int HungReopen(const fixture::TempDir& dir, const std::string& file)
{
    const std::string device = dir.File("device.raw");
    setenv("SDL_DISKAUDIOFILE", device.c_str(), 1);
    fixture::WriteWave(dir.File("Clk.wav"), fixture::Signal(4410, 3), 44100, 1);
    std::filesystem::current_path(dir.Path());
    {
        audio::MidiPlayer player{audio::ProcessOutput()};
        if (!PlayAWhile(player, file) || !player.Stop())
            return 3;
        // The device closes after its ten seconds of silence: SDL's thread ends.
        const auto sdlThreads = [] {
            int count = 0;
            std::error_code error;
            for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
                std::ifstream comm(task.path() / "comm");
                std::string name;
                count += std::getline(comm, name) && name.rfind("SDLAudio", 0) == 0 ? 1 : 0;
            }
            return count;
        };
        if (!WaitFor([&] { return sdlThreads() == 0; }, std::chrono::seconds(25)))
            return 7;
        std::filesystem::remove(device);
        if (mkfifo(device.c_str(), 0600) != 0)
            return 8;
        PlayCue("Clk.wav");
        if (!WaitFor(OpeningHangs, std::chrono::seconds(5)))
            return 9;
        quitBegan = Clock::now();
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const std::string mode = argv[1];
    std::atexit(CheckQuitTime);
    quitBegan = Clock::now() + std::chrono::hours(1);
    if (mode != "beside")
        audio::SetMidiModulePath(MIDI_MODULE);
    static const fixture::TempDir dir;  // static: exit-call skips the locals' destructors
    const std::string file = dir.File("piece.mid");
    fixture::WriteBytes(file, fixture::NotesPiece(20).bytes);
    if (mode == "hung-reopen")
        return HungReopen(dir, file);
    if (mode == "destroyed" || mode == "beside") {
        audio::MidiPlayer player{audio::ProcessOutput()};
        try {
            return PlayAWhile(player, file) ? 0 : 3;
        } catch (const audio::EMCIDeviceError& error) {
            std::fprintf(stderr, "%s\n", error.what());
            return 4;
        }
    }
    lastingPlayer = std::make_unique<audio::MidiPlayer>(audio::ProcessOutput());
    if (!PlayAWhile(*lastingPlayer, file))
        return 3;
    if (mode == "exit-call")
        std::exit(0);
    return 0;
}
