// The music program's piece against a synthesiser that stands in for
// FluidSynth, so a test can make it put out what FluidSynth seldom does.

#include "audio/music/music_device.h"
#include "audio/music/music_session.h"
#include "tests/support/midi_fixture.h"
#include "tests/support/wave_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace {

// Sounds a steady tone until told to put out `bad` in its third block.
class StandInSynth final : public audio::MidiSynth {
public:
    explicit StandInSynth(float bad) : bad_(bad) { }
    // An empty optional means no error, so the font and the piece are accepted whatever they hold.
    std::optional<GameError> LoadFont(const std::string&) override { return std::nullopt; }
    std::optional<GameError> Check(const unsigned char*, std::size_t) override { return std::nullopt; }
    bool Load(const unsigned char*, std::size_t) override { return true; }
    void Unload() override { }
    bool Play() override { return true; }
    bool Stop() override { return true; }
    bool Seek(int) override { return true; }
    int Tick() const override { return blocks_; }
    // The piece never ends by itself, so the session cannot finish before the bad sample comes.
    bool AtEnd() const override { return false; }
    bool RingingOut() const override { return false; }
    void Render(float* out, int frames) override
    {
        // Counted before the samples are written, so the first block is number 1. Two good blocks
        // pass before the bad one, where just sample 7, the right channel of the fourth frame, is
        // wrong: a check of each block's first samples would miss it.
        ++blocks_;
        for (int i = 0; i < 2 * frames; ++i)
            out[i] = blocks_ == 3 && i == 7 ? bad_ : 0.25f;
    }

private:
    float bad_;
    int blocks_ = 0;
};

TEST(MusicSession, ASampleThatIsNotFiniteOrFarTooLoudStopsThePieceWithItsText)
{
    // NaN compares false with every limit, so a plain "too loud" test would let it through. 65 is
    // the one finite value here.
    const float bad[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity(), 65.0f};
    for (const float value : bad) {
        fixture::TempDir dir;
        fixture::WriteBytes(dir.File("piece.mid"), fixture::NotesPiece(2).bytes);
        // Set before the output is made, so that SDL's disk driver writes into this round's own
        // folder.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", dir.File("capture.raw").c_str(), 1);
        StandInSynth synth(value);
        audio::MusicOutput output;
        std::vector<std::string> said;
        audio::MusicSession session(synth, output, [&](const audio::MusicMessage& m) { said.push_back(audio::MusicLine(m)); });
        session.Open(dir.File("piece.mid"));
        session.Play(std::nullopt);
        try {
            // Ten pumps leave room beyond the third block. If none of them throws, the failure is
            // noted and the next value is still tried.
            for (int i = 0; i < 10; ++i)
                session.Pump();
            ADD_FAILURE() << value << " went on to the device";
        } catch (const audio::EMCIDeviceError& error) {
            EXPECT_STREQ(error.what(),
                         "The music was stopped: the synthesiser put out samples that are infinite or far beyond full scale");
        }
    }
}

}  // namespace
