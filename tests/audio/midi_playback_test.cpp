// The music as it reaches the sound device (SDL's disk driver), with the
// player's position measured in rendered frames, not wall time.

#include "music_support.h"

#include "play_cue.h"

#include <atomic>
#include <cmath>
#include <filesystem>
#include <thread>

namespace {

using namespace std::chrono_literals;
using audio::PlayerMode;
using fixture::kFramesPerSecond;
using fixture::MusicTest;
using fixture::NextSound;

// Counted in frames. The capture holds two samples per frame, so frame counts are doubled wherever
// they become positions in it.
constexpr std::uint64_t kBuffer = audio::kDeviceFrames;
// Ticks at the start tempo of every piece here, per rendered frame.
constexpr double kTicksPerFrame = fixture::kDivision * 2.0 / kFramesPerSecond;
// A tick is worked out at the start of each of the synthesiser's 64-frame
// blocks, rounded, from whole milliseconds.
constexpr double kTickSlack = 3.0;

std::uint64_t Frames(double seconds) { return static_cast<std::uint64_t>(seconds * kFramesPerSecond); }

// Root mean square of the samples from "from" up to "to", which are sample indexes and not frames.
// Samples past the end count as silence, since the sum is still divided by the full span: a span
// of 4 over two samples of 0.5 gives the root of 0.5 / 4, about 0.35. An empty or reversed span
// gives 0.
double Loudness(const std::vector<float>& samples, std::size_t from, std::size_t to)
{
    double sum = 0.0;
    for (std::size_t i = from; i < to && i < samples.size(); ++i)
        sum += samples[i] * samples[i];
    return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0.0;
}

TEST_F(MusicTest, OpenSoundsNothingAndPlayPutsTheMusicOnTheDevice)
{
    player.Open(Write("piece.mid", fixture::NotesPiece(8).bytes));
    EXPECT_EQ(player.Mode(), PlayerMode::Ready);
    // This wait is in wall time because there are no frames to wait for: the point is that none
    // get rendered.
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(player.RenderedFrames(), 0u);
    EXPECT_EQ(player.Tick(), 0);

    ASSERT_TRUE(player.Play());
    EXPECT_EQ(player.Mode(), PlayerMode::Playing);
    ASSERT_TRUE(WaitForFrames(Frames(0.5)));
    ASSERT_TRUE(player.Stop());
    const auto capture = Capture();
    // NextSound gives the capture's size when it finds nothing, which is why the next line
    // compares against that. The capture may begin with silence, so positions are counted from the
    // first sound.
    const std::size_t start = NextSound(capture, 0);
    ASSERT_LT(start, capture.size()) << "no music reached the device";
    // The 0.4 seconds measured lie inside the 0.5 seconds already rendered, so the silence after
    // Stop does not dilute the result.
    EXPECT_GT(Loudness(capture, start, start + 2 * Frames(0.4)), 0.002);
}

TEST_F(MusicTest, StopGivesSilenceWithinOneBuffer)
{
    player.Open(Write("piece.mid", fixture::NotesPiece(8).bytes));
    ASSERT_TRUE(player.Play());
    ASSERT_TRUE(WaitForFrames(Frames(0.6)));
    ASSERT_TRUE(player.Stop());
    EXPECT_EQ(player.Mode(), PlayerMode::Ready);
    // Read after Stop has returned; the count must then stand still for the whole wait.
    const std::uint64_t rendered = player.RenderedFrames();
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(player.RenderedFrames(), rendered);
    const auto capture = Capture();

    const std::size_t start = NextSound(capture, 0);
    // The first sound is taken as frame 0 of the music, so the music ends two samples per rendered
    // frame later. The capture must reach beyond this point, or there would be no silence to
    // check.
    const std::size_t stopped = start + 2 * rendered;
    ASSERT_LT(stopped, capture.size());
    // Sounding right up to the last buffer rendered, silent from there on.
    EXPECT_GT(Loudness(capture, stopped - 2 * kBuffer, stopped), 0.002);
    EXPECT_EQ(NextSound(capture, stopped), capture.size());
}

TEST_F(MusicTest, StopThenPlayContinuesFromTheStoppedTick)
{
    player.Open(Write("piece.mid", fixture::NotesPiece(8).bytes));
    ASSERT_TRUE(player.Play());
    ASSERT_TRUE(WaitForFrames(Frames(0.4)));
    ASSERT_TRUE(player.Stop());
    // Tick and frame count are taken together here, since the check compares one with the other.
    const auto stopped = Where();
    EXPECT_NEAR(stopped.tick, stopped.frames * kTicksPerFrame, kTickSlack);
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(player.Tick(), stopped.tick);

    ASSERT_TRUE(player.Play());
    EXPECT_EQ(player.Mode(), PlayerMode::Playing);
    ASSERT_TRUE(WaitForFrames(stopped.frames + Frames(0.3)));
    const auto now = Where();
    // Measured from where it stopped, so a restart at the top fails: with at least 0.4 seconds
    // played before and 0.3 after, the tick should be at least 1.4 times kDivision, while a
    // restart would give about 0.6 times.
    EXPECT_NEAR(now.tick, stopped.tick + (now.frames - stopped.frames) * kTicksPerFrame, kTickSlack);
}

TEST_F(MusicTest, PauseHoldsThePositionAndASecondPauseResumes)
{
    player.Open(Write("piece.mid", fixture::NotesPiece(8).bytes));
    ASSERT_TRUE(player.Play());
    ASSERT_TRUE(WaitForFrames(Frames(0.3)));
    ASSERT_TRUE(player.Pause());
    EXPECT_EQ(player.Mode(), PlayerMode::Paused);
    const auto paused = Where();
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(player.RenderedFrames(), paused.frames);
    EXPECT_EQ(player.Tick(), paused.tick);

    ASSERT_TRUE(player.Pause());
    EXPECT_EQ(player.Mode(), PlayerMode::Resumed);
    // The frame count goes on from its value at the pause, so the target is that value plus 0.3
    // seconds.
    ASSERT_TRUE(WaitForFrames(paused.frames + Frames(0.3)));
    const auto resumed = Where();
    EXPECT_NEAR(resumed.tick, paused.tick + (resumed.frames - paused.frames) * kTicksPerFrame, kTickSlack);

    // Resumed is playing: Pause pauses it again, Play makes it plain playing.
    ASSERT_TRUE(player.Pause());
    EXPECT_EQ(player.Mode(), PlayerMode::Paused);
    ASSERT_TRUE(player.Play());
    EXPECT_EQ(player.Mode(), PlayerMode::Playing);
}

TEST_F(MusicTest, RequestsThatCannotBeMadeChangeNothing)
{
    // Nothing has been opened yet, so each request must be refused and the mode stay Closed.
    EXPECT_FALSE(player.Play());
    EXPECT_FALSE(player.Pause());
    EXPECT_FALSE(player.Stop());
    EXPECT_EQ(player.Mode(), PlayerMode::Closed);

    player.Open(Write("piece.mid", fixture::NotesPiece(2).bytes));
    // An opened piece that is not playing cannot be paused, and the refusal must leave it Ready.
    EXPECT_FALSE(player.Pause());
    EXPECT_EQ(player.Mode(), PlayerMode::Ready);
    player.Close();
    EXPECT_EQ(player.Mode(), PlayerMode::Closed);
    EXPECT_FALSE(player.Play());
}

struct TimedPiece {
    const char* name;
    fixture::Piece piece;
};

// GoogleTest finds this by the type's namespace and uses it to print the parameter, so a failure
// shows the piece's name instead of its raw bytes.
void PrintTo(const TimedPiece& piece, std::ostream* out) { *out << piece.name; }

class TheEnd : public MusicTest, public ::testing::WithParamInterface<TimedPiece> { };

TEST_P(TheEnd, IsNoticedWithinATenthOfASecondAndPlayThenStartsAtTheTop)
{
    const fixture::Piece& piece = GetParam().piece;
    // Atomic, so that the notice may come from another thread than the one reading the values.
    std::atomic<int> notices{0};
    std::atomic<std::uint64_t> noticedAt{0};
    player.SetEndNotice([&] {
        // Stored before the count goes up, so whoever sees a count of 1 also sees the matching
        // position.
        noticedAt.store(player.RenderedFrames());
        notices.fetch_add(1);
    });
    player.Open(Write("piece.mid", piece.bytes));
    ASSERT_TRUE(player.Play());
    // Waits half a second of rendered sound past the end, far more than the tenth allowed, so a
    // late notice is measured and a second one would be counted.
    ASSERT_TRUE(WaitForFrames(Frames(piece.seconds + 0.5)));
    ASSERT_EQ(notices.load(), 1);
    EXPECT_EQ(player.Mode(), PlayerMode::Ready);
    // Seconds between the end of the piece and the notice, in rendered time: a piece of 1.5
    // seconds noticed at 1.55 gives 0.05. The lower bound lets the notice come up to two
    // milliseconds early.
    const double late = static_cast<double>(noticedAt.load()) / kFramesPerSecond - piece.seconds;
    EXPECT_GE(late, -0.002);
    EXPECT_LT(late, 0.1);
    EXPECT_GE(player.Tick(), piece.ticks);

    ASSERT_TRUE(player.Play());
    // Taken after Play, so the sum below holds whether or not Play sets the frame count back.
    const std::uint64_t from = player.RenderedFrames();
    ASSERT_TRUE(WaitForFrames(from + Frames(0.2)));
    const auto now = Where();
    EXPECT_NEAR(now.tick, (now.frames - from) * kTicksPerFrame, kTickSlack);
    EXPECT_EQ(notices.load(), 1);
}

INSTANTIATE_TEST_SUITE_P(Midi, TheEnd,
                         ::testing::Values(TimedPiece{"Notes", fixture::NotesPiece(3)}, TimedPiece{"TempoChange", fixture::TempoChangePiece()}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MusicTest, ACueDuringTheMusicLeavesTheMusicSamplesAsTheyWere)
{
    const std::string bytes = fixture::NotesPiece(8).bytes;
    const auto signal = fixture::Signal(Frames(0.2), 61);
    fixture::WriteWave(dir.File("Clk.wav"), signal, audio::kDeviceRate, 1);
    const auto cue = fixture::AsDeviceFloats(signal);
    fixture::KeepCurrentDir keepDir;
    // PlayCue is given a bare file name, so the directory holding the wave file has to be the
    // current one.
    std::filesystem::current_path(dir.Path());

    player.Open(Write("piece.mid", bytes));
    ASSERT_TRUE(player.Play());
    ASSERT_TRUE(WaitForFrames(Frames(0.3)));
    PlayCue("Clk.wav");
    // The cue lasts 0.2 seconds and is asked for after about 0.3, so waiting until 0.9 leaves room
    // for all of it and for music after it.
    ASSERT_TRUE(WaitForFrames(Frames(0.9)));
    ASSERT_TRUE(player.Stop());
    const std::uint64_t rendered = player.RenderedFrames();
    auto capture = Capture();

    // Take the music as rendered alone away; what is left must be the cue.
    const auto music = fixture::RenderAlone(bytes, rendered);
    // Lines the two recordings up by their first sound: if it is at 5000 in the capture and at 200
    // in the music rendered alone, the offset is 4800. The check below keeps the subtraction
    // inside the capture.
    const std::size_t offset = NextSound(capture, 0) - NextSound(music, 0);
    ASSERT_LE(offset + music.size(), capture.size());
    std::vector<float> rest(music.size());
    for (std::size_t i = 0; i < music.size(); ++i)
        rest[i] = capture[offset + i] - music[i];
    // Adding the cue to the music and subtracting the music again leaves tiny rounding errors in
    // floats; the threshold keeps them from counting as sound.
    const std::size_t cueAt = NextSound(rest, 0, 1e-5f);
    ASSERT_LT(cueAt, rest.size()) << "the cue was not heard";
    // The cue was asked for after 0.3 seconds of music; demanding more than 0.2 leaves a margin
    // and still proves that there was music before it.
    EXPECT_GT(cueAt, 2 * Frames(0.2)) << "the music did not sound alone before the cue";
    EXPECT_EQ(fixture::MatchLength(rest, cueAt, cue), cue.size());
    EXPECT_EQ(NextSound(rest, cueAt + cue.size(), 1e-5f), rest.size()) << "the music changed after the cue";
}

TEST_F(MusicTest, ASecondOpenWhilePlayingStopsTheFirstAndDoesNotStartTheSecond)
{
    player.Open(Write("first.mid", fixture::NotesPiece(8).bytes));
    ASSERT_TRUE(player.Play());
    ASSERT_TRUE(WaitForFrames(Frames(0.4)));
    // Has to be read before the second Open, which sets the count back to 0 as checked below.
    const std::uint64_t first = player.RenderedFrames();
    player.Open(Write("second.mid", fixture::NotesPiece(4).bytes));
    EXPECT_EQ(player.Mode(), PlayerMode::Ready);
    // Gives the second piece time to start by mistake, and the device time to write the silence
    // that the capture is searched for.
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(player.RenderedFrames(), 0u);
    EXPECT_EQ(player.Tick(), 0);
    const auto capture = Capture();

    const std::size_t start = NextSound(capture, 0);
    ASSERT_LT(start, capture.size());
    // At most the buffer that was being rendered when Open came.
    EXPECT_EQ(NextSound(capture, start + 2 * (first + kBuffer)), capture.size());
}

TEST_F(MusicTest, CloseStopsTheMusicAtOnce)
{
    player.Open(Write("piece.mid", fixture::NotesPiece(8).bytes));
    ASSERT_TRUE(player.Play());
    ASSERT_TRUE(WaitForFrames(Frames(0.4)));
    // Read before Close, so a buffer may still be rendered between the two calls; the last check
    // allows for exactly one more.
    const std::uint64_t rendered = player.RenderedFrames();
    player.Close();
    EXPECT_EQ(player.Mode(), PlayerMode::Closed);
    EXPECT_FALSE(player.Play());
    std::this_thread::sleep_for(200ms);
    const auto capture = Capture();

    const std::size_t start = NextSound(capture, 0);
    ASSERT_LT(start, capture.size());
    // Getting the capture's size back means that no sound was found from that position to the end.
    EXPECT_EQ(NextSound(capture, start + 2 * (rendered + kBuffer)), capture.size());
}

}  // namespace
