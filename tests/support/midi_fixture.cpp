/*
 * Builds small MIDI files in memory, most of them paired with the ticks and seconds at which their
 * last event falls. Tracks are lists of events, each with its distance from the one before, and
 * MidiFile turns them into chunks with headers, lengths and end marks. The piece functions work
 * out their ticks and seconds apart from the bytes, so a change to a track builder must be matched
 * there.
 */
#include "midi_fixture.h"

namespace fixture {

namespace {

constexpr int kSlowTempo = 1'000'000;  // microseconds a quarter: 60 a minute
constexpr int kQuickTempo = 500'000;  // 120 a minute

// Highest byte first, as MIDI chunks need; 480 in two bytes is 01 e0. Bits beyond `bytes` are
// dropped.
void PutBe(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// Seven bits a byte, with the high bit set on all but the last. The groups come out lowest first
// and are reversed at the end: 480 gives 60, then 83, and is written 83 60. Zero still gives one
// byte.
void PutVarLength(std::string& out, std::uint32_t value)
{
    std::string reversed(1, static_cast<char>(value & 0x7f));
    while (value >>= 7)
        reversed.push_back(static_cast<char>(0x80 | (value & 0x7f)));
    out.append(reversed.rbegin(), reversed.rend());
}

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
    // Three bytes, to agree with the length 03 just before them.
    PutBe(bytes, static_cast<std::uint32_t>(microseconds), 3);
    return {delta, bytes};
}

std::vector<MidiEvent> Notes(int count)
{
    std::vector<MidiEvent> track{{0, Bytes({0xc0, 19})}};  // church organ
    for (int i = 0; i < count; ++i) {
        const int key = 60 + (i * 4) % 12;
        track.push_back({0, Bytes({0x90, key, 100})});
        // The note off comes a quarter later and the next note on follows at delta 0, so notes
        // join without a gap.
        track.push_back({kDivision, Bytes({0x80, key, 64})});
    }
    return track;
}

// One part of a song: each beat plays `chord` (keys above `base`) on
// `channel`, split into `steps` notes a beat.
std::vector<MidiEvent> Part(int channel, int program, int base, std::initializer_list<int> chord, int steps, int bars)
{
    std::vector<MidiEvent> track;
    // A negative program sends no program change; the drum part uses this, as channel 9 is the
    // drum channel in General MIDI.
    if (program >= 0)
        track.push_back({0, Bytes({0xc0 | channel, program})});
    // `steps` should divide kDivision: with 7, each note would get 68 ticks and a beat only 476.
    const int length = kDivision / steps;
    for (int beat = 0; beat < bars * 4 * steps; ++beat) {
        // `beat` counts notes, not beats. With 2 steps a bar has 8 of them, so number 17 is in bar
        // 2 and is raised by 4 semitones.
        const int shift = (beat / (4 * steps)) % 4 * 2;  // a new harmony each bar
        for (int key : chord)
            track.push_back({0, Bytes({0x90 | channel, base + key + shift, 90})});
        bool first = true;
        for (int key : chord) {
            // Only the first note off carries the length. If each did, a three-key chord would
            // last three times as long.
            track.push_back({first ? static_cast<std::uint32_t>(length) : 0, Bytes({0x80 | channel, base + key + shift, 64})});
            first = false;
        }
    }
    return track;
}

}  // namespace

std::string MidiFile(const std::vector<std::vector<MidiEvent>>& tracks)
{
    std::string out = "MThd";
    PutBe(out, 6, 4);
    PutBe(out, 1, 2);
    PutBe(out, static_cast<std::uint32_t>(tracks.size()), 2);
    PutBe(out, kDivision, 2);
    for (const auto& track : tracks) {
        std::string body;
        for (const MidiEvent& event : track) {
            PutVarLength(body, event.delta);
            body += event.bytes;
        }
        // Delta 0, so the end mark adds no time after the last event.
        PutVarLength(body, 0);
        body += Bytes({0xff, 0x2f, 0x00});
        out += "MTrk";
        // The length covers the end mark too, so it can be written only once the body is complete.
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
    const auto bytes = MidiFile({{Tempo(0, kQuickTempo), Tempo(2 * kDivision, kSlowTempo)}, Notes(4)});
    // Two quarters of half a second and two of a whole one: 3 s in 1920 ticks.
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
    // The last event is a volume change, not a note off; it gives the piece its length while the
    // note still sounds.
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
    // Twelve bytes are the end mark (4), the last note off (5) and three of the four bytes of the
    // last note on. The data stops right after that event's delta, while the track header still
    // promises the full length.
    return whole.substr(0, whole.size() - 12);
}

std::string TextFile()
{
    return "These are not the notes you are looking for.\nJust a text file with a .mid name.\n";
}

std::string ZeroTempoAtStart() { return MidiFile({{Tempo(0, 0)}, Notes(2)}); }

std::string ZeroTempoLater() { return MidiFile({{Tempo(0, kQuickTempo), Tempo(2 * kDivision, 0)}, Notes(4)}); }

}  // namespace fixture
