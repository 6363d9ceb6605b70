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
std::string MidiFile(const std::vector<std::vector<MidiEvent>>& tracks, int division = kDivision);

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

// Files that once broke the player. A header, then a chunk of kind `kind`
// whose length field reads -4 (22 bytes in all). FluidSynth reads the kind
// up to its first zero byte: "\0" and anything after it is a kind it skips.
std::string NegativeChunkLength(const std::string& kind = "JUNK");
// A header, then a chunk of an unknown kind that claims more than is left.
std::string UnknownChunkPastTheEnd();
// A valid file whose only track is preceded by a chunk of an unknown kind.
std::string UnknownChunkBeforeTheTrack();
// `count` tracks of one short note each.
std::string ManyTracks(int count);
// A note after `ticks` ticks in all (at 120 a minute).
std::string TicksInAll(std::int64_t ticks);
// Tempo 1 µs a quarter, 32,767 ticks a quarter, a last note just under 2^31
// ticks: the position passes 2^31 before it reaches that note.
std::string NearlyEndlessTicks();
// A header with 0 ticks a quarter note.
std::string ZeroDivision();
// Settings that make the synthesiser put out infinite samples: the filter's
// resonance, the modulation LFO's depth to the filter cutoff and its rate
// pushed to the top through SoundFont NRPNs, then a held note.
std::string InfiniteSamples();
// One organ note for a second with the wheel fully up, after the channel's
// pitch-bend range (RPN 0, in semitones) and coarse tune (RPN 2, semitones
// from -64 to 63) were set.
std::string BentNote(int bendRange, int coarseTune);
// A piece dear to render: the pitch-bend range and coarse tune at their
// highest on all 16 channels, the wheel up, 16 notes held on each: 256 voices
// far above their samples, for `seconds` seconds.
std::string CostlyPiece(int seconds);

// A note after `ticks` ticks in all, behind an ordinary time signature (4/4).
std::string TimeSignatureThenTicksInAll(std::int64_t ticks);
// Two tracks; the second starts on the running status the first left (its
// End of Track's, a meta event) and has a note after `ticks` ticks in all.
std::string RunningStatusCarriedThenTicksInAll(std::int64_t ticks);
// One organ note for a second after the SoundFont generator `generator` was
// set through its NRPN to the 14-bit `data` (8192 is no change).
std::string GeneratorNote(int generator, int data);
// Notes on a piano, then a change of program and of volume half-way: a piece
// whose later settings a second play must not start with.
std::string LaterChanges();
// An organ note held by the sustain pedal, which is still down when the piece
// ends: it would sound for good.
std::string PedalDownAtEnd();

}  // namespace fixture
