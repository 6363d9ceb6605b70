// Ends the process in the middle of a piece; run by ctest, which expects exit
// code 0 within its timeout (no crash, no hang).
//
// usage: music_exit_probe (destroyed | at-exit | exit-call | beside)
// "beside" looks for the music module next to the probe itself, as the game
// does, and plays as "destroyed" does.

#include "midi_player.h"
#include "midi_fixture.h"
#include "midi_loader.h"
#include "wave_fixture.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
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

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const std::string mode = argv[1];
    if (mode != "beside")
        audio::SetMidiModulePath(MIDI_MODULE);
    static const fixture::TempDir dir;  // static: exit-call skips the locals' destructors
    const std::string file = dir.File("piece.mid");
    fixture::WriteBytes(file, fixture::NotesPiece(20).bytes);
    if (mode == "destroyed" || mode == "beside") {
        audio::MidiPlayer player;
        try {
            return PlayAWhile(player, file) ? 0 : 3;
        } catch (const audio::EMCIDeviceError& error) {
            std::fprintf(stderr, "%s\n", error.what());
            return 4;
        }
    }
    lastingPlayer = std::make_unique<audio::MidiPlayer>();
    if (!PlayAWhile(*lastingPlayer, file))
        return 3;
    if (mode == "exit-call")
        std::exit(0);
    return 0;
}
