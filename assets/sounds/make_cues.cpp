// Synthesises the four cue files: 16-bit mono PCM wave files at 44.1 kHz.
// Deterministic: the noise comes from a fixed-seed generator, so the same
// build always writes the same bytes.
//
// usage: make_cues OUTPUT_FOLDER

#include "game/cue_names.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;
constexpr double kPeak = 0.7;  // about -3 dBFS: loud enough, never clipped

using Signal = std::vector<double>;

class Noise {
public:
    double Next()
    {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
    }

private:
    std::uint32_t state_ = 0x5eed1234u;
};

Signal Silence(double seconds) { return Signal(static_cast<std::size_t>(seconds * kRate), 0.0); }

// Raised-cosine rise over `attack` seconds, then exponential decay.
double Envelope(double t, double attack, double decay)
{
    const double rise = t < attack ? 0.5 - 0.5 * std::cos(kPi * t / attack) : 1.0;
    return rise * std::exp(-std::max(0.0, t - attack) / decay);
}

struct Partial {
    double ratio;
    double level;
    double decay;
};

// A struck tone made of partials of `frequency`, added into `out` at `start`.
void Strike(Signal& out, double start, double frequency, const std::vector<Partial>& partials,
            double attack)
{
    const std::size_t first = static_cast<std::size_t>(start * kRate);
    for (std::size_t i = first; i < out.size(); ++i) {
        const double t = static_cast<double>(i - first) / kRate;
        double sample = 0.0;
        for (const Partial& p : partials)
            sample += p.level * Envelope(t, attack, p.decay) * std::sin(2.0 * kPi * frequency * p.ratio * t);
        out[i] += sample;
    }
}

// Scales to the common peak and fades the last few milliseconds to zero so
// the cue never ends on a step.
void Finish(Signal& s)
{
    double peak = 0.0;
    for (double v : s)
        peak = std::max(peak, std::abs(v));
    if (peak > 0.0)
        for (double& v : s)
            v *= kPeak / peak;
    const std::size_t fade = std::min<std::size_t>(s.size(), kRate / 40);
    for (std::size_t i = 0; i < fade; ++i)
        s[s.size() - 1 - i] *= 0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / fade);
}

Signal Click()
{
    Signal s = Silence(0.06);
    Strike(s, 0.0, 2200.0, {{1.0, 1.0, 0.008}, {1.5, 0.4, 0.005}, {2.7, 0.15, 0.003}}, 0.0008);
    Noise noise;
    double smooth = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        smooth += 0.35 * (noise.Next() - smooth);
        s[i] += 0.5 * smooth * Envelope(t, 0.0005, 0.002);
    }
    Finish(s);
    return s;
}

Signal Knock()
{
    Signal s = Silence(0.2);
    // A wooden thud: the pitch sags as the body settles.
    double phase = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double frequency = 110.0 + 70.0 * std::exp(-t / 0.03);
        phase += 2.0 * kPi * frequency / kRate;
        s[i] = Envelope(t, 0.002, 0.04) * (std::sin(phase) + 0.35 * std::sin(2.3 * phase));
    }
    Noise noise;
    double smooth = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        smooth += 0.08 * (noise.Next() - smooth);
        s[i] += 1.5 * smooth * Envelope(static_cast<double>(i) / kRate, 0.001, 0.006);
    }
    Finish(s);
    return s;
}

Signal FallingPhrase()
{
    Signal s = Silence(0.95);
    const std::vector<Partial> voice = {{1.0, 1.0, 0.18}, {2.0, 0.3, 0.1}, {3.0, 0.1, 0.06}};
    const double notes[] = {392.00, 329.63, 261.63, 196.00};  // G4 E4 C4 G3
    for (int n = 0; n < 4; ++n)
        Strike(s, 0.19 * n, notes[n], voice, 0.012);
    Finish(s);
    return s;
}

Signal Chime()
{
    Signal s = Silence(0.9);
    // Bell partials are not harmonic; these ratios give the bright ring.
    const std::vector<Partial> bell = {
        {1.0, 1.0, 0.3}, {2.0, 0.45, 0.2}, {2.76, 0.3, 0.12}, {5.4, 0.12, 0.06}};
    Strike(s, 0.0, 1046.50, bell, 0.003);  // C6
    Strike(s, 0.14, 1567.98, bell, 0.003);  // G6
    Finish(s);
    return s;
}

void PutLe(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

std::string WaveFile(const Signal& s)
{
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(s.size() * 2);
    std::string out = "RIFF";
    PutLe(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);  // PCM
    PutLe(out, 1, 2);  // mono
    PutLe(out, kRate, 4);
    PutLe(out, kRate * 2, 4);
    PutLe(out, 2, 2);
    PutLe(out, 16, 2);
    out += "data";
    PutLe(out, dataBytes, 4);
    for (double v : s) {
        const long q = std::lround(std::clamp(v, -1.0, 1.0) * 32767.0);
        PutLe(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(q)), 2);
    }
    return out;
}

bool Write(const std::string& folder, const char* name, const Signal& s)
{
    const std::string path = folder + "/" + name;
    const std::string bytes = WaveFile(s);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        std::perror(path.c_str());
        return false;
    }
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (std::fclose(f) != 0 || !ok) {
        std::perror(path.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const bool ok = Write(folder, kClickCue, Click()) && Write(folder, kBadClickCue, Knock())
        && Write(folder, kGameOverCue, FallingPhrase()) && Write(folder, kAboutCue, Chime());
    return ok ? 0 : 1;
}
