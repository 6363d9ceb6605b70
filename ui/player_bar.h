#pragma once

#include "audio/music/music_device.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

enum class BarButton {
    Play,
    Pause,
    Stop
};
inline constexpr std::array<BarButton, 3> kBarButtons{BarButton::Play, BarButton::Pause, BarButton::Stop};

// What the music panel's player bar does, without its widgets. Which buttons
// can be pressed follows the requests that succeeded (auto-enable): an
// opening enables Play alone, Play enables Pause and Stop, Pause enables
// Play and keeps the others, Stop and the end of the piece enable Play alone.
// A failed request changes nothing and reports nothing.
class PlayerBar {
public:
    // Owns the device: the bar going closes it and stops its music.
    void SetDevice(std::unique_ptr<audio::MusicDevice> device);
    audio::MusicDevice* Device() const { return device_.get(); }

    // Closes what is open, then opens the file; never starts playing. On
    // failure the device's EMCIDeviceError goes on to the caller and every
    // button is disabled, even if a file was open before.
    void Open(const std::string& fileName);
    // Lets the device get ready for an Open while the player chooses a file.
    void Prepare();

    bool Enabled(BarButton button) const { return enabled_[Index(button)]; }
    std::optional<BarButton> Pressed() const { return pressed_; }

    // The mouse: a press on a disabled button is ignored; the pressed button
    // acts when released over itself (`under` is the button the pointer is
    // over at the release, if any).
    void Press(BarButton button);
    void Release(std::optional<BarButton> under);

    // The device's notice that the piece has played to its end, delivered on
    // the bar's own thread. A late one that finds the device playing again
    // changes nothing. One that finds it closed disables every button and,
    // when the device stopped the piece for a failure, raises its text as
    // EMCIDeviceError.
    void EndNotice();

    // The keyboard: the focus moves among the three buttons, stopping at the
    // ends; the focused button acts if it is enabled.
    BarButton Focused() const { return focused_; }
    void MoveFocus(int step);
    void PressFocused();

    static constexpr int Index(BarButton button) { return static_cast<int>(button); }

private:
    void Act(BarButton button);
    void Enable(bool play, bool pause, bool stop) { enabled_ = {play, pause, stop}; }

    std::unique_ptr<audio::MusicDevice> device_;
    std::array<bool, 3> enabled_{};
    std::optional<BarButton> pressed_;
    BarButton focused_ = BarButton::Play;
};
