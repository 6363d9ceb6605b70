/*
 * Turns mouse and keyboard input into device requests and keeps the enabled flags in step with the
 * results. Both inputs end in Act, which changes flags only when the device reports success;
 * opening and the end notice set them directly.
 */
#include "ui/player_bar.h"

#include <algorithm>

void PlayerBar::SetDevice(std::unique_ptr<audio::MusicDevice> device)
{
    pressed_.reset();
    Enable(false, false, false);
    device_ = std::move(device);
}

void PlayerBar::Open(const std::string& fileName)
{
    pressed_.reset();
    Enable(false, false, false);
    if (!device_)
        throw audio::EMCIDeviceError(ErrorId::NoMciDevice);
    device_->Open(fileName);
    Enable(true, false, false);
}

void PlayerBar::Prepare()
{
    if (device_)
        device_->Prepare();
}

void PlayerBar::Press(BarButton button)
{
    if (Enabled(button))
        pressed_ = button;
}

void PlayerBar::Release(std::optional<BarButton> under)
{
    const std::optional<BarButton> pressed = pressed_;
    pressed_.reset();
    // Two empty optionals compare equal, so without the first test a release with no press, over
    // no button, would dereference an empty value.
    if (pressed && under == pressed)
        Act(*pressed);
}

void PlayerBar::EndNotice()
{
    if (!device_)
        return;
    if (device_->Mode() == audio::PlayerMode::Ready)
        Enable(true, false, false);
    if (device_->Mode() != audio::PlayerMode::Closed)
        return;
    // Comes before the throw, so the buttons are already off when the caller gets the failure.
    Enable(false, false, false);
    if (const std::optional<audio::EMCIDeviceError> failure = device_->Failure())
        throw *failure;
}

void PlayerBar::MoveFocus(int step)
{
    // From Stop (2), a step of 1 gives 3, clamped back to 2.
    focused_ = static_cast<BarButton>(std::clamp(Index(focused_) + step, 0, 2));
}

void PlayerBar::PressFocused()
{
    if (Enabled(focused_))
        Act(focused_);
}

void PlayerBar::Act(BarButton button)
{
    if (!device_)
        return;
    switch (button) {
    case BarButton::Play:
        if (device_->Play())
            Enable(false, true, true);
        break;
    case BarButton::Pause:
        // Sets Play's flag alone, since Enable would overwrite the other two.
        if (device_->Pause())
            enabled_[Index(BarButton::Play)] = true;
        break;
    case BarButton::Stop:
        if (device_->Stop())
            Enable(true, false, false);
        break;
    }
}
