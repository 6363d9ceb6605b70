/*
 * Checks how sources are summed and how a cue plays, by asking for buffers directly instead of
 * through a sound device. The Mixer tests register constant sources and look at the mixed samples
 * and at the flag saying whether anything still sounds. The CueSource tests play ramps in which
 * every sample differs, so a value tells the position it came from. They set the shared latest
 * ticket by hand, and a cue sounds only while its own ticket is still the latest.
 */
#include "audio/output/cue_source.h"
#include "audio/output/mixer.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace {

// Adds a constant to every sample; counts the frames it was asked for.
class Constant : public audio::SoundSource {
public:
    // The flag changes only what MixInto reports; the value is added either way.
    explicit Constant(float value, bool sounding = true) : value_(value), sounding_(sounding) { }
    bool MixInto(float* out, int frames) override
    {
        for (int i = 0; i < frames * audio::kDeviceChannels; ++i)
            out[i] += value_;
        framesAsked += frames;
        return sounding_;
    }
    int framesAsked = 0;

private:
    float value_;
    bool sounding_;
};

std::vector<float> Render(audio::Mixer& mixer, int frames, bool* sounding = nullptr)
{
    // Filled with a value no test expects, so a buffer that Render failed to overwrite would show.
    std::vector<float> out(static_cast<std::size_t>(frames) * audio::kDeviceChannels, 123.0f);
    const bool any = mixer.Render(out.data(), frames);
    if (sounding)
        *sounding = any;
    return out;
}

TEST(Mixer, SumsSourcesAndClipsTheSum)
{
    struct Case {
        float a, b, expected;
    };
    for (const Case c : {Case{0.25f, 0.5f, 0.75f}, Case{0.75f, 0.5f, 1.0f}, Case{-0.75f, -0.5f, -1.0f},
                         Case{0.9f, -0.4f, 0.5f}}) {
        // Declared before the mixer, which keeps plain pointers to them, so they outlive it.
        Constant a(c.a), b(c.b);
        audio::Mixer mixer;
        mixer.Add(&a);
        mixer.Add(&b);
        for (float v : Render(mixer, 8))
            EXPECT_FLOAT_EQ(v, c.expected);
    }
}

// Not a number or infinite, alone or summed: silence for that sample, never
// full scale.
TEST(Mixer, SamplesThatAreNotFiniteBecomeSilence)
{
    constexpr float kInf = std::numeric_limits<float>::infinity();
    constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float a, b;
    };
    // Infinity plus 0.25 would clip to full scale if only the range were checked, and infinity
    // minus infinity is not a number.
    for (const Case c : {Case{kInf, 0.25f}, Case{-kInf, -0.5f}, Case{kNan, 0.0f}, Case{kInf, -kInf}, Case{0.5f, kNan}}) {
        Constant a(c.a), b(c.b), fine(0.125f);
        audio::Mixer mixer;
        mixer.Add(&a);
        mixer.Add(&b);
        for (float v : Render(mixer, 8))
            EXPECT_EQ(v, 0.0f) << c.a << " + " << c.b;
        // Without them, the rest sounds as before.
        mixer.Remove(&a);
        mixer.Remove(&b);
        mixer.Add(&fine);
        EXPECT_FLOAT_EQ(Render(mixer, 8)[3], 0.125f);
    }
}

TEST(Mixer, NoSourcesGiveSilenceAndReportIdle)
{
    audio::Mixer mixer;
    // Starts true, so the false expected below must come from Render.
    bool sounding = true;
    for (float v : Render(mixer, 16, &sounding))
        EXPECT_EQ(v, 0.0f);
    EXPECT_FALSE(sounding);
}

TEST(Mixer, SoundsWhileAnySourceSoundsAndForgetsRemovedOnes)
{
    Constant quiet(0.0f, false), loud(0.5f, true);
    audio::Mixer mixer;
    mixer.Add(&quiet);
    mixer.Add(&loud);
    mixer.Add(&loud);  // a second add changes nothing
    bool sounding = false;
    // Had the second add counted, the sum would be 1.0.
    EXPECT_FLOAT_EQ(Render(mixer, 4, &sounding)[0], 0.5f);
    EXPECT_TRUE(sounding);
    mixer.Remove(&loud);
    Render(mixer, 4, &sounding);
    EXPECT_FALSE(sounding);
    // Only the render before its removal reached this source, while the quiet one was asked both
    // times, 4 + 4 frames.
    EXPECT_EQ(loud.framesAsked, 4);
    EXPECT_EQ(quiet.framesAsked, 8);
}

class CueSourceTest : public ::testing::Test {
protected:
    std::vector<float> Mix(int frames, bool* sounding = nullptr)
    {
        std::vector<float> out(static_cast<std::size_t>(frames) * audio::kDeviceChannels, 0.0f);
        const bool any = cue.MixInto(out.data(), frames);
        if (sounding)
            *sounding = any;
        return out;
    }
    // Sample i is offset + i / 1000, counted across both channels, so frame n starts at sample 2n.
    static audio::CueSamples Ramp(int frames, float offset)
    {
        auto s = std::make_shared<std::vector<float>>();
        for (int i = 0; i < frames * audio::kDeviceChannels; ++i)
            s->push_back(offset + static_cast<float>(i) / 1000.0f);
        return s;
    }

    // Declared before the cue, which refers to it and sees later changes.
    std::atomic<std::uint64_t> latest{0};
    audio::CueSource cue{latest};
};

TEST_F(CueSourceTest, PlaysOnceAcrossCallbacksThenFallsSilent)
{
    latest = 1;
    cue.Start(Ramp(5, 0.1f), 1);
    const auto first = Mix(3);
    bool sounding = false;
    const auto second = Mix(3, &sounding);
    EXPECT_TRUE(sounding);
    EXPECT_FLOAT_EQ(first[0], 0.1f);
    // Three frames of two channels were used up, so this is sample 6. The ramp has 10 samples,
    // which puts its last, sample 9, at index 3.
    EXPECT_FLOAT_EQ(second[0], 0.1f + 6 / 1000.0f);  // continues where it left off
    EXPECT_FLOAT_EQ(second[3], 0.1f + 9 / 1000.0f);
    EXPECT_EQ(second[4], 0.0f);  // past its end
    const auto third = Mix(3, &sounding);
    EXPECT_FALSE(sounding);
    EXPECT_EQ(third, std::vector<float>(6, 0.0f));
}

TEST_F(CueSourceTest, ANewerTicketSilencesItAtTheNextCallback)
{
    latest = 1;
    cue.Start(Ramp(100, 0.1f), 1);
    Mix(10);
    latest = 2;  // a newer request, still being read
    bool sounding = true;
    EXPECT_EQ(Mix(10, &sounding), std::vector<float>(20, 0.0f));
    EXPECT_FALSE(sounding);

    // The newer cue starts from its own beginning and gives back the old one.
    const auto replaced = cue.Start(Ramp(100, 0.3f), 2);
    // Start hands back the samples it displaced; 0.1 marks them as the first ramp.
    EXPECT_EQ(replaced->front(), 0.1f);
    // A position carried over from the 10 frames already played would give 0.32 here.
    EXPECT_FLOAT_EQ(Mix(1)[0], 0.3f);
}

}  // namespace
