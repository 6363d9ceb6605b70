#include "audio/music/midi_structure.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace audio {

namespace {

constexpr ErrorId kNegativeLength = ErrorId::MidiNegativeLength;
constexpr ErrorId kPastTheEnd = ErrorId::MidiPastTheEnd;
constexpr ErrorId kUnknownChunk = ErrorId::MidiUnknownChunk;
constexpr ErrorId kTooManyTracks = ErrorId::MidiTooManyTracks;
constexpr ErrorId kNeverEnds = ErrorId::MidiNeverEnds;
constexpr ErrorId kNoDivision = ErrorId::MidiNoDivision;
constexpr ErrorId kEmpty = ErrorId::MidiEmpty;
constexpr ErrorId kShortHeader = ErrorId::MidiShortHeader;
constexpr ErrorId kNoTrack = ErrorId::MidiNoTrack;
constexpr ErrorId kFine = ErrorId::kCount;  // a track with nothing wrong

constexpr int kMostTracks = 127;  // FluidSynth holds 128, but reads a count of 128 to 255 as negative
constexpr std::int64_t kTickLimit = std::int64_t{1} << 31;
constexpr std::int64_t kDefaultTempo = 500'000;  // microseconds a quarter until the piece sets one
// FluidSynth works the position out anew every 64 frames (1.5 ms); what it may
// reach past the last event is kept this far below the limit.
constexpr std::int64_t kHeadroomMicroseconds = 100'000;
constexpr int kMetaEvent = 0xff;
constexpr int kSysEx = 0xf0;
constexpr int kEndOfTrack = 0x2f;
constexpr int kSetTempo = 0x51;

std::uint32_t Be32(const unsigned char* p)
{
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

// Only what decides where FluidSynth's reader goes next, and what the
// piece's position will reach. Every read that fails here fails there too,
// at the same byte, and FluidSynth gives its own words for it.
class Walk {
public:
    Walk(const unsigned char* bytes, std::size_t size) : bytes_(bytes), size_(size) { }

    std::optional<ErrorId> Fault();

private:
    int Byte() { return pos_ < size_ ? bytes_[pos_++] : -1; }
    bool Skip(std::uint32_t n)
    {
        if (size_ - pos_ < n)
            return false;
        pos_ += n;
        return true;
    }
    // At most four bytes, as FluidSynth reads them.
    std::optional<std::uint32_t> VarLength();
    // One event; false where FluidSynth's reader fails.
    bool Event(std::int64_t& ticks);
    // Nothing where FluidSynth's reader stops in its own words, kFine where
    // the track reads well, else what is wrong with it.
    std::optional<ErrorId> Track(std::int64_t& ticks);

    const unsigned char* bytes_;
    std::size_t size_;
    std::size_t pos_ = 0;
    int runningStatus_ = -1;  // kept from one track to the next, as FluidSynth does
    bool trackEnded_ = false;
    std::int64_t fastestTempo_ = kDefaultTempo;
};

std::optional<std::uint32_t> Walk::VarLength()
{
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        const int c = Byte();
        if (c < 0)
            return std::nullopt;
        value = value << 7 | static_cast<std::uint32_t>(c & 0x7f);
        if (!(c & 0x80))
            return value;
    }
    return std::nullopt;
}

bool Walk::Event(std::int64_t& ticks)
{
    const auto delta = VarLength();
    if (!delta)
        return false;
    ticks += *delta;
    int status = Byte();
    if (status < 0)
        return false;
    if (!(status & 0x80)) {
        if (runningStatus_ < 0 || !(runningStatus_ & 0x80))
            return false;
        --pos_;  // the byte is read again as the first data byte
        status = runningStatus_;
    }
    runningStatus_ = status;
    if (status == kSysEx) {
        const auto length = VarLength();
        return length && Skip(*length);
    }
    if (status == kMetaEvent) {
        const int type = Byte();
        const auto length = VarLength();
        if (type < 0 || !length)
            return false;
        const std::size_t data = pos_;
        if (!Skip(*length))
            return false;
        if (type == kEndOfTrack) {
            trackEnded_ = true;
            return *length == 0;
        }
        if (type == kSetTempo) {
            if (*length != 3)
                return false;
            const std::int64_t tempo = bytes_[data] << 16 | bytes_[data + 1] << 8 | bytes_[data + 2];
            // A tempo of 0 is refused by the synthesiser's own check.
            if (tempo > 0)
                fastestTempo_ = std::min(fastestTempo_, tempo);
            return true;
        }
        // The lengths FluidSynth insists on: SMPTE offset, time and key signature.
        return (type != 0x54 || *length == 5) && (type != 0x58 || *length == 4) && (type != 0x59 || *length == 2);
    }
    const int kind = status & 0xf0;
    if (Byte() < 0 || kind == 0xf0)
        return false;
    return kind == 0xc0 || kind == 0xd0 || Byte() >= 0;
}

// The next chunk where FluidSynth wants a track. Its reader skips a chunk of
// another kind wrongly (it takes the next four bytes as another length, and
// a negative length moves it back, for good with -4), so none is let through.
std::optional<ErrorId> Walk::Track(std::int64_t& ticks)
{
    if (pos_ == size_)
        return std::nullopt;  // FluidSynth finds the file ended
    if (size_ - pos_ < 8)
        return kPastTheEnd;
    const unsigned char* header = bytes_ + pos_;
    // FluidSynth looks at the kind only up to a zero byte, as at a C string.
    for (int i = 0; i < 4 && header[i] != 0; ++i)
        if (header[i] & 0x80)
            return std::nullopt;  // refused by FluidSynth as a non-ASCII chunk
    const std::uint32_t length = Be32(header + 4);
    if (length & 0x80000000u)
        return kNegativeLength;
    if (size_ - pos_ - 8 < length)
        return kPastTheEnd;
    if (std::memcmp(header, "MTrk", 4) != 0)
        return kUnknownChunk;
    pos_ += 8;
    const std::size_t body = pos_;
    trackEnded_ = false;
    while (!trackEnded_ && pos_ - body < length)
        if (!Event(ticks))
            return std::nullopt;
    // Past a last event that overran its chunk, FluidSynth reads on from there.
    pos_ = std::max(pos_, body + length);
    return kFine;
}

std::optional<ErrorId> Walk::Fault()
{
    // FluidSynth refuses these without a word of its own.
    if (size_ == 0)
        return kEmpty;
    if (size_ < 14 && std::memcmp(bytes_, "MThd", std::min<std::size_t>(size_, 4)) == 0)
        return kShortHeader;
    if (size_ < 14 || std::memcmp(bytes_, "MThd", 4) != 0 || bytes_[7] != 6 || static_cast<signed char>(bytes_[9]) > 2
        || static_cast<signed char>(bytes_[12]) < 0)
        return std::nullopt;  // FluidSynth's own refusal of the header
    const int tracks = bytes_[10] << 8 | bytes_[11];
    if (tracks > kMostTracks)
        return kTooManyTracks;
    if (tracks == 0 || size_ == 14)
        return kNoTrack;
    const int division = bytes_[12] << 8 | bytes_[13];
    pos_ = 14;
    std::int64_t longest = 0;
    for (int i = 0; i < tracks; ++i) {
        std::int64_t ticks = 0;
        const auto fault = Track(ticks);
        if (!fault)
            return std::nullopt;
        if (*fault != kFine)
            return fault;
        longest = std::max(longest, ticks);
    }
    if (division == 0)
        return kNoDivision;
    const std::int64_t headroom = kHeadroomMicroseconds * division / fastestTempo_ + 1;
    if (longest >= kTickLimit - headroom)
        return kNeverEnds;
    return std::nullopt;
}

}  // namespace

std::optional<ErrorId> MidiStructureFault(const unsigned char* bytes, std::size_t size) { return Walk(bytes, size).Fault(); }

}  // namespace audio
