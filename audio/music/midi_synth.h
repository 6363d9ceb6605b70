#pragma once

// The music program's synthesiser: one FluidSynth synthesiser with its sound
// font and the MIDI piece that is open on it, behind an interface that
// carries no FluidSynth types. The program has one thread; nothing here locks.

#include "errors/game_error.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace audio {

class MidiSynth {
public:
    virtual ~MidiSynth() = default;

    // Each returns why it failed, or nothing: our reason or FluidSynth's own
    // words (MidiUnreadable, or UnknownErrorCode when it gave none).
    virtual std::optional<GameError> LoadFont(const std::string& path) = 0;
    // Parses a MIDI file image the way playback will, without a sound.
    virtual std::optional<GameError> Check(const unsigned char* bytes, std::size_t size) = 0;

    // Replaces the piece with `bytes`, stopped at its start.
    virtual bool Load(const unsigned char* bytes, std::size_t size) = 0;
    // Drops the piece and silences everything at once.
    virtual void Unload() = 0;
    virtual bool Play() = 0;
    // Stops with the position kept and silences everything at once.
    virtual bool Stop() = 0;
    // While stopped: the next Play goes on from `tick` (events other than
    // notes up to it are replayed), as after a Stop at that tick.
    virtual bool Seek(int tick) = 0;
    virtual int Tick() const = 0;
    // True once every event of the piece has been played. Notes it left
    // held are let go then (pedals too) and ring out while Render goes on.
    virtual bool AtEnd() const = 0;
    // Whether rendering still gives sound after the end (release, reverb);
    // false at the latest a few seconds after the end.
    virtual bool RingingOut() const = 0;

    // Writes `frames` frames of interleaved stereo float at 44.1 kHz,
    // advancing the piece by exactly that time.
    virtual void Render(float* out, int frames) = 0;
};

// FluidSynth's, without a font. Throws std::bad_alloc.
std::unique_ptr<MidiSynth> MakeFluidSynth();

}  // namespace audio
