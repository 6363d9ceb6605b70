#pragma once

// MIDI files written on the spot for the music tests: pieces of known length
// and the broken files a player meets.

#include <cstdint>
#include <string>
#include <vector>

namespace fixture {

inline constexpr int kDivision = 480;  // ticks per quarter note in every piece here

// One event of a track: the ticks since the event before it, then its bytes.
struct MidiEvent {
    std::uint32_t delta;
    std::string bytes;
};

// A whole format-1 file image; each track gets its End of Track.
std::string MidiFile(const std::vector<std::vector<MidiEvent>>& tracks);

// A piece of quarter notes on an organ, so the music never falls silent
// between notes, with its tempo map and when its last event sounds.
struct Piece {
    std::string bytes;
    int ticks;  // of the last event
    double seconds;  // of the last event
    // Ticks per second at the start.
    double TicksPerSecond() const { return kDivision * 2.0; }
};

// `count` notes at 120 beats a minute: half a second each.
Piece NotesPiece(int count);
// Two notes at 120, then the tempo falls to 60 for two more.
Piece TempoChangePiece();

// Like a song: a melody, chords, a bass and drums on four tracks, `bars`
// bars of four beats at 120.
Piece TypicalPiece(int bars);

// One organ note left on at the end of the piece (no note off): a
// sequencer lets it go there. Its last event is at 1 s.
Piece HeldNoteAtEnd();

// Broken files.
std::string BadHeader();
// A valid file cut off in the middle of its note track.
std::string CutInsideTrack();
std::string TextFile();
// Pieces whose tempo falls to 0, at once or after two notes: time stands still.
std::string ZeroTempoAtStart();
std::string ZeroTempoLater();

}  // namespace fixture
