// The music as it reaches the sound device (SDL's disk driver), with the
// player's position measured in rendered frames, not wall time.

#include "tests/audio/music/music_support.h"

#include "audio/music/midi_loader.h"
#include "audio/output/play_cue.h"
#include "audio/output/process_output.h"

#include <atomic>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <new>
#include <thread>

namespace {

using namespace std::chrono_literals;
using audio::PlayerMode;
using fixture::kFramesPerSecond;
using fixture::MusicTest;
using fixture::NextSound;

constexpr std::uint64_t kBuffer = audio::kDeviceFrames;
// Ticks at the start tempo of every piece here, per rendered frame.
constexpr double kTicksPerFrame = fixture::kDivision * 2.0 / kFramesPerSecond;
// A tick is worked out at the start of each of the synthesiser's 64-frame
// blocks, rounded, from whole milliseconds.
constexpr double kTickSlack = 3.0;

std::uint64_t Frames(double seconds) { return static_cast<std::uint64_t>(seconds * kFramesPerSecond); }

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
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(player.RenderedFrames(), 0u);
    EXPECT_EQ(player.Tick(), 0);

    ASSERT_TRUE(player.Play());
    EXPECT_EQ(player.Mode(), PlayerMode::Playing);
    ASSERT_TRUE(WaitForFrames(Frames(0.5)));
    ASSERT_TRUE(player.Stop());
    const auto capture = Capture();
    const std::size_t start = NextSound(capture, 0);
    ASSERT_LT(start, capture.size()) << "no music reached the device";
    EXPECT_GT(Loudness(capture, start, start + 2 * Frames(0.4)), 0.002);
}

