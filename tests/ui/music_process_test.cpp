// The game's side of the music against the real music program and against a
// stand-in that hangs, crashes, answers slowly or writes garbage: every call
// answers at once and the player follows.

#include "tests/support/midi_fixture.h"
#include "tests/support/wave_fixture.h"
#include "tests/ui/music_process_support.h"
#include "ui/music_process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>

#include <memory>
#include <string>
#include <sys/stat.h>

namespace {

using audio::PlayerMode;
using fixture::RunUntil;
using fixture::TimeOf;
using namespace std::chrono_literals;

// What a request may take at the most: it writes a line and returns.
constexpr qint64 kAtOnceMs = 100;
// Ending the program, however it misbehaves.
constexpr qint64 kEndingMs = 200;

// Signal 0 sends nothing and only asks whether the pid can be reached, so a program that has
// exited but is not yet reaped still counts as there. A pid of 0 or less is answered before the
// call, because kill would take it for a process group.
bool Gone(qint64 pid) { return pid <= 0 || ::kill(static_cast<pid_t>(pid), 0) != 0; }

class RealProgram : public ::testing::Test {
protected:
    // Members are built before this body runs, so capture already holds its path. The variable is
    // in place before a test makes a player.
    RealProgram() { qputenv("SDL_DISKAUDIOFILE", capture.c_str()); }

    // The notice writes into the fixture, so a player must not outlive it; the tests keep theirs
    // in locals, which go first.
    std::unique_ptr<MusicProcess> Player(MusicTimings timings = {})
    {
        auto made = std::make_unique<MusicProcess>(QStringLiteral(MUSIC_PROGRAM), timings);
        made->SetEndNotice([this] { ++notices; });
        return made;
    }
    // Each call overwrites the same piece.mid, so a second Write in a test replaces the piece
    // opened before.
    std::string Write(const std::string& bytes)
    {
        fixture::WriteBytes(dir.File("piece.mid"), bytes);
        return dir.File("piece.mid");
    }

