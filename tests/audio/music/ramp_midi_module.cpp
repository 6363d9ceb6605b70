// A stand-in for the music module whose every sample tells where in the piece
// it was rendered: frame f of the piece is f / 4096 on the left and its
// negative on the right, one tick is one frame, and the piece lasts
// kRampFrames frames and rings out for kRampRingOut more. A test that hears
// the player's output can so tell, sample for sample, which part of the piece
// it heard.
#include "audio/music/midi_synth.h"

#include <algorithm>

namespace {

constexpr int kRampFrames = 4 * 1024 + 100;
constexpr int kRampRingOut = 2048;

class RampSynth final : public audio::MidiSynth {
public:
    bool LoadFont(const std::string&, std::string&) override { return true; }
    bool Check(const unsigned char*, std::size_t, std::string&) override { return true; }
    bool Load(const unsigned char*, std::size_t) override
    {
        frame_ = 0;
        playing_ = false;
        return true;
    }
    void Unload() override { playing_ = false; }
    bool Play() override { return playing_ = true; }
    bool Stop() override
    {
        playing_ = false;
        return true;
    }
    bool Seek(int tick) override
    {
        if (tick > kRampFrames)
            return false;
        frame_ = tick;
        return true;
    }
    int Tick() const override { return std::min(frame_, kRampFrames); }
    bool AtEnd() const override { return frame_ >= kRampFrames; }
    bool RingingOut() const override { return frame_ < kRampFrames + kRampRingOut; }
    void Render(float* out, int frames) override
    {
        for (int i = 0; i < frames; ++i) {
            const float value = playing_ ? static_cast<float>(frame_ + i) / 4096.0f : 0.0f;
            out[2 * i] = value;
            out[2 * i + 1] = -value;
        }
        if (playing_)
            frame_ += frames;
    }

private:
    int frame_ = 0;
    bool playing_ = false;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) audio::MidiSynth* brambleroute_make_midi_synth(int version)
{
    return version == audio::kMidiSynthVersion ? new RampSynth : nullptr;
}
