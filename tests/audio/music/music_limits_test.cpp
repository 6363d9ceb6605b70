// What the music program refuses, with its words, and what it holds a piece to.

#include "tests/audio/music/music_program_support.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

using fixture::MusicProgram;
using namespace std::chrono_literals;

// A valid piece padded with zeros to `size` bytes; its reader stops before them.
std::string PaddedTo(std::size_t size)
{
    // Zeros are appended after the last chunk, so only the file size changes. Every size passed
    // here is larger than the piece itself; a smaller one would make resize cut the music short.
    std::string bytes = fixture::NotesPiece(2).bytes;
    bytes.resize(size, '\0');
    return bytes;
}

// 2147483648, one more than the largest 32-bit signed int, which is the number the refusal text
// names. Pieces reaching exactly this many ticks must be refused, and pieces 10,000 ticks shorter
// must open.
constexpr std::int64_t kTickLimit = std::int64_t{1} << 31;
constexpr const char* kNeverEnds = "The piece never ends: its position would run past 2147483647 ticks";
constexpr const char* kNegative = "The MIDI file is damaged: a chunk gives a negative length";
constexpr const char* kPastTheEnd = "The MIDI file is damaged: a chunk runs past the end of the file";
constexpr const char* kUnknownChunk = "The MIDI file has a chunk of an unknown kind where a track should be";
constexpr const char* kTooManyTracks = "The piece has more than 127 tracks, more than the player can take";
constexpr const char* kShortHeader = "The MIDI file is damaged: it ends inside its header";
constexpr const char* kNoTrack = "The MIDI file has no track: there is no music in it";
constexpr const char* kCannotOpen = "Couldn't open the MIDI file";
constexpr const char* kNotMidi = "Doesn't look like a MIDI file: invalid MThd header";
// The length 4 has to be given: the first byte is zero, and a string built from the bare literal
// would stop there and come out empty.
const std::string kKindFromAZero("\0\x8e\x4b\0", 4);

// One row of the refusal table. `bytes` matters only for Written; the other kinds test what stands
// at the path, so their rows leave it empty.
struct BrokenFile {
    enum Kind {
        Written,
        Missing,
        Folder,
        Fifo
    };
    const char* name;
    std::string bytes;
    const char* text;
    // Defaulted so that rows with real file contents can stop after three values.
    Kind kind = Written;
};

// GoogleTest finds this by argument-dependent lookup and shows the row's name in its messages.
// Without it a failure would dump the raw bytes of the struct.
void PrintTo(const BrokenFile& file, std::ostream* out) { *out << file.name; }

class BrokenFiles : public ::testing::TestWithParam<BrokenFile> { };

