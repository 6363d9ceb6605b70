#pragma once

#include "errors/game_error.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace audio {

// What a failed opening raises: our own reason, or the synthesiser's own
// words (MidiUnreadable), or "Unknown error code" when it gave none.
class EMCIDeviceError : public GameError {
public:
    using GameError::GameError;
};

// The player's states, and with them which bar buttons can be pressed:
// closed none; ready Play; playing Pause and Stop; paused and resumed all three.
enum class PlayerMode {
    Closed,
    Ready,
    Playing,
    Paused,
    Resumed
};

// The device behind the music panel's player bar. The bar talks to this
// interface only, so its tests can use a fake device.
class MusicDevice {
public:
    virtual ~MusicDevice() = default;

    // Closes what is open (stopping its music), then opens `fileName`.
    // Never starts playback. Throws EMCIDeviceError; afterwards Closed.
    virtual void Open(const std::string& fileName) = 0;
    virtual void Close() = 0;
    // Gets ready for a first Open (the music program and its sound font)
    // and returns at once; Open waits for it.
    virtual void Prepare() { }
    // Each returns false when the request failed; then nothing changed.
    virtual bool Play() = 0;  // from the current position; from the top at the end
    virtual bool Pause() = 0;  // pauses while playing, resumes while paused
    virtual bool Stop() = 0;  // keeps the position
    virtual PlayerMode Mode() const = 0;
    // Called once each time the piece has played to its end (afterwards
    // Mode() is Ready), and when the player had to close by itself (then it
    // is Closed, with Failure() saying why). It must not block.
    virtual void SetEndNotice(std::function<void()> notice) = 0;
    // Why the open piece was stopped and closed while it played, if it was.
    virtual std::optional<EMCIDeviceError> Failure() const { return std::nullopt; }
};

}  // namespace audio
