#pragma once

#include "audio/music/music_device.h"

#include <atomic>
#include <cstdint>

namespace audio {

// What was asked of the MIDI player and how much of it was heard, packed in
// one word so that each move below is a single atomic step. The rules:
// - The GUI thread makes every request under the player's mutex: a new
//   `serial` with the mode asked for. A rewind (Play after the end) sets
//   `heard` to 0 and clears `ended` in the same step.
// - The audio thread makes only two moves, and only while the serial is the
//   one its block was rendered for: `heard` advances to the tick at the end
//   of each block heard, and at the block with the piece's end a sounding
//   mode becomes Ready with `ended` set.
// - The render thread only reads it: blocks are rendered for one serial,
//   from the tick heard, and the audio thread drops those of an older one.
struct PlayState {
    std::uint32_t serial = 0;  // 27 bits are kept: only equality counts
    PlayerMode mode = PlayerMode::Closed;
    bool ended = false;  // the end was heard: the next Play starts at the top
    int heard = 0;  // the piece's tick at the end of the last block heard

    std::uint64_t Pack() const
    {
        return (static_cast<std::uint64_t>(serial & 0x7ffffffu) << 37) | (static_cast<std::uint64_t>(mode) << 33)
            | (static_cast<std::uint64_t>(ended) << 32) | static_cast<std::uint32_t>(heard);
    }
    static PlayState Unpack(std::uint64_t word)
    {
        return {static_cast<std::uint32_t>(word >> 37), static_cast<PlayerMode>((word >> 33) & 7u), ((word >> 32) & 1u) != 0,
                static_cast<int>(static_cast<std::uint32_t>(word))};
    }
    bool SameRequest(const PlayState& other) const { return (serial & 0x7ffffffu) == (other.serial & 0x7ffffffu); }
};

inline bool Sounds(PlayerMode mode) { return mode == PlayerMode::Playing || mode == PlayerMode::Resumed; }

// The word itself, with the moves as its only writers.
class SharedPlayState {
public:
    PlayState Load() const { return PlayState::Unpack(word_.load()); }

    // GUI thread, under the player's mutex: a new request.
    template <class Change>
    PlayState Ask(Change change)
    {
        std::uint64_t old = word_.load();
        PlayState next;
        do {
            next = PlayState::Unpack(old);
            change(next);
            ++next.serial;
        } while (!word_.compare_exchange_weak(old, next.Pack()));
        return next;
    }

    // GUI thread, under the player's mutex: Resumed becomes plain Playing,
    // which changes nothing that sounds.
    void Rename(PlayerMode from, PlayerMode to)
    {
        std::uint64_t old = word_.load();
        for (;;) {
            PlayState state = PlayState::Unpack(old);
            if (state.mode != from)
                return;
            state.mode = to;
            if (word_.compare_exchange_weak(old, state.Pack()))
                return;
        }
    }

    // Audio thread: a block of request `serial` was heard up to `tick`.
    // Returns true when that was the end of the piece.
    bool Heard(std::uint32_t serial, int tick, bool end)
    {
        std::uint64_t old = word_.load();
        for (;;) {
            PlayState state = PlayState::Unpack(old);
            if (!state.SameRequest(PlayState{serial}))
                return false;
            state.heard = tick;
            const bool ends = end && Sounds(state.mode);
            if (ends) {
                state.mode = PlayerMode::Ready;
                state.ended = true;
            }
            if (word_.compare_exchange_weak(old, state.Pack()))
                return ends;
        }
    }

private:
    std::atomic<std::uint64_t> word_{PlayState{}.Pack()};
};

}  // namespace audio
