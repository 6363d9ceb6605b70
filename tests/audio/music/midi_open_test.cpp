// Openings that must fail, each with its own text, leaving the player closed,
// and what an opening may and may not load.

#include "tests/audio/music/music_support.h"

#include "audio/music/midi_loader.h"
#include "audio/output/play_cue.h"
#include "audio/output/process_output.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace {

using audio::PlayerMode;
using fixture::MusicTest;

// A valid piece padded with zeros to `size` bytes; its reader stops before them.
std::string PaddedTo(std::size_t size)
{
    // Resizing would cut the piece if size were below its own length; the callers pass 16 MB
    // exactly and one byte more.
    std::string bytes = fixture::NotesPiece(2).bytes;
    bytes.resize(size, '\0');
    return bytes;
}

// 2^31 is 2147483648, one past the last position named in the text below. The shift is done in 64
// bits because the value does not fit a 32-bit int.
constexpr std::int64_t kTickLimit = std::int64_t{1} << 31;
constexpr const char* kNeverEnds = "The piece never ends: its position would run past 2147483647 ticks";

struct BrokenFile {
    // How the test prepares the path before Open. The bytes are written for Written alone, and for
    // Missing nothing is made at all.
    enum Kind {
        Written,
        Missing,
        Folder,
        Fifo
    };
    const char* name;
    std::string bytes;
    const char* text;
    Kind kind = Written;
};

// GoogleTest finds this by its argument's type; without it, it would print the raw bytes of the
// struct for each case.
void PrintTo(const BrokenFile& file, std::ostream* out) { *out << file.name; }

// MusicTest already brings GoogleTest's Test base, so the parameter comes from WithParamInterface;
// TestWithParam would bring that base in a second time.
class BrokenFiles : public MusicTest, public ::testing::WithParamInterface<BrokenFile> { };

// Each after a piece was open and playing: the failure closes that one too.
TEST_P(BrokenFiles, FailOpenWithTheSynthesiserTextAndLeaveThePlayerClosed)
{
    player.Open(Write("good.mid", fixture::NotesPiece(8).bytes));
    ASSERT_TRUE(player.Play());
    ASSERT_TRUE(WaitForFrames(4096));

    const BrokenFile& broken = GetParam();
    const std::string path = dir.File("broken.mid");
    if (broken.kind == BrokenFile::Written) {
        Write("broken.mid", broken.bytes);
    } else if (broken.kind == BrokenFile::Folder) {
        std::filesystem::create_directory(path);
    } else if (broken.kind == BrokenFile::Fifo) {
        // Opening a pipe for reading blocks until a writer comes, and none does here, so an Open
        // that did not look at the kind of file first would hang.
        ASSERT_EQ(mkfifo(path.c_str(), 0600), 0) << "a named pipe cannot be made here";
    }
    EXPECT_EQ(OpenError(path), broken.text);
    EXPECT_EQ(player.Mode(), PlayerMode::Closed);
    EXPECT_FALSE(player.Play());
    EXPECT_FALSE(player.Pause());
    EXPECT_FALSE(player.Stop());
    EXPECT_EQ(player.Mode(), PlayerMode::Closed);
    // At least 4096 frames of the good piece were waited for above, so a 0 here shows that the
    // count went with that piece.
    EXPECT_EQ(player.RenderedFrames(), 0u);

    // A good file opens again afterwards.
    EXPECT_EQ(OpenError(dir.File("good.mid")), "");
    EXPECT_EQ(player.Mode(), PlayerMode::Ready);
}

constexpr const char* kNegative = "The MIDI file is damaged: a chunk gives a negative length";
constexpr const char* kPastTheEnd = "The MIDI file is damaged: a chunk runs past the end of the file";
constexpr const char* kUnknownChunk = "The MIDI file has a chunk of an unknown kind where a track should be";
constexpr const char* kTooManyTracks = "The piece has more than 127 tracks, more than the player can take";
// The length is given because the text begins with a zero byte: built from the bare literal, the
// string would end there and be empty.
const std::string kKindFromAZero("\0\x8e\x4b\0", 4);