TEST_F(MusicTest, StopGivesSilenceWithinOneBuffer)
{
    player.Open(Write("piece.mid", fixture::NotesPiece(8).bytes));
    ASSERT_TRUE(player.Play());
    ASSERT_TRUE(WaitForFrames(Frames(0.6)));
    ASSERT_TRUE(player.Stop());
    EXPECT_EQ(player.Mode(), PlayerMode::Ready);
    const std::uint64_t rendered = player.RenderedFrames();
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(player.RenderedFrames(), rendered);
    const auto capture = Capture();

    const std::size_t start = NextSound(capture, 0);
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
    const auto stopped = Where();
    EXPECT_NEAR(stopped.tick, stopped.frames * kTicksPerFrame, kTickSlack);
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(player.Tick(), stopped.tick);

    ASSERT_TRUE(player.Play());
    EXPECT_EQ(player.Mode(), PlayerMode::Playing);
    ASSERT_TRUE(WaitForFrames(stopped.frames + Frames(0.3)));
    const auto now = Where();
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
    EXPECT_FALSE(player.Play());
    EXPECT_FALSE(player.Pause());
    EXPECT_FALSE(player.Stop());
    EXPECT_EQ(player.Mode(), PlayerMode::Closed);

    player.Open(Write("piece.mid", fixture::NotesPiece(2).bytes));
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

void PrintTo(const TimedPiece& piece, std::ostream* out) { *out << piece.name; }

class TheEnd : public MusicTest, public ::testing::WithParamInterface<TimedPiece> { };

TEST_P(TheEnd, IsNoticedInTheBlockThatReachesItAndPlayThenStartsAtTheTop)
{
    const fixture::Piece& piece = GetParam().piece;
    std::atomic<int> notices{0};
    std::atomic<std::uint64_t> noticedAt{0};
    player.SetEndNotice([&] {
        noticedAt.store(player.RenderedFrames());
        notices.fetch_add(1);
    });
    player.Open(Write("piece.mid", piece.bytes));
    ASSERT_TRUE(player.Play());
    ASSERT_TRUE(WaitForFrames(Frames(piece.seconds + 0.5)));
    ASSERT_EQ(notices.load(), 1);
    EXPECT_EQ(player.Mode(), PlayerMode::Ready);
    // In the very block that reaches the last event.
    const double late = static_cast<double>(noticedAt.load()) / kFramesPerSecond - piece.seconds;
    EXPECT_GE(late, -0.002);
    EXPECT_LT(late, kBuffer / kFramesPerSecond);
    EXPECT_GE(player.Tick(), piece.ticks);

    ASSERT_TRUE(player.Play());
    const std::uint64_t from = player.RenderedFrames();
    ASSERT_TRUE(WaitForFrames(from + Frames(0.2)));
    const auto now = Where();
    EXPECT_NEAR(now.tick, (now.frames - from) * kTicksPerFrame, kTickSlack);
    EXPECT_EQ(notices.load(), 1);

    // Played again from the top, it is an ordinary piece: Stop then Play,
    // and Pause then Play, go on from where it was.
    for (const bool pause : {false, true}) {
        ASSERT_TRUE(pause ? player.Pause() : player.Stop());
        const auto held = Where();
        ASSERT_GT(held.tick, 0);
        ASSERT_TRUE(player.Play());
        ASSERT_TRUE(WaitForFrames(held.frames + Frames(0.1)));
        const auto later = Where();
        EXPECT_NEAR(later.tick, held.tick + (later.frames - held.frames) * kTicksPerFrame, kTickSlack) << "after " << (pause ? "Pause" : "Stop");
    }
}

INSTANTIATE_TEST_SUITE_P(Midi, TheEnd,
                         ::testing::Values(TimedPiece{"Notes", fixture::NotesPiece(3)}, TimedPiece{"TempoChange", fixture::TempoChangePiece()}),
                         [](const auto& info) { return std::string(info.param.name); });

// Stopped with the end already rendered ahead but not yet heard: the end is
// still to come, and comes.
TEST_F(MusicTest, StopJustBeforeTheEndThenPlayStillEnds)
{
    const fixture::Piece piece = fixture::NotesPiece(3);
    std::atomic<int> notices{0};
    player.SetEndNotice([&] { notices.fetch_add(1); });
    player.Open(Write("piece.mid", piece.bytes));
    ASSERT_TRUE(player.Play());
    ASSERT_TRUE(WaitForFrames(Frames(piece.seconds) - 5 * kBuffer / 2));
    ASSERT_TRUE(player.Stop());
    ASSERT_EQ(notices.load(), 0) << "the end came before the Stop";
    const auto stopped = Where();
    ASSERT_TRUE(player.Play());
    ASSERT_TRUE(WaitForFrames(Frames(piece.seconds + 0.3)));
    EXPECT_EQ(notices.load(), 1);
    EXPECT_EQ(player.Mode(), PlayerMode::Ready);
    EXPECT_GE(player.Tick(), piece.ticks);
    EXPECT_GT(stopped.tick, 0);
}

// A note left on at the end is let go there and rings out; then nothing
// renders the music any more and the output can rest.
TEST_F(MusicTest, ANoteLeftOnAtTheEndRingsOutAndThenTheMusicRests)
{
    const fixture::Piece piece = fixture::HeldNoteAtEnd();
    std::atomic<int> notices{0};
    player.SetEndNotice([&] { notices.fetch_add(1); });
    player.Open(Write("held.mid", piece.bytes));
    ASSERT_TRUE(player.Play());
    ASSERT_TRUE(WaitForFrames(Frames(piece.seconds + 0.1)));
    EXPECT_EQ(notices.load(), 1);
    EXPECT_EQ(player.Mode(), PlayerMode::Ready);

    // Rendered frames stop growing within the longest ring-out (4 s).
    const auto deadline = std::chrono::steady_clock::now() + 15s;
    std::uint64_t seen = player.RenderedFrames();
    for (;;) {
        std::this_thread::sleep_for(300ms);
        const std::uint64_t now = player.RenderedFrames();
        if (now == seen || std::chrono::steady_clock::now() > deadline)
            break;
        seen = now;
    }
    EXPECT_EQ(player.RenderedFrames(), seen) << "the music never came to rest";
    EXPECT_LE(seen, Frames(piece.seconds + 4.0) + 2 * kBuffer);
}

TEST_F(MusicTest, ACueDuringTheMusicLeavesTheMusicSamplesAsTheyWere)
{
    const std::string bytes = fixture::NotesPiece(8).bytes;
    const auto signal = fixture::Signal(Frames(0.2), 61);
    fixture::WriteWave(dir.File("Clk.wav"), signal, audio::kDeviceRate, 1);
    const auto cue = fixture::AsDeviceFloats(signal);
    fixture::KeepCurrentDir keepDir;
    std::filesystem::current_path(dir.Path());

    player.Open(Write("piece.mid", bytes));
    ASSERT_TRUE(player.Play());
    ASSERT_TRUE(WaitForFrames(Frames(0.3)));
    PlayCue("Clk.wav");
    ASSERT_TRUE(WaitForFrames(Frames(0.9)));
    ASSERT_TRUE(player.Stop());
    const std::uint64_t rendered = player.RenderedFrames();
    auto capture = Capture();

    // Take the music as rendered alone away; what is left must be the cue.
    const auto music = fixture::RenderAlone(bytes, rendered);
    const std::size_t offset = NextSound(capture, 0) - NextSound(music, 0);
    ASSERT_LE(offset + music.size(), capture.size());
    std::vector<float> rest(music.size());
    for (std::size_t i = 0; i < music.size(); ++i)
        rest[i] = capture[offset + i] - music[i];
    const std::size_t cueAt = NextSound(rest, 0, 1e-5f);
    ASSERT_LT(cueAt, rest.size()) << "the cue was not heard";
    EXPECT_GT(cueAt, 2 * Frames(0.2)) << "the music did not sound alone before the cue";
    EXPECT_EQ(fixture::MatchLength(rest, cueAt, cue), cue.size());
    EXPECT_EQ(NextSound(rest, cueAt + cue.size(), 1e-5f), rest.size()) << "the music changed after the cue";
}

TEST_F(MusicTest, ASecondOpenWhilePlayingStopsTheFirstAndDoesNotStartTheSecond)
{
    player.Open(Write("first.mid", fixture::NotesPiece(8).bytes));
    ASSERT_TRUE(player.Play());
    ASSERT_TRUE(WaitForFrames(Frames(0.4)));
    const std::uint64_t first = player.RenderedFrames();
    player.Open(Write("second.mid", fixture::NotesPiece(4).bytes));
    EXPECT_EQ(player.Mode(), PlayerMode::Ready);
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(player.RenderedFrames(), 0u);
    EXPECT_EQ(player.Tick(), 0);
    const auto capture = Capture();

    const std::size_t start = NextSound(capture, 0);
    ASSERT_LT(start, capture.size());
    // At most the buffer that was being rendered when Open came.
    EXPECT_EQ(NextSound(capture, start + 2 * (first + kBuffer)), capture.size());
}

// The output must have let go of a closed player: one destroyed after Close
// is wiped here, so a call into it would crash this test at the next cue.
TEST_F(MusicTest, AClosedAndDestroyedPlayerIsNeverCalledAgain)
{
    fixture::WriteWave(dir.File("Clk.wav"), fixture::Signal(Frames(0.2), 61), audio::kDeviceRate, 1);
    fixture::KeepCurrentDir keepDir;
    std::filesystem::current_path(dir.Path());
    alignas(audio::MidiPlayer) unsigned char storage[sizeof(audio::MidiPlayer)];
    auto* gone = new (storage) audio::MidiPlayer(audio::ProcessOutput());
    gone->Open(Write("piece.mid", fixture::NotesPiece(8).bytes));
    ASSERT_TRUE(gone->Play());
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (gone->RenderedFrames() < Frames(0.2) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(2ms);
    gone->Close();
    gone->~MidiPlayer();
    std::memset(storage, 0, sizeof storage);

    PlayCue("Clk.wav");
    std::this_thread::sleep_for(400ms);
    const auto capture = Capture();
    EXPECT_LT(NextSound(capture, 0), capture.size());
}

// Stop silences at once: a note sounding at Stop does not hang on, nor come
// back when the piece goes on.
TEST_F(MusicTest, NotesSoundingAtStopDoNotComeBackOnPlay)
{
    const std::string bytes = fixture::NotesPiece(4).bytes;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    auto synth = audio::MakeMidiSynth();
    ASSERT_TRUE(synth->Load(data, bytes.size()));
    ASSERT_TRUE(synth->Play());
    // A quarter of a second into the first note, which lasts half a second.
    std::vector<float> before(Frames(0.25) * 2);
    synth->Render(before.data(), static_cast<int>(Frames(0.25)));
    ASSERT_TRUE(synth->Stop());
    ASSERT_TRUE(synth->Play());
    std::vector<float> after(Frames(0.2) * 2);
    synth->Render(after.data(), static_cast<int>(Frames(0.2)));
    const double sounding = Loudness(before, before.size() / 2, before.size());
    ASSERT_GT(sounding, 0.002);
    // FluidSynth fades a voice it turns off within its first 64-frame block;
    // after that only the reverb of the note is left.
    EXPECT_LT(Loudness(after, 2 * 64, 2 * 128), sounding / 4);
}

TEST_F(MusicTest, CloseStopsTheMusicAtOnce)
{
    player.Open(Write("piece.mid", fixture::NotesPiece(8).bytes));
    ASSERT_TRUE(player.Play());
    ASSERT_TRUE(WaitForFrames(Frames(0.4)));
    const std::uint64_t rendered = player.RenderedFrames();
    player.Close();
    EXPECT_EQ(player.Mode(), PlayerMode::Closed);
    EXPECT_FALSE(player.Play());
    std::this_thread::sleep_for(200ms);
    const auto capture = Capture();

    const std::size_t start = NextSound(capture, 0);
    ASSERT_LT(start, capture.size());
    EXPECT_EQ(NextSound(capture, start + 2 * (rendered + kBuffer)), capture.size());
}

}  // namespace
