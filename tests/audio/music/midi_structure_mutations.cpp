// Our read of a MIDI file's chunks against FluidSynth's own reader: files made
// from the test pieces and the shapes that once broke the player, each bent a
// few bytes at random (a fixed seed, so a run can be repeated), and every one
// that MidiStructureFault lets through handed to FluidSynth, which must come
// back (within a few seconds) with a piece whose length is not negative.
//
//   midi_structure_mutations [seed [files]]
//
// A file that hangs the reader is printed in hex and the program exits with 3.

#include "audio/music/midi_structure.h"
#include "tests/support/midi_fixture.h"

#include <fluidsynth.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

std::string current;  // the file in FluidSynth's hands

void PrintCurrent(const char* what)
{
    std::fprintf(stderr, "%s, %zu bytes:", what, current.size());
    for (unsigned char c : current)
        std::fprintf(stderr, " %02x", c);
    std::fprintf(stderr, "\n");
}

void OnAlarm(int)
{
    PrintCurrent("FluidSynth's reader did not come back");
    _exit(3);
}

std::string Bent(std::string file, std::mt19937& rng)
{
    // Lengths and counts that readers get wrong.
    static const char* const kFields[] = {"\xff\xff\xff\xfc", "\xff\xff\xff\xff", "\x00\x00\x00\x00", "\x7f\xff\xff\xff", "\x80\x00\x00\x00"};
    const int changes = 1 + static_cast<int>(rng() % 4);
    for (int i = 0; i < changes && !file.empty(); ++i) {
        const std::size_t at = rng() % file.size();
        switch (rng() % 6) {
        case 0:
            file[at] = static_cast<char>(rng());
            break;
        case 1:
            file[at] = static_cast<char>(file[at] ^ (1 << (rng() % 8)));
            break;
        case 2:
            file.erase(at, 1 + rng() % 8);
            break;
        case 3:
            file.insert(at, std::string(1 + rng() % 8, static_cast<char>(rng())));
            break;
        case 4:
            file.replace(at, 4, kFields[rng() % 5], 4);
            break;
        default:
            file.resize(at);
            break;
        }
    }
    return file;
}

}  // namespace

int main(int argc, char** argv)
{
    const unsigned seed = argc > 1 ? static_cast<unsigned>(std::strtoul(argv[1], nullptr, 10)) : 1;
    const long files = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 50'000;
    std::signal(SIGALRM, OnAlarm);
    for (int level = 0; level < LAST_LOG_LEVEL; ++level)
        fluid_set_log_function(level, nullptr, nullptr);
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setint(settings, "synth.polyphony", 1);
    fluid_settings_setint(settings, "synth.reverb.active", 0);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_synth_t* synth = new_fluid_synth(settings);

    const std::vector<std::string> pieces = {
        fixture::NotesPiece(3).bytes,
        fixture::TypicalPiece(1).bytes,
        fixture::TempoChangePiece().bytes,
        fixture::HeldNoteAtEnd().bytes,
        fixture::ManyTracks(3),
        fixture::InfiniteSamples(),
        fixture::UnknownChunkBeforeTheTrack(),
        fixture::NegativeChunkLength(),
        fixture::NearlyEndlessTicks(),
        fixture::ZeroTempoLater(),
        fixture::CutInsideTrack(),
    };
    std::mt19937 rng(seed);
    long passed = 0;
    for (long i = 0; i < files; ++i) {
        current = Bent(pieces[rng() % pieces.size()], rng);
        if (audio::MidiStructureFault(reinterpret_cast<const unsigned char*>(current.data()), current.size()))
            continue;
        ++passed;
        alarm(5);
        fluid_player_t* player = new_fluid_player(synth);
        fluid_player_add_mem(player, current.data(), current.size());
        fluid_player_play(player);
        float block[2 * 64];
        fluid_synth_write_float(synth, 64, block, 0, 2, block, 1, 2);  // the file is read here
        const int ticks = fluid_player_get_total_ticks(player);
        delete_fluid_player(player);
        fluid_synth_system_reset(synth);
        alarm(0);
        if (ticks < 0) {
            PrintCurrent("FluidSynth read a negative length");
            return 1;
        }
    }
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    std::printf("%ld of %ld files passed our read and FluidSynth's\n", passed, files);
    return 0;
}
