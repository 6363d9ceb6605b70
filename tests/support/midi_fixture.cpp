/*
 * Builds Standard MIDI File images in memory, both playable pieces and malformed ones. Small
 * helpers write numbers and events, lists of events form tracks, and MidiFile wraps those tracks
 * in chunks whose lengths it measures. Many pieces keep the tempo in a first track and the notes
 * in a second; both count ticks from 0 and play together. Malformed files come from cutting or
 * patching a finished image, from a hand-written chunk, or from odd values in an otherwise regular
 * file.
 */
#include "tests/support/midi_fixture.h"

namespace fixture {

namespace {

constexpr int kSlowTempo = 1'000'000;  // microseconds a quarter: 60 a minute
constexpr int kQuickTempo = 500'000;  // 120 a minute

// Writes the highest byte first and drops whatever doesn't fit in `bytes`: 500,000 in 3 bytes
// becomes 07 A1 20.
void PutBe(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// Seven bits go in each byte, with the high bit set on all but the last. The loop meets the low
// bits first, hence the reversal: 480 is 3 * 128 + 96 and comes out as 83 60. Zero still takes one
// byte.
void PutVarLength(std::string& out, std::uint32_t value)
{
    std::string reversed(1, static_cast<char>(value & 0x7f));
    while (value >>= 7)
        reversed.push_back(static_cast<char>(0x80 | (value & 0x7f)));
    out.append(reversed.rbegin(), reversed.rend());
}

// Appending one by one keeps zero bytes, at which a C string would end.
std::string Bytes(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values)
        out.push_back(static_cast<char>(v));
    return out;
}

MidiEvent Tempo(std::uint32_t delta, int microseconds)
{
    std::string bytes = Bytes({0xff, 0x51, 0x03});
    PutBe(bytes, static_cast<std::uint32_t>(microseconds), 3);
    return {delta, bytes};
}

// Each note ends on the tick where the next begins, so the track lasts `count` * kDivision ticks.
// The keys cycle through 60, 64 and 68.
std::vector<MidiEvent> Notes(int count)
{
    std::vector<MidiEvent> track{{0, Bytes({0xc0, 19})}};  // church organ
    for (int i = 0; i < count; ++i) {
        const int key = 60 + (i * 4) % 12;
        track.push_back({0, Bytes({0x90, key, 100})});
        track.push_back({kDivision, Bytes({0x80, key, 64})});
    }
    return track;
}

// One part of a song: each beat plays `chord` (keys above `base`) on
// `channel`, split into `steps` notes a beat.
std::vector<MidiEvent> Part(int channel, int program, int base, std::initializer_list<int> chord, int steps, int bars)
{
    std::vector<MidiEvent> track;
    // A negative program leaves out the program change, as the part on channel 9 does.
    if (program >= 0)
        track.push_back({0, Bytes({0xc0 | channel, program})});
    // `steps` must divide kDivision evenly, or the part comes out shorter than the others.
    const int length = kDivision / steps;
    for (int beat = 0; beat < bars * 4 * steps; ++beat) {
        // `beat` counts notes, not quarters: with 2 steps a bar has 8 of them, and the shift runs
        // 0, 2, 4, 6 from bar to bar, then starts again.
        const int shift = (beat / (4 * steps)) % 4 * 2;  // a new harmony each bar
        for (int key : chord)
            track.push_back({0, Bytes({0x90 | channel, base + key + shift, 90})});
        bool first = true;
        for (int key : chord) {
            // Only the first note off carries the time; the others follow at delta 0. A delta on
            // each would stretch a three-key chord's step to three times its length.
            track.push_back({first ? static_cast<std::uint32_t>(length) : 0, Bytes({0x80 | channel, base + key + shift, 64})});
            first = false;
        }
    }
    return track;
}

// One note after `ticks` ticks, reached through volume changes, since one
// delta holds at most 2^28 - 1 ticks.
std::vector<MidiEvent> NoteAfter(std::int64_t ticks)
{
    constexpr std::int64_t kLongestDelta = 0x0fffffff;
    std::vector<MidiEvent> track;
    // A remainder of exactly kLongestDelta still fits in the note's own delta. 2^28 ticks become
    // one filler of 2^28 - 1 and a delta of 1. `ticks` must not be negative, since the cast below
    // would turn it into a huge delta.
    for (; ticks > kLongestDelta; ticks -= kLongestDelta)
        track.push_back({static_cast<std::uint32_t>(kLongestDelta), Bytes({0xb0, 7, 100})});
    track.push_back({static_cast<std::uint32_t>(ticks), Bytes({0x90, 60, 100})});
    track.push_back({kDivision, Bytes({0x80, 60, 64})});
    return track;
}

// The header alone, for one track, followed by a chunk of kind `kind`.
std::string HeaderThenChunk(const std::string& kind, std::uint32_t length, const std::string& body)
{
    std::string out = MidiFile({}).substr(0, 14);
    // Bytes 10 and 11 hold the track count, high byte first.
    out[11] = 1;
    out += kind;
    // The length is written as given, not measured from `body`, so the two can disagree.
    PutBe(out, length, 4);
    return out + body;
}

std::string Controller(int channel, int controller, int value) { return Bytes({0xb0 | channel, controller, value}); }

}  // namespace

std::string MidiFile(const std::vector<std::vector<MidiEvent>>& tracks, int division)
{
    std::string out = "MThd";
    PutBe(out, 6, 4);
    PutBe(out, 1, 2);
    PutBe(out, static_cast<std::uint32_t>(tracks.size()), 2);
    PutBe(out, static_cast<std::uint32_t>(division), 2);
    for (const auto& track : tracks) {
        // The body is built first because its length, End of Track included, goes in front of it.
        std::string body;
        for (const MidiEvent& event : track) {
            PutVarLength(body, event.delta);
            body += event.bytes;
        }
        PutVarLength(body, 0);
        body += Bytes({0xff, 0x2f, 0x00});
        out += "MTrk";
        PutBe(out, static_cast<std::uint32_t>(body.size()), 4);
        out += body;
    }
    return out;
}

Piece NotesPiece(int count)
{
    return {MidiFile({{Tempo(0, kQuickTempo)}, Notes(count)}), count * kDivision, count * 0.5};
}

Piece TempoChangePiece()
{
    // The second tempo's delta counts from the start of its own track, so it falls at tick 960,
    // where the third note starts: 2 * 0.5 + 2 * 1.0 = 3 seconds.
    const auto bytes = MidiFile({{Tempo(0, kQuickTempo), Tempo(2 * kDivision, kSlowTempo)}, Notes(4)});
    return {bytes, 4 * kDivision, 2 * 0.5 + 2 * 1.0};
}

Piece TypicalPiece(int bars)
{
    // clang-format off
    const auto bytes = MidiFile({
        {Tempo(0, kQuickTempo)},
        Part(0, 0, 60, {0, 4, 7}, 1, bars),
        Part(1, 40, 72, {0}, 2, bars),
        Part(2, 33, 36, {0}, 1, bars),
        Part(9, -1, 0, {36, 42}, 2, bars),
    });
    // clang-format on
    return {bytes, bars * 4 * kDivision, bars * 2.0};
}

Piece HeldNoteAtEnd()
{
    // The closing volume change gives the piece its length without ending the note.
    const auto bytes = MidiFile({{Tempo(0, kQuickTempo)}, {{0, Bytes({0xc0, 19})}, {0, Bytes({0x90, 60, 100})}, {2 * kDivision, Bytes({0xb0, 7, 100})}}});
    return {bytes, 2 * kDivision, 1.0};
}

std::string BadHeader()
{
    std::string bytes = NotesPiece(2).bytes;
    bytes[3] = 'h';  // "MThh"
    return bytes;
}

std::string CutInsideTrack()
{
    const std::string whole = NotesPiece(4).bytes;
    // The last 12 bytes are the End of Track (4), the last note off (5) and all but the delta of
    // the last note on (3). The chunk length still claims the full track.
    return whole.substr(0, whole.size() - 12);
}

std::string TextFile()
{
    return "These are not the notes you are looking for.\nJust a text file with a .mid name.\n";
}

std::string ZeroTempoAtStart() { return MidiFile({{Tempo(0, 0)}, Notes(2)}); }

std::string ZeroTempoLater() { return MidiFile({{Tempo(0, kQuickTempo), Tempo(2 * kDivision, 0)}, Notes(4)}); }

}  // namespace fixture