TEST_P(BrokenFiles, AreRefusedWithTheirTextAndTheProgramEnds)
{
    MusicProgram program;
    ASSERT_EQ(program.WaitFor("ready"), "ready");
    const BrokenFile& broken = GetParam();
    // Worked out here because three of the four kinds never call Write, yet all of them send the
    // same path.
    const std::string path = program.dir.File("broken.mid");
    // Missing matches no branch, so nothing is created and the path names no file. The pipe gets
    // no writer: a plain blocking open for reading would wait on it forever, so the refusal must
    // come without such a wait.
    if (broken.kind == BrokenFile::Written)
        program.Write("broken.mid", broken.bytes);
    else if (broken.kind == BrokenFile::Folder)
        std::filesystem::create_directory(path);
    else if (broken.kind == BrokenFile::Fifo)
        ASSERT_EQ(mkfifo(path.c_str(), 0600), 0) << "a named pipe cannot be made here";
    program.Send("open " + path);
    // The refusal must be the very next line and match in full, so a changed word in a message
    // fails here as well as a wrong choice of message.
    EXPECT_EQ(fixture::InEnglish(program.Next()), std::string("error ") + broken.text);
    EXPECT_EQ(program.Exit(), 1);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Midi, BrokenFiles, ::testing::Values(
    BrokenFile{"BadHeader", fixture::BadHeader(), kNotMidi},
    BrokenFile{"CutInsideTrack", fixture::CutInsideTrack(), kPastTheEnd},
    BrokenFile{"Empty", "", "The MIDI file is empty"},
    BrokenFile{"FourBytesOfHeader", "MThd", kShortHeader},
    BrokenFile{"ThirteenBytesOfHeader", fixture::NotesPiece(1).bytes.substr(0, 13), kShortHeader},
    BrokenFile{"HeaderWithoutATrack", fixture::NotesPiece(1).bytes.substr(0, 14), kNoTrack},
    BrokenFile{"ZeroTempoAtStart", fixture::ZeroTempoAtStart(), "The piece never advances: it sets a tempo of 0"},
    BrokenFile{"ZeroTempoLater", fixture::ZeroTempoLater(), "The piece never advances: it sets a tempo of 0"},
    BrokenFile{"TextFile", fixture::TextFile(), kNotMidi},
    BrokenFile{"NegativeChunkLength", fixture::NegativeChunkLength(), kNegative},
    BrokenFile{"NegativeChunkLengthOfAKindFromAZero", fixture::NegativeChunkLength(kKindFromAZero), kNegative},
    BrokenFile{"UnknownChunkPastTheEnd", fixture::UnknownChunkPastTheEnd(), kPastTheEnd},
    BrokenFile{"UnknownChunkBeforeTheTrack", fixture::UnknownChunkBeforeTheTrack(), kUnknownChunk},
    BrokenFile{"Tracks128", fixture::ManyTracks(128), kTooManyTracks},
    BrokenFile{"Tracks255", fixture::ManyTracks(255), kTooManyTracks},
    BrokenFile{"TicksReach2To31", fixture::TicksInAll(kTickLimit), kNeverEnds},
    BrokenFile{"TickOverflowsOnTheWay", fixture::NearlyEndlessTicks(), kNeverEnds},
    BrokenFile{"TimeSignatureThenTicksReach2To31", fixture::TimeSignatureThenTicksInAll(kTickLimit), kNeverEnds},
    BrokenFile{"RunningStatusCarriedThenTicksReach2To31", fixture::RunningStatusCarriedThenTicksInAll(kTickLimit), kNeverEnds},
    BrokenFile{"ZeroDivision", fixture::ZeroDivision(), "The piece never advances: its header gives 0 ticks a quarter note"},
    BrokenFile{"Over16MB", PaddedTo((16u << 20) + 1), "The MIDI file is too big: more than 16 MB"},
    BrokenFile{"Missing", "", kCannotOpen, BrokenFile::Missing},
    BrokenFile{"Folder", "", kCannotOpen, BrokenFile::Folder},
    BrokenFile{"NamedPipe", "", kCannotOpen, BrokenFile::Fifo}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(MusicLimits, PiecesJustInsideTheLimitsOpen)
{
    // clang-format off
    const std::string pieces[] = {fixture::ManyTracks(127), PaddedTo(16u << 20), fixture::TicksInAll(kTickLimit - 10'000),
                                  fixture::TimeSignatureThenTicksInAll(kTickLimit - 10'000),
                                  fixture::RunningStatusCarriedThenTicksInAll(kTickLimit - 10'000)};
    // clang-format on
    for (const std::string& bytes : pieces) {
        // A fresh program for each piece, so that no piece is opened on top of an earlier one.
        MusicProgram program;
        ASSERT_EQ(program.WaitFor("ready"), "ready");
        program.Send("open " + program.Write("piece.mid", bytes));
        // Opening is enough to show the limit is not crossed. The pieces are not played, as those
        // near the tick limit would run far too long.
        EXPECT_EQ(program.Next(), "opened");
    }
}

// What `bytes` sounds like for its first second, from its first sound.
std::vector<float> Heard(const std::string& bytes)
{
    MusicProgram program;
    // EXPECT rather than ASSERT: the ASSERT macros return without a value, which does not compile
    // in a function that returns a vector.
    EXPECT_EQ(program.WaitFor("ready"), "ready");
    program.Send("open " + program.Write("piece.mid", bytes));
    EXPECT_EQ(program.Next(), "opened");
    program.Send("play");
    EXPECT_FALSE(program.WaitFor("end").empty());
    const std::vector<float> capture = program.Capture();
    const std::size_t start = fixture::FirstSoundFrame(capture);
    // The capture interleaves two channels, so its size is halved to count frames. The inner min
    // keeps the unsigned subtraction from wrapping when the start lies past the last frame. With
    // 200,000 samples and a start at frame 70,000, 30,000 frames remain and all are taken; a
    // longer rest is cut to 44,100.
    const std::size_t frames = std::min<std::size_t>(44100, capture.size() / 2 - std::min(start, capture.size() / 2));
    // Back from frames to samples: in that example, samples 140,000 up to 200,000.
    return {capture.begin() + static_cast<std::ptrdiff_t>(2 * start),
            capture.begin() + static_cast<std::ptrdiff_t>(2 * (start + frames))};
}

// Past its limit a setting sounds as at the limit: coarse tune (RPN 2, in
// semitones from 64) and the SoundFont generators that move the pitch.
TEST(MusicLimits, SettingsPastTheirLimitSoundAsAtTheLimit)
{
    // The values paired with these numbers below are offsets from 8192: 16383 lies 8191 above it
    // and 0 lies 8192 below, both well past the limits of 1200 and 100.
    constexpr int kModLfoToPitch = 5, kVibLfoToPitch = 6, kModEnvToPitch = 7, kScaleTuning = 56;
    struct Case {
        const char* name;
        std::string past;
        std::string atLimit;
    };
    // clang-format off
    const Case cases[] = {
        {"coarse tune down",   fixture::BentNote(2, -40), fixture::BentNote(2, -24)},
        {"coarse tune up",     fixture::BentNote(2, 50),  fixture::BentNote(2, 24)},
        {"mod LFO to pitch",   fixture::GeneratorNote(kModLfoToPitch, 16383), fixture::GeneratorNote(kModLfoToPitch, 8192 + 1200)},
        {"vib LFO to pitch",   fixture::GeneratorNote(kVibLfoToPitch, 0),     fixture::GeneratorNote(kVibLfoToPitch, 8192 - 1200)},
        {"mod env to pitch",   fixture::GeneratorNote(kModEnvToPitch, 16383), fixture::GeneratorNote(kModEnvToPitch, 8192 + 1200)},
        {"scale tuning",       fixture::GeneratorNote(kScaleTuning, 16383),   fixture::GeneratorNote(kScaleTuning, 8192 + 100)},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Each call runs its own program, so no setting from the first piece can linger into the
        // second.
        const std::vector<float> past = Heard(c.past);
        const std::vector<float> atLimit = Heard(c.atLimit);
        // Two empty captures would compare equal, so at least a quarter of a second (11,025 stereo
        // frames) must have been heard first.
        ASSERT_GT(atLimit.size(), 22050u) << c.name;
        // Exact equality of floats works because both sides start at their first sound, which
        // drops any difference in leading silence.
        EXPECT_EQ(past, atLimit) << c.name << " past its limit does not sound as at the limit";
    }
}

TEST(MusicLimits, TheMusicIsAboutAsLoudAsTheCues)
{
    const double peak = fixture::PeakDb(Heard(fixture::TypicalPiece(2).bytes));
    // The cues peak at -3 dB below full scale.
    EXPECT_GT(peak, -12.0);
    // Strictly below 0, so a peak that touches full scale fails.
    EXPECT_LT(peak, 0.0);
    RecordProperty("peak_dBFS", std::to_string(peak));
    std::printf("the music peaks at %.1f dB below full scale\n", -peak);
}

TEST(MusicLimits, ASynthesiserThatRunsAwayStopsThePieceWithItsText)
{
    MusicProgram program;
    ASSERT_EQ(program.WaitFor("ready"), "ready");
    program.Send("open " + program.Write("piece.mid", fixture::InfiniteSamples()));
    // The file itself opens without complaint; the fault shows only once samples are rendered, so
    // the error is awaited after "play".
    ASSERT_EQ(program.Next(), "opened");
    program.Send("play");
    EXPECT_EQ(fixture::InEnglish(program.WaitFor("error")),
              "error The music was stopped: the synthesiser put out samples that are infinite or far beyond full scale");
    EXPECT_EQ(program.Exit(), 1);
    // Read after the program has ended, when the device file is complete. ASSERT stops at the
    // first bad sample instead of reporting thousands.
    for (const float v : program.Capture())
        ASSERT_TRUE(std::isfinite(v)) << "a sample that is not finite reached the device";
}

TEST(MusicLimits, AMissingSoundFontIsToldNamingThePackage)
{
    MusicProgram program({"BRAMBLEROUTE_SOUNDFONT=/no/such/font.sf2"});
    // The error takes the place of "ready": it is the first line the program prints, before any
    // request is sent.
    EXPECT_EQ(fixture::InEnglish(program.Next()), "error No sound font for the music at /no/such/font.sf2; install the package "
                                                  "timgm6mb-soundfont or name a font file in BRAMBLEROUTE_SOUNDFONT");
    EXPECT_EQ(program.Exit(), 1);
}

}  // namespace
