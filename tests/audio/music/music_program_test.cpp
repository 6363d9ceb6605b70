// The music program's requests and notices, and what it plays for them.

#include "tests/audio/music/music_program_support.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/types.h>

#include <cmath>
#include <string>
#include <thread>
#include <vector>

namespace {

using fixture::MusicProgram;
using fixture::NumberIn;
using namespace std::chrono_literals;

constexpr std::size_t kBlock = 1024;

// Opens `bytes` and waits for the answer; the program must be ready first.
void OpenPiece(MusicProgram& program, const std::string& bytes)
{
    ASSERT_EQ(program.WaitFor("ready"), "ready");
    program.Send("open " + program.Write("piece.mid", bytes));
    // Next, not WaitFor, so that a refusal shows up here with its text instead of being skipped
    // until the limit.
    ASSERT_EQ(program.Next(), "opened");
}

// A capture that ends before `fromFrame` counts as silent, so the caller must first wait until it
// is long enough.
bool Silent(const std::vector<float>& capture, std::size_t fromFrame)
{
    for (std::size_t i = fromFrame * 2; i < capture.size(); ++i)
        if (std::fabs(capture[i]) > 1e-6f)
            return false;
    return true;
}

TEST(MusicProgram, OpenSoundsNothingPlaySoundsAndStopKeepsThePosition)
{
    MusicProgram program;
    OpenPiece(program, fixture::NotesPiece(16).bytes);
    std::this_thread::sleep_for(100ms);
    EXPECT_TRUE(program.Capture().empty()) << "an opened piece sounds before Play";

    program.Send("play");
    const std::string tick = program.WaitFor("tick");
    ASSERT_FALSE(tick.empty());
    long long heard = 0;
    while (heard < 480)  // a quarter second heard
        heard = NumberIn(program.WaitFor("tick"));
    const std::vector<float> playing = program.Capture();
    ASSERT_LT(fixture::FirstSoundFrame(playing), playing.size() / 2) << "Play put nothing on the device";

    program.Send("stop");
    const std::string stopped = program.WaitFor("stopped");
    ASSERT_FALSE(stopped.empty());
    const long long at = NumberIn(stopped);
    // Stop may answer with a later tick than the last one told, but not an earlier one.
    EXPECT_GE(at, heard);
    // Silent from at most one device buffer after the answer.
    const std::size_t frames = program.Capture().size() / 2;
    // `frames` is what the device had just after the answer. The wait adds 8 * 1024 = 8192 frames,
    // about 0.19 s; the first 1024 of them may still sound, the rest must be silent.
    EXPECT_TRUE(Silent(program.CaptureOf(frames + 8 * kBlock), frames + kBlock));

    program.Send("play");
    const long long after = NumberIn(program.WaitFor("tick"));
    EXPECT_GE(after, at) << "Play went back before the tick where Stop left the piece";
    EXPECT_LT(after, at + 480) << "Play skipped ahead";
}

TEST(MusicProgram, TheEndIsToldAndPlayFromTheTopSoundsAsTheFirstTime)
{
    MusicProgram program;
    OpenPiece(program, fixture::LaterChanges());
    program.Send("play");
    const std::string end = program.WaitFor("end");
    ASSERT_FALSE(end.empty());
    EXPECT_GE(NumberIn(end), 4 * fixture::kDivision / 2);
    // A second and a half more: the ring-out dies away.
    const std::vector<float> first = program.CaptureOf(program.Capture().size() / 2 + 3 * fixture::kMusicRate / 2);

    program.Send("play 0");
    ASSERT_FALSE(program.WaitFor("end").empty());
    const std::vector<float> both = program.CaptureOf(program.Capture().size() / 2 + 3 * fixture::kMusicRate / 10);

    const std::size_t one = fixture::FirstSoundFrame(first);
    // The search starts where the first capture ended, so sound from the first play is not taken
    // for the start of the second.
    const std::size_t two = fixture::FirstSoundFrame(both, first.size() / 2);
    ASSERT_LT(two, both.size() / 2) << "the second play was not heard";
    // Compares one second at the most, or what was captured of the second play if that is shorter.
    // The check below demands more than half a second, so that a match means something.
    const std::size_t length = std::min<std::size_t>(44100, both.size() / 2 - two);
    ASSERT_GT(length, 22050u);
    // Both plays are lined up at their first audible frame, which takes out the differing silence
    // before them. ASSERT_FLOAT_EQ allows a difference of 4 units in the last place.
    for (std::size_t i = 0; i < 2 * length; ++i)
        ASSERT_FLOAT_EQ(both[2 * two + i], first[2 * one + i]) << "sample " << i << " of the second play differs";
}

TEST(MusicProgram, PlayAtATickStartsThereAndPastTheEndEndsAtOnce)
{
    MusicProgram program;
    OpenPiece(program, fixture::NotesPiece(8).bytes);
    program.Send("play 1920");
    const long long first = NumberIn(program.WaitFor("tick"));
    // The first tick told need not be the one asked for, but must lie less than 480 ticks after
    // it.
    EXPECT_GE(first, 1920);
    EXPECT_LT(first, 1920 + 480);
    program.Send("stop");
    ASSERT_FALSE(program.WaitFor("stopped").empty());
    program.Send("play 100000");
    const long long end = NumberIn(program.WaitFor("end"));
    // The end is told at the tick asked for, not at the piece's own last tick, which lies far
    // before it.
    EXPECT_GE(end, 100000);
    EXPECT_LT(end, 100000 + 480);
}

TEST(MusicProgram, APedalDownAtTheEndRingsOutNaturallyBeforeTheCut)
{
    MusicProgram program;
    OpenPiece(program, fixture::PedalDownAtEnd());
    program.Send("play");
    ASSERT_FALSE(program.WaitFor("end").empty());
    // What had been captured when the notice was read serves as the place of the end. The wait
    // then adds three seconds, a second more than the ring-out may take.
    const std::size_t endFrame = program.Capture().size() / 2;
    const std::vector<float> capture = program.CaptureOf(endFrame + 3 * fixture::kMusicRate);
    // The last sound, and how loud the ring-out was just before it.
    std::size_t last = 0;
    for (std::size_t i = 0; i < capture.size(); ++i)
        if (std::fabs(capture[i]) > 1e-4f)
            last = i / 2;
    ASSERT_GT(last, endFrame) << "nothing rang out after the end";
    EXPECT_LT(last, endFrame + 2 * 44100) << "the ring-out ran into its cut";
    float before = 0.0f;
    // Looks at the 441 frames, 10 ms, before the last audible one. A ring-out that faded is
    // already below 0.01 (-40 dB) there, while a cut would leave the level it had.
    for (std::size_t i = 2 * (last - 441); i < 2 * last; ++i)
        before = std::max(before, std::fabs(capture[i]));
    EXPECT_LT(before, 0.01f) << "the sound was cut, not died away";
}

TEST(MusicProgram, TheInputClosedOrQuitEndsItAtOnce)
{
    // Each way of ending gets a program of its own, and the awaited tick makes sure that the piece
    // is playing when the request comes.
    for (const bool quit : {false, true}) {
        MusicProgram program;
        OpenPiece(program, fixture::NotesPiece(40).bytes);
        program.Send("play");
        ASSERT_FALSE(program.WaitFor("tick").empty());
        if (quit)
            program.Send("quit");
        else
            program.CloseInput();
        // The limit is one second instead of the usual ten, as the end must not wait for the
        // piece. A program still running gives -1, one killed by a signal 128 or more.
        EXPECT_EQ(program.Exit(1s), 0);
    }
}

TEST(MusicProgram, ARequestItDoesNotKnowIsRefusedAndEndsIt)
{
    MusicProgram program;
    ASSERT_EQ(program.WaitFor("ready"), "ready");
    program.Send("dance");
    // The notice is turned into its English text first, so the whole message is compared,
    // including the word that was refused.
    EXPECT_EQ(fixture::InEnglish(program.Next()), "error The music program was sent a request it does not know: dance");
    EXPECT_EQ(program.Exit(), 1);
}

// FluidSynth's OpenMP team would be as large as the machine; the music
// needs the program's own thread and SDL's.
TEST(MusicProgram, PlaysOnAtMostThreeThreads)
{
    MusicProgram program;
    OpenPiece(program, fixture::TypicalPiece(2).bytes);
    program.Send("play");
    ASSERT_FALSE(program.WaitFor("tick").empty());
    int threads = 0;
    // Linux lists one directory per thread here. The entries "." and ".." begin with a dot and are
    // not counted; if the folder cannot be opened, the count stays 0 and the check for at least
    // one thread fails.
    if (DIR* tasks = opendir(("/proc/" + std::to_string(program.Pid()) + "/task").c_str())) {
        while (const dirent* entry = readdir(tasks))
            threads += entry->d_name[0] != '.';
        closedir(tasks);
    }
    EXPECT_GE(threads, 1);
    EXPECT_LE(threads, 3);
}

}  // namespace