namespace fixture {

// As a signed 32-bit number 0xfffffffc is -4. A kind with a zero byte needs a std::string built
// with an explicit length, since a plain literal would stop there.
std::string NegativeChunkLength(const std::string& kind) { return HeaderThenChunk(kind.substr(0, 4), 0xfffffffc, ""); }

std::string UnknownChunkPastTheEnd() { return HeaderThenChunk("JUNK", 1000, "only a few bytes"); }

// The added chunk's length is true, so a reader that skips by it lands exactly on the first
// "MTrk".
std::string UnknownChunkBeforeTheTrack()
{
    const std::string piece = NotesPiece(2).bytes;
    std::string out = piece.substr(0, 14) + "JUNK";
    PutBe(out, 4, 4);
    return out + "abcd" + piece.substr(14);
}

std::string ManyTracks(int count)
{
    std::vector<std::vector<MidiEvent>> tracks;
    // The tracks all start at tick 0 and sound together; the remainder keeps the keys within 40 to
    // 87.
    for (int i = 0; i < count; ++i)
        tracks.push_back({{0, Bytes({0x90, 40 + i % 48, 80})}, {kDivision / 4, Bytes({0x80, 40 + i % 48, 64})}});
    return MidiFile(tracks);
}

// NoteAfter adds kDivision for the note itself, so that much is taken off first: for 4,800 ticks
// the note starts at 4,320 and ends at 4,800. `ticks` must be at least kDivision.
std::string TicksInAll(std::int64_t ticks) { return MidiFile({{Tempo(0, kQuickTempo)}, NoteAfter(ticks - kDivision)}); }

std::string NearlyEndlessTicks()
{
    constexpr std::int64_t kJustUnder = (std::int64_t{1} << 31) - 1000;
    return MidiFile({{Tempo(0, 1)}, NoteAfter(kJustUnder - kDivision)}, 32767);
}

std::string ZeroDivision() { return MidiFile({{Tempo(0, kQuickTempo)}, Notes(2)}, 0); }

std::string InfiniteSamples()
{
    std::vector<MidiEvent> track{{0, Bytes({0xc0, 0})}};
    constexpr int kFilterQ = 9, kModLfoToFilterCutoff = 10, kModLfoRate = 22;
    for (int generator : {kFilterQ, kModLfoToFilterCutoff, kModLfoRate}) {
        // Each generator is selected before its value is sent, and the value's low seven bits go
        // before the high ones; 127 and 127 make 16,383.
        track.push_back({0, Controller(0, 99, 120)});  // NRPN: a SoundFont generator
        track.push_back({0, Controller(0, 98, generator)});
        track.push_back({0, Controller(0, 38, 127)});
        track.push_back({0, Controller(0, 6, 127)});  // at its top
    }
    track.push_back({0, Bytes({0x90, 60, 127})});
    track.push_back({4 * kDivision, Bytes({0x80, 60, 64})});
    return MidiFile({{Tempo(0, kQuickTempo)}, track});
}

// Coarse tune is sent with 64 as its centre, so -64 becomes 0 and 63 becomes 127. Range, tune and
// wheel are all set before the note starts.
std::string BentNote(int bendRange, int coarseTune)
{
    // clang-format off
    const std::vector<MidiEvent> track{
        {0, Bytes({0xc0, 19})},
        {0, Controller(0, 101, 0)}, {0, Controller(0, 100, 0)}, {0, Controller(0, 6, bendRange)},
        {0, Controller(0, 101, 0)}, {0, Controller(0, 100, 2)}, {0, Controller(0, 6, 64 + coarseTune)},
        {0, Bytes({0xe0, 127, 127})},
        {0, Bytes({0x90, 48, 100})},
        {2 * kDivision, Bytes({0x80, 48, 64})},
    };
    // clang-format on
    return MidiFile({{Tempo(0, kQuickTempo)}, track});
}

std::string CostlyPiece(int seconds)
{
    std::vector<MidiEvent> track;
    for (int channel = 0; channel < 16; ++channel) {
        track.push_back({0, Bytes({0xc0 | channel, 19})});
        for (int rpn : {0, 2}) {  // pitch-bend range, coarse tune
            track.push_back({0, Controller(channel, 101, 0)});
            track.push_back({0, Controller(channel, 100, rpn)});
            track.push_back({0, Controller(channel, 6, 127)});
        }
        track.push_back({0, Bytes({0xe0 | channel, 127, 127})});
        for (int key = 60; key < 76; ++key)
            track.push_back({0, Bytes({0x90 | channel, key, 100})});
    }
    // At 120 a minute a second is two quarters, so 5 seconds make 4,800 ticks. This one event sets
    // the piece's length; it addresses channel 0 only, and the other channels' notes get no note
    // off.
    track.push_back({static_cast<std::uint32_t>(seconds * 2 * kDivision), Controller(0, 123, 0)});
    return MidiFile({{Tempo(0, kQuickTempo)}, track});
}

// `data` must lie within 0 to 16,383; 8192 splits into a low part of 0 and a high part of 64.
std::string GeneratorNote(int generator, int data)
{
    // clang-format off
    const std::vector<MidiEvent> track{
        {0, Bytes({0xc0, 19})},
        {0, Controller(0, 99, 120)}, {0, Controller(0, 98, generator)},
        {0, Controller(0, 38, data & 0x7f)}, {0, Controller(0, 6, data >> 7)},
        {0, Bytes({0x90, 60, 100})},
        {2 * kDivision, Bytes({0x80, 60, 64})},
    };
    // clang-format on
    return MidiFile({{Tempo(0, kQuickTempo)}, track});
}

std::string LaterChanges()
{
    std::vector<MidiEvent> track{{0, Bytes({0xc0, 0})}, {0, Controller(0, 7, 100)}};
    for (int i = 0; i < 4; ++i) {
        // Two half-beat notes come before this, so the change falls at tick 480 of 960.
        if (i == 2) {
            track.push_back({0, Bytes({0xc0, 19})});
            track.push_back({0, Controller(0, 7, 40)});
        }
        track.push_back({0, Bytes({0x90, 60 + i, 100})});
        track.push_back({kDivision / 2, Bytes({0x80, 60 + i, 64})});
    }
    return MidiFile({{Tempo(0, kQuickTempo)}, track});
}

// The note off at tick 240 leaves only the pedal holding the note, and the closing pan event keeps
// the piece going to tick 480.
std::string PedalDownAtEnd()
{
    // clang-format off
    const std::vector<MidiEvent> track{
        {0, Bytes({0xc0, 19})}, {0, Controller(0, 64, 127)},
        {0, Bytes({0x90, 60, 110})},
        {kDivision / 2, Bytes({0x80, 60, 64})},
        {kDivision / 2, Controller(0, 10, 64)},
    };
    // clang-format on
    return MidiFile({{Tempo(0, kQuickTempo)}, track});
}

std::string TimeSignatureThenTicksInAll(std::int64_t ticks)
{
    std::vector<MidiEvent> track{{0, Bytes({0xff, 0x58, 0x04, 4, 2, 24, 8})}};
    // Here `ticks` is where the note starts, and it ends kDivision later; TicksInAll counts to the
    // note's end instead.
    const std::vector<MidiEvent> note = NoteAfter(ticks);
    track.insert(track.end(), note.begin(), note.end());
    return MidiFile({{Tempo(0, kQuickTempo)}, track});
}

std::string RunningStatusCarriedThenTicksInAll(std::int64_t ticks)
{
    const std::vector<MidiEvent> first{{0, Bytes({0x90, 60, 100})}, {kDivision, Bytes({0x80, 60, 0})}};
    // The first track's End of Track leaves the meta event's status running:
    // the second opens on a time signature without its 0xff.
    std::vector<MidiEvent> second{{0, Bytes({0x58, 0x04, 4, 2, 24, 8})}};
    const std::vector<MidiEvent> note = NoteAfter(ticks);
    second.insert(second.end(), note.begin(), note.end());
    return MidiFile({{Tempo(0, kQuickTempo)}, first, second});
}

}  // namespace fixture
