// What each request does to the render thread and the audio thread, seen at
// the steps where the test holds them: the first sound after Play, a
// preparation tried again, Stop and the ring-out after the end, and Close.

#include "audio/music/midi_loader.h"
#include "audio/output/play_cue.h"
#include "tests/audio/music/player_steps.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <future>

namespace {

using namespace std::chrono_literals;
using audio::PlayerMode;
using fixture::Threads;
using Step = audio::MidiPlayer::Step;

constexpr std::uint64_t kBuffer = audio::kDeviceFrames;

std::uint64_t Frames(double seconds) { return static_cast<std::uint64_t>(seconds * fixture::kFramesPerSecond); }

double Loudness(const std::vector<float>& samples, std::uint64_t fromFrame, std::uint64_t toFrame)
{
    double sum = 0.0;
    for (std::uint64_t i = 2 * fromFrame; i < 2 * toFrame && i < samples.size(); ++i)
        sum += samples[i] * samples[i];
    return std::sqrt(sum / static_cast<double>(2 * (toFrame - fromFrame)));
}

// The piece rendered alone in the player's blocks until it is over, end and
// ring-out; `limit` frames at the most.
std::vector<float> RenderWhole(const std::string& bytes, std::uint64_t limit)
{
    auto synth = audio::MakeMidiSynth();
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    if (!synth->Load(data, bytes.size()) || !synth->Play())
        return {};
    std::vector<float> out;
    while (out.size() < 2 * limit) {
        out.resize(out.size() + 2 * kBuffer);
        synth->Render(out.data() + out.size() - 2 * kBuffer, static_cast<int>(kBuffer));
        if (synth->AtEnd() && !synth->RingingOut())
            break;
    }
    return out;
}

// Play, and a resume, wake the render thread at once: the first callback
// after the request carries a whole block of the piece.
TEST_F(Threads, PlayAndResumeSoundInTheFirstCallbackAfterThem)
{
    player.Open(Write("piece.mid", fixture::NotesPiece(8).bytes));
    for (const bool resume : {false, true}) {
        if (resume) {
            ASSERT_TRUE(WaitForFrames(Frames(0.3)));
            // The render thread takes the pause first, so the block held
            // below is one rendered for the resume, not the last for Play.
            gate.HoldAt(Step::Following);
            ASSERT_TRUE(player.Pause());
            ASSERT_TRUE(gate.WaitUntilHeld(Step::Following));
            gate.Release(Step::Following);
        }
        gate.HoldAt(Step::Mixing);
        gate.HoldAt(Step::Rendered);
        ASSERT_TRUE(resume ? player.Pause() : player.Play());
        ASSERT_TRUE(gate.WaitUntilHeld(Step::Rendered, 5s)) << "the render thread did not wake";
        ASSERT_TRUE(gate.WaitUntilHeld(Step::Mixing));
        const std::uint64_t before = player.RenderedFrames();
        gate.HoldAt(Step::Mixing);  // lets the held callback go and holds the next
        ASSERT_TRUE(gate.WaitUntilHeld(Step::Mixing));
        EXPECT_EQ(player.RenderedFrames(), before + kBuffer) << (resume ? "after the resume" : "after Play");
        gate.ReleaseAll();
    }
}

// A preparation that failed (no sound font) is made again at the next
// press of the note button, once the font is there.
TEST_F(Threads, APreparationThatFailedIsMadeAgainAtTheNextPrepare)
{
    const std::string file = Write("piece.mid", fixture::NotesPiece(2).bytes);
    ASSERT_EQ(std::getenv("BRAMBLEROUTE_SOUNDFONT"), nullptr);
    setenv("BRAMBLEROUTE_SOUNDFONT", dir.File("missing.sf2").c_str(), 1);
    player.Prepare();
    // Open runs after the preparation, and fails as it did.
    EXPECT_THROW(player.Open(file), audio::EMCIDeviceError);
    unsetenv("BRAMBLEROUTE_SOUNDFONT");

    gate.HoldAt(Step::Preparing);
    player.Prepare();
    EXPECT_TRUE(gate.WaitUntilHeld(Step::Preparing, 5s)) << "the failed preparation was never made again";
    gate.ReleaseAll();
    player.Open(file);
    EXPECT_EQ(player.Mode(), PlayerMode::Ready);
}

// Stop while the end rings out: silent from the next block on, and the
// render thread renders nothing more.
TEST_F(Threads, StopWhileTheEndRingsOutSilencesItAndEndsTheRendering)
{
    // A long cue keeps the output's callbacks coming whatever the music does.
    fixture::WriteWave(dir.File("Clk.wav"), fixture::Signal(Frames(3.0), 9), audio::kDeviceRate, 1);
    fixture::KeepCurrentDir keepDir;
    std::filesystem::current_path(dir.Path());
    player.Open(Write("held.mid", fixture::HeldNoteAtEnd().bytes));
    ASSERT_TRUE(player.Play());
    ASSERT_TRUE(WaitForNotices(1));
    gate.HoldAt(Step::Rendering);
    ASSERT_TRUE(gate.WaitUntilHeld(Step::Rendering)) << "the end did not ring out";
    PlayCue("Clk.wav");

    gate.HoldAt(Step::Following);
    ASSERT_TRUE(player.Stop());
    gate.Release(Step::Rendering);
    ASSERT_TRUE(gate.WaitUntilHeld(Step::Following, 5s)) << "the render thread never followed the Stop";
    const int rendered = gate.Count(Step::Rendering);
    const std::uint64_t heard = player.RenderedFrames();
    gate.HoldAt(Step::Mixing, 3);
    gate.Release(Step::Following);
    ASSERT_TRUE(gate.WaitUntilHeld(Step::Mixing));  // two whole callbacks since
    EXPECT_LE(player.RenderedFrames(), heard + kBuffer);
    EXPECT_EQ(gate.Count(Step::Rendering), rendered) << "the ring-out went on rendering";
    gate.ReleaseAll();
}

// The render thread held back while the end rings out: the audio thread runs
// out of blocks, yet the output waits for them and the ring-out is heard to
// its end.
TEST_F(Threads, TheRingOutIsHeardToItsEndWhenItsBlocksComeLate)
{
    const fixture::Piece piece = fixture::HeldNoteAtEnd();
    const std::uint64_t whole = RenderWhole(piece.bytes, Frames(piece.seconds + 5.0)).size() / 2;
    ASSERT_GT(whole, Frames(piece.seconds) + 2 * kBuffer);
    player.Open(Write("held.mid", piece.bytes));
    ASSERT_TRUE(player.Play());
    ASSERT_TRUE(WaitForNotices(1));
    gate.HoldAt(Step::Rendering);
    ASSERT_TRUE(gate.WaitUntilHeld(Step::Rendering)) << "the end did not ring out";
    // Long enough for a quiet output to be paused (its worker looks every 50 ms).
    gate.HoldAt(Step::Mixing, 12);
    gate.WaitUntilHeld(Step::Mixing, 2s);
    gate.ReleaseAll();
    EXPECT_TRUE(WaitForFrames(whole)) << "heard " << player.RenderedFrames() << " of " << whole << " frames";
}

// Close waits for a render in progress before it lets go of the piece.
TEST_F(Threads, CloseWaitsForTheRenderInProgress)
{
    player.Open(Write("piece.mid", fixture::NotesPiece(4).bytes));
    gate.HoldAt(Step::Rendering);
    ASSERT_TRUE(player.Play());
    ASSERT_TRUE(gate.WaitUntilHeld(Step::Rendering));
    auto closing = std::async(std::launch::async, [&] { player.Close(); });
    EXPECT_EQ(closing.wait_for(500ms), std::future_status::timeout) << "Close went on while the synthesiser rendered";
    gate.ReleaseAll();
    closing.wait();
    EXPECT_EQ(player.Mode(), PlayerMode::Closed);
}

// A note left on at the end is let go there: its tail decays long before the
// ring-out's four-second limit instead of sounding on at full level.
TEST_F(Threads, ANoteLeftOnAtTheEndDecaysAfterIt)
{
    const fixture::Piece piece = fixture::HeldNoteAtEnd();
    const std::vector<float> whole = RenderWhole(piece.bytes, Frames(piece.seconds + 5.0));
    const std::uint64_t end = Frames(piece.seconds);
    const double held = Loudness(whole, end - Frames(0.3), end);
    ASSERT_GT(held, 0.002);
    EXPECT_LT(Loudness(whole, end + Frames(1.5), end + Frames(2.5)), held / 20);
    EXPECT_LT(whole.size() / 2, end + Frames(3.0)) << "it rang out to the limit";
}

}  // namespace
