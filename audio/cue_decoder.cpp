/*
 * Turns the bytes of a wave file into samples ready for mixing, in two separate steps.
 * ReadWholeFile drains an open file into memory, and DecodeCue parses such a buffer with SDL and
 * passes the raw samples to Convert. Each step reports failure as nullopt, and SDL's own buffers
 * are released on every path.
 */
#include "cue_decoder.h"

#include "sound_source.h"

#include <SDL.h>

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

void RefuseTruncatedWaves()
{
    // SDL's default quietly plays the part of a cut-off file that is there;
    // a damaged cue should give the alert instead. The environment can still
    // override this, as with every SDL hint.
    static std::once_flag once;
    std::call_once(once, [] { SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict"); });
}

std::optional<std::vector<float>> Convert(const SDL_AudioSpec& spec, const Uint8* data, Uint32 length)
{
    std::unique_ptr<SDL_AudioStream, StreamFree> stream(SDL_NewAudioStream(
        spec.format, spec.channels, spec.freq, AUDIO_F32SYS, kDeviceChannels, kDeviceRate));
    if (!stream)
        return std::nullopt;
    // The flush marks the end of input; without it the stream may hold back the last samples while
    // resampling.
    if (SDL_AudioStreamPut(stream.get(), data, static_cast<int>(length)) != 0
        || SDL_AudioStreamFlush(stream.get()) != 0)
        return std::nullopt;
    // Available counts bytes: 8000 bytes make 2000 floats, or 1000 stereo frames.
    std::vector<float> out(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream.get())) / sizeof(float));
    const int bytes = static_cast<int>(out.size() * sizeof(float));
    if (bytes > 0 && SDL_AudioStreamGet(stream.get(), out.data(), bytes) != bytes)
        return std::nullopt;
    return out;
}

} // namespace

std::optional<std::vector<std::uint8_t>> ReadWholeFile(std::FILE* file)
{
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[16384];
    for (;;) {
        const std::size_t got = std::fread(chunk, 1, sizeof chunk, file);
        bytes.insert(bytes.end(), chunk, chunk + got);
        // A short read means end of file or an error; ferror below tells them apart.
        if (got < sizeof chunk)
            break;
    }
    if (std::ferror(file))
        return std::nullopt;
    return bytes;
}

std::optional<std::vector<float>> DecodeCue(const std::vector<std::uint8_t>& bytes)
{
    RefuseTruncatedWaves();
    // SDL takes the size as an int, so a larger buffer must not reach the cast.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX))
        return std::nullopt;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source)
        return std::nullopt;
    SDL_AudioSpec spec;
    Uint8* raw = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close source, even on failure.
    if (!SDL_LoadWAV_RW(source, 1, &spec, &raw, &length))
        return std::nullopt;
    std::unique_ptr<Uint8, WavFree> data(raw);
    return Convert(spec, data.get(), length);
}

} // namespace audio