// clang-format off
INSTANTIATE_TEST_SUITE_P(Midi, BrokenFiles, ::testing::Values(
    BrokenFile{"BadHeader", fixture::BadHeader(), "Doesn't look like a MIDI file: invalid MThd header"},
    BrokenFile{"CutInsideTrack", fixture::CutInsideTrack(), kPastTheEnd},
    BrokenFile{"Empty", "", "Unknown error code"},
    BrokenFile{"ZeroTempoAtStart", fixture::ZeroTempoAtStart(), "The piece never advances: it sets a tempo of 0"},
    BrokenFile{"ZeroTempoLater", fixture::ZeroTempoLater(), "The piece never advances: it sets a tempo of 0"},
    BrokenFile{"TextFile", fixture::TextFile(), "Doesn't look like a MIDI file: invalid MThd header"},
    BrokenFile{"NegativeChunkLength", fixture::NegativeChunkLength(), kNegative},
    BrokenFile{"NegativeChunkLengthOfAKindFromAZero", fixture::NegativeChunkLength(kKindFromAZero), kNegative},
    BrokenFile{"UnknownChunkPastTheEnd", fixture::UnknownChunkPastTheEnd(), kPastTheEnd},
    BrokenFile{"UnknownChunkBeforeTheTrack", fixture::UnknownChunkBeforeTheTrack(), kUnknownChunk},
    BrokenFile{"Tracks128", fixture::ManyTracks(128), kTooManyTracks},
    BrokenFile{"Tracks255", fixture::ManyTracks(255), kTooManyTracks},
    BrokenFile{"TicksReach2To31", fixture::TicksInAll(kTickLimit), kNeverEnds},
    BrokenFile{"TickOverflowsOnTheWay", fixture::NearlyEndlessTicks(), kNeverEnds},
    BrokenFile{"ZeroDivision", fixture::ZeroDivision(), "The piece never advances: its header gives 0 ticks a quarter note"},
    BrokenFile{"Over16MB", PaddedTo((16u << 20) + 1), "The MIDI file is too big: more than 16 MB"},
    BrokenFile{"Missing", "", "Couldn't open the MIDI file", BrokenFile::Missing},
    BrokenFile{"Folder", "", "Couldn't open the MIDI file", BrokenFile::Folder},
    BrokenFile{"NamedPipe", "", "Couldn't open the MIDI file", BrokenFile::Fifo}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// Just inside each limit, a piece opens; the short ones play to their end.
TEST_F(MusicTest, PiecesJustInsideTheLimitsOpenAndEnd)
{
    // The last case is opened but not played, as some two thousand million ticks are too many to
    // wait for.
    struct Case {
        const char* name;
        std::string bytes;
        bool playsToItsEnd;
    };
    // clang-format off
    const Case cases[] = {
        {"127 tracks", fixture::ManyTracks(127), true},
        {"16 MB", PaddedTo(16u << 20), true},
        {"ticks well short of 2^31", fixture::TicksInAll(kTickLimit - 10'000), false},
    };
    // clang-format on
    std::atomic<int> ends{0};
    player.SetEndNotice([&] { ++ends; });
    for (const Case& c : cases) {
        EXPECT_EQ(OpenError(Write("piece.mid", c.bytes)), "") << c.name;
        EXPECT_EQ(player.Mode(), PlayerMode::Ready) << c.name;
        if (!c.playsToItsEnd)
            continue;
        // Taken before Play, so that an end that comes at once still differs from it.
        const int before = ends.load();
        ASSERT_TRUE(player.Play()) << c.name;
        // Each lasts a second at the most.
        WaitUntil([&] { return ends.load() != before; });
        // The result of the wait is not looked at: after a timeout the count is still the old one
        // and fails here, as it does if a second notice has come by now. For the first piece it
        // must go from 0 to 1.
        EXPECT_EQ(ends.load(), before + 1) << c.name;
        EXPECT_EQ(player.Mode(), PlayerMode::Ready) << c.name;
    }
}

TEST_F(MusicTest, NothingOfTheSynthesiserIsLoadedBeforeTheFirstOpen)
{
    const auto loaded = [](const char* name) {
        // RTLD_NOLOAD gives a handle if the library is already in the process and loads nothing
        // itself, so asking does not change the answer. A handle it does give counts as one more
        // use, which dlclose gives back.
        void* handle = dlopen(name, RTLD_NOW | RTLD_NOLOAD);
        if (handle)
            dlclose(handle);
        return handle != nullptr;
    };
    auto made = audio::MakeMidiPlayer(audio::ProcessOutput());
    made->Close();
    // This looks at the whole process, so a test that ran earlier in it and left the synthesiser
    // loaded would make it fail.
    EXPECT_FALSE(loaded("libfluidsynth.so.3"));
    EXPECT_FALSE(loaded(MIDI_MODULE));
    made->Open(Write("piece.mid", fixture::NotesPiece(2).bytes));
    EXPECT_TRUE(loaded("libfluidsynth.so.3"));
    EXPECT_TRUE(loaded(MIDI_MODULE));
}

TEST_F(MusicTest, AMissingSoundFontFailsOpenNamingThePackage)
{
    setenv("BRAMBLEROUTE_SOUNDFONT", dir.File("none.sf2").c_str(), 1);
    const std::string text = OpenError(Write("piece.mid", fixture::NotesPiece(2).bytes));
    EXPECT_NE(text.find("timgm6mb-soundfont"), std::string::npos) << text;
    EXPECT_NE(text.find(dir.File("none.sf2")), std::string::npos) << text;
    EXPECT_EQ(player.Mode(), PlayerMode::Closed);
}

// Prepare does the slow part of the first Open ahead; what went wrong there
// shows at the Open, with the same text as without it.
TEST_F(MusicTest, PrepareMakesTheFirstOpenReadyAndItsFailuresShowAtOpen)
{
    setenv("BRAMBLEROUTE_SOUNDFONT", dir.File("none.sf2").c_str(), 1);
    const std::string piece = Write("piece.mid", fixture::NotesPiece(2).bytes);
    const std::string unprepared = OpenError(piece);
    player.Prepare();
    EXPECT_EQ(player.Mode(), PlayerMode::Closed);
    // The failure inside Prepare neither throws nor changes the mode; it has to come out here,
    // word for word as the Open without Prepare told it.
    EXPECT_EQ(OpenError(piece), unprepared);
    EXPECT_NE(unprepared.find("timgm6mb-soundfont"), std::string::npos) << unprepared;
    EXPECT_EQ(player.Mode(), PlayerMode::Closed);

    unsetenv("BRAMBLEROUTE_SOUNDFONT");
    // The failed font must not stick once the variable is gone, and a second Prepare on top of the
    // first must do no harm.
    player.Prepare();
    player.Prepare();
    player.Open(piece);
    EXPECT_EQ(player.Mode(), PlayerMode::Ready);
    ASSERT_TRUE(player.Play());
    EXPECT_TRUE(WaitForFrames(4096));
}

TEST_F(MusicTest, AFontFileThatIsNoSoundFontFailsOpenNamingIt)
{
    setenv("BRAMBLEROUTE_SOUNDFONT", Write("font.sf2", fixture::TextFile()).c_str(), 1);
    const std::string text = OpenError(Write("piece.mid", fixture::NotesPiece(2).bytes));
    EXPECT_EQ(text, "The sound font " + dir.File("font.sf2") + " could not be loaded: it is not a SoundFont 2 file");
    EXPECT_EQ(player.Mode(), PlayerMode::Closed);
    // Once a usable font is named, the next Open loads it.
    unsetenv("BRAMBLEROUTE_SOUNDFONT");
    // The piece is still there from the failed Open. An exception here would fail the test, so the
    // text needs no check.
    player.Open(dir.File("piece.mid"));
    EXPECT_EQ(player.Mode(), PlayerMode::Ready);
}

// SoundFont 2 in its header only; FluidSynth's reader rejects the rest.
std::string BrokenFont()
{
    // The length of 20 keeps the zero bytes, at which a bare literal would end. The RIFF size
    // field says 32 bytes follow the first 8, but with the 23 of the text the file has 43, so 35
    // follow: the size mismatch expected below.
    std::string bytes("RIFF\x20\0\0\0sfbkLIST\x10\0\0\0", 20);
    return bytes + "not a sound font at all";
}

TEST_F(MusicTest, NothingIsPrintedOnTheTerminal)
{
    ASSERT_TRUE(audio::ProcessOutput().OutputAvailable());  // SDL's disk driver announces itself
    const std::string font = Write("font.sf2", BrokenFont());
    const std::string bad = Write("bad.mid", fixture::BadHeader());
    const std::string good = Write("good.mid", fixture::NotesPiece(2).bytes);
    std::fflush(stderr);
    // The descriptor itself is redirected, not a C++ stream, so what the libraries write to it by
    // any route lands in the file. The copy in saved is what brings the terminal back.
    const int saved = dup(2);
    const int into = open(dir.File("stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(into, 2);

    // Three rounds run while stderr is caught: a broken font, a broken piece, and a good piece
    // played for two seconds.
    setenv("BRAMBLEROUTE_SOUNDFONT", font.c_str(), 1);
    const std::string fontError = OpenError(good);
    unsetenv("BRAMBLEROUTE_SOUNDFONT");
    const std::string badError = OpenError(bad);
    player.Open(good);
    player.Play();
    // Results are kept in variables until stderr is back: an ASSERT that returned from here would
    // leave descriptor 2 on the file for the tests that follow.
    const bool played = WaitForFrames(2 * fixture::kFramesPerSecond);

    // Flushed before the switch back, so that text still in the buffer counts as printed rather
    // than slipping out to the terminal.
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    close(into);
    EXPECT_EQ(fontError, "The sound font " + font + " could not be loaded: SoundFont file size mismatch");
    EXPECT_EQ(badError, "Doesn't look like a MIDI file: invalid MThd header");
    EXPECT_TRUE(played);
    EXPECT_EQ(std::filesystem::file_size(dir.File("stderr.txt")), 0u);
}

TEST_F(MusicTest, NoSoundDeviceFailsOpen)
{
    // SDL reads this variable when its audio starts, so it is set before the Open that needs the
    // output.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    const std::string text = OpenError(Write("piece.mid", fixture::NotesPiece(2).bytes));
    EXPECT_NE(text.find("No sound output"), std::string::npos) << text;
    EXPECT_EQ(player.Mode(), PlayerMode::Closed);
}

TEST_F(MusicTest, AModuleThatCannotBeFoundFailsOpenNamingIt)
{
    // Nothing was written under this name in the test's own folder, so the loader has a full path
    // to name and no file to find.
    audio::SetMidiModulePath(dir.File("brambleroute_midi.so"));
    const std::string text = OpenError(Write("piece.mid", fixture::NotesPiece(2).bytes));
    EXPECT_NE(text.find("music module"), std::string::npos) << text;
    EXPECT_NE(text.find(dir.File("brambleroute_midi.so")), std::string::npos) << text;
    EXPECT_EQ(player.Mode(), PlayerMode::Closed);
}

TEST_F(MusicTest, TheModuleIsLookedForNextToTheProgram)
{
    // An empty path stands for none set, which brings back the search in the program's folder.
    audio::SetMidiModulePath("");
    EXPECT_EQ(audio::MidiModulePath(),
              (std::filesystem::canonical("/proc/self/exe").parent_path() / "brambleroute_midi.so").string());
}

}  // namespace
