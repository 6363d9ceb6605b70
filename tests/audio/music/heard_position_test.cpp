// The music heard through an output that takes the player's blocks in pieces
// of another size than they are rendered in, as a sound server may ask: a
// Pause, Stop or rewind between two pieces must go on from the frame heard,
// not from wherever the last piece left the block it was taking. The player's
// synthesiser is a stand-in whose samples tell their frame of the piece
// (ramp_midi_module.cpp); this test's thread is the audio thread.

#include "audio/music/midi_loader.h"
#include "audio/music/midi_player.h"
#include "audio/output/sound_output.h"
#include "tests/support/midi_fixture.h"
#include "tests/support/step_gate.h"
#include "tests/support/wait_until.h"
#include "tests/support/wave_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using audio::PlayerMode;
using Step = audio::MidiPlayer::Step;

constexpr int kPiece = 300;  // frames per call from the output
constexpr int kBlock = audio::kDeviceFrames;

// An output with no device: it keeps the one source it is given and mixes it
// when the test asks.
class PieceOutput final : public audio::SoundOutput {
public:
    void PlayOpenedCue(std::FILE* opened) override
    {
        if (opened)
            std::fclose(opened);
    }
    void SetDefaultAlert(std::function<void()>) override { }
    void AddSource(audio::SoundSource* source) override { source_ = source; }
    void RemoveSource(audio::SoundSource* source) override
    {
        if (source_ == source)
            source_ = nullptr;
    }
    void WakeOutput() override { }
    bool OutputAvailable() override { return true; }
    void Shutdown() override { }

    audio::SoundSource* Source() const { return source_; }

private:
    audio::SoundSource* source_ = nullptr;
};

using fixture::WaitUntil;

enum class Change {
    Pause,
    Stop,
    Rewind
};

struct Case {
    const char* name;
    Change change;
    int heardBefore;  // frames heard before the change
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class MixedInPieces : public ::testing::TestWithParam<Case> {
protected:
    MixedInPieces()
    {
        fixture::WriteBytes(font, "only needs to be there");
        setenv("BRAMBLEROUTE_SOUNDFONT", font.c_str(), 1);
        audio::SetMidiModulePath(RAMP_MIDI_MODULE);
        player.SetStepHook(gate.Hook());
    }
    ~MixedInPieces() override
    {
        player.Close();
        unsetenv("BRAMBLEROUTE_SOUNDFONT");
    }

    // Waits until the render thread has handed over `blocks` blocks since
    // `base` renders, or has stopped rendering for good.
    bool WaitForBlocks(int base, int blocks)
    {
        return WaitUntil([&] { return gate.Count(Step::Rendered) - base >= blocks; });
    }

    // Takes `frames` frames from the player in pieces of kPiece, as the audio
    // thread would, each once the render thread has handed over the blocks
    // it needs (counted from `base` renders, the count at the request that
    // started them); the left channel of what was heard.
    std::vector<float> Hear(int base, int frames)
    {
        std::vector<float> left;
        while (static_cast<int>(left.size()) < frames) {
            const int n = std::min(kPiece, frames - static_cast<int>(left.size()));
            const int needed = (static_cast<int>(left.size()) + n + kBlock - 1) / kBlock;
            if (!WaitForBlocks(base, needed))
                break;
            std::vector<float> piece(static_cast<std::size_t>(n) * 2, 0.0f);
            const std::uint64_t before = player.RenderedFrames();
            output.Source()->MixInto(piece.data(), n);
            const auto got = static_cast<int>(player.RenderedFrames() - before);
            for (int i = 0; i < got; ++i)
                left.push_back(piece[2 * static_cast<std::size_t>(i)]);
            // A call ends early at the piece's end, or when the render thread
            // is behind: the next goes on, once there is more to take.
            const int rendered = gate.Count(Step::Rendered);
            if (got < n && (rendered - base) * kBlock <= static_cast<int>(left.size())
                && !WaitUntil([&] { return gate.Count(Step::Rendered) > rendered; }))
                break;  // nothing more is coming
        }
        return left;
    }

    // Where the ramp says each heard frame was in the piece, from the first
    // one that is not `from + i`; -1 when all are.
    static int FirstOutOfPlace(const std::vector<float>& left, int from)
    {
        for (std::size_t i = 0; i < left.size(); ++i)
            if (left[i] != static_cast<float>(from + static_cast<int>(i)) / 4096.0f)
                return static_cast<int>(i);
        return -1;
    }

    fixture::TempDir dir;
    std::string font = dir.File("font.sf2");
    PieceOutput output;
    audio::MidiPlayer player{output};
    fixture::StepGate<Step> gate;
};

TEST_P(MixedInPieces, GoesOnFromTheFrameHeard)
{
    const Case& c = GetParam();
    const std::string file = dir.File("piece.mid");
    fixture::WriteBytes(file, fixture::NotesPiece(1).bytes);
    player.Open(file);
    ASSERT_NE(output.Source(), nullptr);
    const int first = gate.Count(Step::Rendered);
    ASSERT_TRUE(player.Play());

    const std::vector<float> before = Hear(first, c.heardBefore);
    ASSERT_EQ(static_cast<int>(before.size()), c.heardBefore);
    ASSERT_EQ(FirstOutOfPlace(before, 0), -1) << "the piece was not heard from its start";
    ASSERT_NE(c.heardBefore % kBlock, 0) << "the change must come in the middle of a block";

    int from = 0;
    switch (c.change) {
    case Change::Pause:
    case Change::Stop:
        ASSERT_TRUE(c.change == Change::Pause ? player.Pause() : player.Stop());
        {
            // While it is silent the output goes on asking, and the blocks
            // rendered ahead for the piece that played are dropped.
            std::vector<float> silence(2 * kPiece, 0.0f);
            const std::uint64_t frames = player.RenderedFrames();
            output.Source()->MixInto(silence.data(), kPiece);
            EXPECT_EQ(player.RenderedFrames(), frames);
        }
        from = player.Tick();
        EXPECT_EQ(from, c.heardBefore / kBlock * kBlock) << "the position heard is the end of the last whole block";
        break;
    case Change::Rewind:
        ASSERT_EQ(player.Mode(), PlayerMode::Ready) << "the end was not heard";
        from = 0;
        break;
    }
    const int second = gate.Count(Step::Rendered);
    ASSERT_TRUE(player.Play());

    const std::vector<float> after = Hear(second, 3 * kPiece);
    ASSERT_EQ(static_cast<int>(after.size()), 3 * kPiece);
    const int wrong = FirstOutOfPlace(after, from);
    EXPECT_EQ(wrong, -1) << "after the change, heard frame " << wrong << " is frame " << after[std::max(wrong, 0)] * 4096.0f
                         << " of the piece instead of " << from + wrong;
}

// The piece lasts 4196 frames and rings out to 6244; blocks are 1024 frames.
INSTANTIATE_TEST_SUITE_P(Music, MixedInPieces,
                         ::testing::Values(Case{"Pause", Change::Pause, 4 * kPiece},
                                           Case{"Stop", Change::Stop, 4 * kPiece},
                                           Case{"PauseInTheFirstBlock", Change::Pause, 2 * kPiece},
                                           Case{"RewindWhileTheEndRingsOut", Change::Rewind, 18 * kPiece}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