    // Must stay above capture, whose initialiser asks dir for a path; members are built in the
    // order they are declared.
    fixture::TempDir dir;
    std::string capture = dir.File("capture.raw");
    int notices = 0;
};

TEST_F(RealProgram, PlaysPausesResumesStopsAndEnds)
{
    auto player = Player();
    player->Open(Write(fixture::NotesPiece(4).bytes));
    EXPECT_EQ(player->Mode(), PlayerMode::Ready);
    ASSERT_TRUE(player->Play());
    EXPECT_EQ(player->Mode(), PlayerMode::Playing);
    // Waits until the piece is well under way, so that the Pause below meets music that has moved
    // on from the start.
    ASSERT_TRUE(RunUntil([&] { return player->Tick() > 240; }));
    EXPECT_TRUE(player->Pause());
    EXPECT_EQ(player->Mode(), PlayerMode::Paused);
    // Pause toggles: on a paused piece it goes on and the mode becomes Resumed, and a Play after
    // that turns Resumed into Playing.
    EXPECT_TRUE(player->Pause());
    EXPECT_EQ(player->Mode(), PlayerMode::Resumed);
    EXPECT_TRUE(player->Play());
    EXPECT_EQ(player->Mode(), PlayerMode::Playing);
    EXPECT_TRUE(player->Stop());
    EXPECT_EQ(player->Mode(), PlayerMode::Ready);
    ASSERT_TRUE(player->Play());
    // Also shows that the Stop above gave no notice: the count would then be 1 already, and the
    // mode checked next would still be Playing.
    ASSERT_TRUE(RunUntil([&] { return notices == 1; }));
    EXPECT_EQ(player->Mode(), PlayerMode::Ready);
    // The position stays at the end once the piece is over, which is what lets the later check
    // below the piece's length prove a fresh start.
    EXPECT_GE(player->Tick(), fixture::NotesPiece(4).ticks);
    // From the top after the end.
    ASSERT_TRUE(player->Play());
    ASSERT_TRUE(RunUntil([&] { return player->Tick() > 0; }));
    EXPECT_LT(player->Tick(), fixture::NotesPiece(4).ticks);
}

// At rest the program goes; Play starts another where the music was heard.
TEST_F(RealProgram, AtRestTheProgramEndsAndPlayGoesOnFromThePosition)
{
    MusicTimings timings;
    // Short enough for the test to wait out, and well inside the 20 seconds RunUntil allows.
    timings.restAfter = 300ms;
    auto player = Player(timings);
    player->Open(Write(fixture::NotesPiece(16).bytes));
    ASSERT_TRUE(player->Play());
    ASSERT_TRUE(RunUntil([&] { return player->Tick() > 960; }));
    // Taken while the program runs, so that its end can be checked with the system as well as with
    // the player.
    const qint64 pid = player->ProcessId();
    ASSERT_TRUE(player->Pause());
    ASSERT_TRUE(RunUntil([&] { return !player->Running() && Gone(pid); }));
    const long long paused = player->Tick();
    EXPECT_EQ(player->Mode(), PlayerMode::Paused);

    ASSERT_TRUE(player->Pause());
    EXPECT_EQ(player->Mode(), PlayerMode::Resumed);
    ASSERT_TRUE(RunUntil([&] { return player->Tick() > paused; }));
    // With paused at 1000, the first tick seen beyond it must lie below 1480, so a leap ahead in
    // the piece fails here.
    EXPECT_LT(player->Tick(), paused + 480) << "it went on from elsewhere";
    EXPECT_TRUE(player->Running());

    // Opened and never played: it goes too.
    player->Open(Write(fixture::NotesPiece(2).bytes));
    const qint64 opened = player->ProcessId();
    EXPECT_TRUE(RunUntil([&] { return !player->Running() && Gone(opened); }));
    EXPECT_EQ(player->Mode(), PlayerMode::Ready);
}

TEST_F(RealProgram, AFailedOpenSaysWhyAndLeavesTheBarClosed)
{
    auto player = Player();
    player->Open(Write(fixture::NotesPiece(4).bytes));
    ASSERT_TRUE(player->Play());
    // The open piece is playing when the bad file arrives, so the refusal must also take the old
    // piece away: afterwards the mode is Closed, every request returns false and no program runs.
    try {
        player->Open(Write(fixture::BadHeader()));
        ADD_FAILURE() << "a file that is no MIDI opened";
    } catch (const audio::EMCIDeviceError& error) {
        EXPECT_STREQ(error.what(), "Doesn't look like a MIDI file: invalid MThd header");
    }
    EXPECT_EQ(player->Mode(), PlayerMode::Closed);
    EXPECT_FALSE(player->Play());
    EXPECT_FALSE(player->Pause());
    EXPECT_FALSE(player->Stop());
    EXPECT_FALSE(player->Running());
}

// The program is started while the player chooses a file; the next Open uses it.
TEST_F(RealProgram, PrepareStartsTheProgramForTheNextOpen)
{
    auto player = Player();
    player->Prepare();
    ASSERT_TRUE(player->Running());
    const qint64 pid = player->ProcessId();
    player->Open(Write(fixture::NotesPiece(2).bytes));
    // An equal pid shows that Open took over the waiting program instead of starting a second one.
    EXPECT_EQ(player->ProcessId(), pid);
    EXPECT_EQ(player->Mode(), PlayerMode::Ready);
}

// A sound device that never opens (SDL's disk driver writing into a FIFO no
// one reads) holds up the music's program, never the window.
TEST_F(RealProgram, ADeviceThatHangsHoldsUpOnlyTheMusic)
{
    // Opening a FIFO for writing blocks until a reader opens it, which is how the device hangs. It
    // has to exist before the program gets to the device, or an ordinary file would be made under
    // that name.
    ASSERT_EQ(mkfifo((capture + ".music").c_str(), 0600), 0);
    MusicTimings timings;
    timings.silentLimit = 1000ms;
    auto player = Player(timings);
    player->Open(Write(fixture::NotesPiece(4).bytes));
    // ASSERT_TRUE returns only from the lambda, so a refused Play fails the test but the lines
    // after it still run.
    EXPECT_LT(TimeOf([&] { ASSERT_TRUE(player->Play()); }), kAtOnceMs);
    EXPECT_LT(TimeOf([&] { ASSERT_TRUE(player->Stop()); }), kAtOnceMs);
    EXPECT_LT(TimeOf([&] { ASSERT_TRUE(player->Play()); }), kAtOnceMs);
    // Play, Stop and Play again are all left unanswered, yet the player gives up once: one notice,
    // mode Closed, and the reason kept in Failure.
    ASSERT_TRUE(RunUntil([&] { return notices == 1; }));
    EXPECT_EQ(player->Mode(), PlayerMode::Closed);
    ASSERT_TRUE(player->Failure());
    EXPECT_EQ(player->Failure()->Id(), ErrorId::MusicSilent);
    EXPECT_LT(TimeOf([&] { player.reset(); }), kEndingMs);
}

TEST_F(RealProgram, AMissingProgramFailsOpenNamingIt)
{
    // Making the player with a bad path raises nothing; the error comes from Open, with the same
    // text as for a program that crashes.
    MusicProcess player(QStringLiteral("/no/such/brambleroute-music"));
    try {
        player.Open(Write(fixture::NotesPiece(2).bytes));
        ADD_FAILURE() << "opened without a program";
    } catch (const audio::EMCIDeviceError& error) {
        EXPECT_STREQ(error.what(), "The music program ended unexpectedly");
    }
    EXPECT_EQ(player.Mode(), PlayerMode::Closed);
}

struct Misbehaviour {
    const char* mode;
    const char* openError;  // what Open says, or null when it opens
    const char* failure;  // what the player says once it plays, or null
};

// GoogleTest finds this by the argument's type and prints the mode in its messages instead of the
// struct's raw bytes.
void PrintTo(const Misbehaviour& m, std::ostream* out) { *out << m.mode; }

class AStandIn : public ::testing::TestWithParam<Misbehaviour> { };

TEST_P(AStandIn, NeverHoldsTheWindowAndTheBarFollows)
{
    const Misbehaviour& m = GetParam();
    qputenv("FAKE_MUSIC", m.mode);
    fixture::TempDir dir;
    fixture::WriteBytes(dir.File("piece.mid"), fixture::NotesPiece(2).bytes);
    MusicTimings timings;
    timings.fontLimit = 500ms;
    timings.checkLimit = 500ms;
    timings.silentLimit = 500ms;
    int notices = 0;
    // Held by pointer so that the destruction itself can be timed at the end.
    auto made = std::make_unique<MusicProcess>(QStringLiteral(FAKE_MUSIC_PROGRAM), timings);
    MusicProcess& player = *made;
    player.SetEndNotice([&] { ++notices; });
    {
        std::string openError;
        const qint64 opening = TimeOf([&] {
            try {
                player.Open(dir.File("piece.mid"));
            } catch (const audio::EMCIDeviceError& error) {
                openError = error.what();
            }
        });
        // The three limits above are 500 ms each, so the bound equals their sum.
        EXPECT_LT(opening, 1500) << "Open waited past its bounds";
        if (m.openError) {
            // The expected texts name 5 and 2 seconds although the limits here are 500 ms: the
            // wording does not follow the timings.
            EXPECT_EQ(openError, m.openError);
            EXPECT_EQ(player.Mode(), PlayerMode::Closed);
        } else {
            ASSERT_EQ(openError, "");
            EXPECT_LT(TimeOf([&] { EXPECT_TRUE(player.Play()); }), kAtOnceMs);
            EXPECT_LT(TimeOf([&] { EXPECT_TRUE(player.Pause()); }), kAtOnceMs);
            EXPECT_LT(TimeOf([&] { EXPECT_TRUE(player.Play()); }), kAtOnceMs);
            if (m.failure) {
                ASSERT_TRUE(RunUntil([&] { return notices > 0; }, 5s)) << "the player never noticed";
                EXPECT_EQ(player.Mode(), PlayerMode::Closed);
                ASSERT_TRUE(player.Failure());
                const std::string failure = player.Failure()->what();
                // Compares only the beginning, so the player may add details after the expected
                // text.
                EXPECT_EQ(failure.substr(0, std::string(m.failure).size()), m.failure);
                EXPECT_FALSE(player.Running());
            } else {
                EXPECT_LT(TimeOf([&] { EXPECT_TRUE(player.Stop()); }), kAtOnceMs);
                EXPECT_EQ(player.Mode(), PlayerMode::Ready);
                // Leaves the piece playing, so that the quit below comes in the middle of the
                // music.
                EXPECT_TRUE(player.Play());
            }
        }
        // Read before the player goes. Where the program has already ended, a pid of 0 or less
        // passes Gone as well.
        const qint64 pid = player.ProcessId();
        // Quit: the window goes, and the player with it.
        EXPECT_LT(TimeOf([&] { made.reset(); }), kEndingMs);
        EXPECT_TRUE(Gone(pid));
    }
    // The environment belongs to the whole test process, so the mode is cleared for the tests that
    // follow.
    qunsetenv("FAKE_MUSIC");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Music, AStandIn, ::testing::Values(
    Misbehaviour{"normal", nullptr, nullptr},
    Misbehaviour{"never-ready", "The music program did not get ready within 5 seconds", nullptr},
    Misbehaviour{"hang-open", "The MIDI file could not be checked within 2 seconds", nullptr},
    Misbehaviour{"stop-on-play", nullptr, "The music program stopped answering"},
    Misbehaviour{"crash-on-play", nullptr, "The music program ended unexpectedly"},
    Misbehaviour{"garbage-on-play", nullptr, "The music program sent something that is not a notice"}),
    [](const auto& info) {
        std::string name = info.param.mode;
        // GoogleTest allows only letters, digits and underscores in these names: "hang-open"
        // becomes "hang_open".
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });
// clang-format on

// The end overtook a Pause: the piece ended, and Play starts it at the top.
TEST(AStandInEnding, APauseThatTheEndOvertakesLeavesThePieceEnded)
{
    qputenv("FAKE_MUSIC", "end-on-stop");
    fixture::TempDir dir;
    fixture::WriteBytes(dir.File("piece.mid"), fixture::NotesPiece(2).bytes);
    int notices = 0;
    MusicProcess player(QStringLiteral(FAKE_MUSIC_PROGRAM));
    player.SetEndNotice([&] { ++notices; });
    player.Open(dir.File("piece.mid"));
    ASSERT_TRUE(player.Play());
    ASSERT_TRUE(RunUntil([&] { return player.Tick() > 0; }));
    // Pause is accepted here because the player has not yet heard of the end; the notice then
    // moves the mode to Ready, not Paused.
    ASSERT_TRUE(player.Pause());
    ASSERT_TRUE(RunUntil([&] { return notices == 1; }));
    EXPECT_EQ(player.Mode(), PlayerMode::Ready);
    ASSERT_TRUE(player.Play());
    // Read with no event loop run since Play, so it shows the starting position: a kept pause
    // position would be above 0.
    EXPECT_EQ(player.Tick(), 0);
    qunsetenv("FAKE_MUSIC");
}

}  // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // RunUntil and the player need an application object for their events, so it is made before
    // any test runs. GoogleTest goes first and takes its own flags out of argv.
    QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
