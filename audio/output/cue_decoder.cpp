#include "audio/output/cue_decoder.h"

#include "audio/output/sound_source.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <mutex>

namespace audio {

namespace {

struct WavFree {
    void operator()(Uint8* p) const { SDL_FreeWAV(p); }
};
struct StreamFree {
    void operator()(SDL_AudioStream* s) const { SDL_FreeAudioStream(s); }
};

std::optional<std::vector<float>> Convert(const SDL_AudioSpec& wave, const Uint8* data, Uint32 length)
{
    std::unique_ptr<SDL_AudioStream, StreamFree> stream(SDL_NewAudioStream(
        wave.format, wave.channels, wave.freq, AUDIO_F32SYS, kDeviceChannels, kDeviceRate));
    if (!stream)
        return std::nullopt;
    const int frameBytes = SDL_AUDIO_BITSIZE(wave.format) / 8 * wave.channels;
    const Uint32 frames = frameBytes > 0 ? length / static_cast<Uint32>(frameBytes) : 0;
    if (SDL_AudioStreamPut(stream.get(), data, static_cast<int>(length)) != 0)
        return std::nullopt;
    if (wave.freq != kDeviceRate) {
        // SDL 2's flush drops the resampler's last window when the input came
        // in one piece, cutting the end off the cue; push silence behind it
        // and cut back to the true length below.
        const int padFrames = std::max(4096, 8 * 512 * wave.freq / kDeviceRate);
        const std::vector<Uint8> silence(static_cast<std::size_t>(padFrames * frameBytes), wave.silence);
        if (SDL_AudioStreamPut(stream.get(), silence.data(), static_cast<int>(silence.size())) != 0)
            return std::nullopt;
    }
    if (SDL_AudioStreamFlush(stream.get()) != 0)
        return std::nullopt;
    std::vector<float> out(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream.get())) / sizeof(float));
    const int bytes = static_cast<int>(out.size() * sizeof(float));
    if (bytes > 0 && SDL_AudioStreamGet(stream.get(), out.data(), bytes) != bytes)
        return std::nullopt;
    const auto wanted = static_cast<std::size_t>(
        (static_cast<std::uint64_t>(frames) * kDeviceRate + static_cast<std::uint64_t>(wave.freq) - 1)
        / static_cast<std::uint64_t>(wave.freq));
    out.resize(std::min(out.size(), wanted * kDeviceChannels));
    return out;
}

}  // namespace

void SetDecoderHints()
{
    // SDL's default quietly plays the part of a cut-off file that is there;
    // a damaged cue should give the alert instead. The environment can still
    // override this, as with every SDL hint.
    static std::once_flag once;
    std::call_once(once, [] { SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict"); });
}

std::optional<std::vector<std::uint8_t>> ReadWholeFile(std::FILE* file)
{
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[16384];
    for (;;) {
        const std::size_t got = std::fread(chunk, 1, sizeof chunk, file);
        bytes.insert(bytes.end(), chunk, chunk + got);
        if (got < sizeof chunk)
            break;
    }
    if (std::ferror(file))
        return std::nullopt;
    return bytes;
}

std::optional<std::vector<float>> DecodeCue(const std::vector<std::uint8_t>& bytes)
{
    SetDecoderHints();
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX))
        return std::nullopt;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source)
        return std::nullopt;
    SDL_AudioSpec wave;
    Uint8* raw = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(source, 1, &wave, &raw, &length))
        return std::nullopt;
    std::unique_ptr<Uint8, WavFree> data(raw);
    return Convert(wave, data.get(), length);
}

}  // namespace audio
