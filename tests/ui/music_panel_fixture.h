#pragma once

// The music panel on the main window, as its tests drive it: the player on a
// fake device, the file dialog answered from a list of choices.
#include "tests/ui/fake_music_device.h"
#include "tests/ui/program_windows.h"

#include <QKeyEvent>

#include <deque>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

struct Enabled {
    bool play, pause, stop;
    bool operator==(const Enabled&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Enabled& e)
{
    return os << "Play " << e.play << " Pause " << e.pause << " Stop " << e.stop;
}

// The music panel shown on the main window, its player on a fake device and
// its dialog answered from a list of choices (nothing left: cancelled).
class MusicPanel : public ProgramWindows {
protected:
    // The fake is in place before the window is first shown, so it sees the start-up.
    void BeforeShow() override { form->MediaPlayer1->SetDevice(std::make_unique<FakeMusicDevice>(device)); }
    void SetUp() override
    {
        ProgramWindows::SetUp();
        form->OpenDialog1->SetRunner([this](QFileDialog&) -> std::optional<QString> {
            ++dialogs;
            callsAtDialog.push_back(device->calls);
            if (choices.empty())
                return std::nullopt;
            const QString chosen = choices.front();
            choices.pop_front();
            return chosen;
        });
        PressAndRelease(form->Image3);
        ASSERT_TRUE(form->Panel1->isVisible());
        cues.clear();
    }

    GlyphButton* Bar(BarButton button) const { return form->MediaPlayer1->Button(button); }
    Enabled Buttons() const
    {
        return {Bar(BarButton::Play)->isEnabled(), Bar(BarButton::Pause)->isEnabled(),
                Bar(BarButton::Stop)->isEnabled()};
    }
    void Choose(const QString& file)
    {
        choices.push_back(file);
        QTest::mouseClick(window, Qt::LeftButton, {}, Center(form->SpeedButton1));
    }
    void ClickBar(BarButton button) { QTest::mouseClick(window, Qt::LeftButton, {}, Center(Bar(button))); }
    // Space held down: its press, then the key's auto-repeat (a release and a
    // press each time, as X delivers it), then its release.
    void HoldSpace(int repeats)
    {
        auto send = [this](QEvent::Type type, bool autoRepeat) {
            QKeyEvent key(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), autoRepeat);
            QCoreApplication::sendEvent(window, &key);
        };
        send(QEvent::KeyPress, false);
        for (int i = 0; i < repeats; ++i) {
            send(QEvent::KeyRelease, true);
            send(QEvent::KeyPress, true);
        }
        send(QEvent::KeyRelease, false);
    }
    // The marked button's name while the bar has the focus; empty otherwise.
    std::string Marked() const
    {
        std::string mark;
        for (BarButton button : kBarButtons)
            mark += Bar(button)->focusMarkShown() ? Bar(button)->accessibleName().toStdString() : "";
        return mark;
    }

    std::shared_ptr<FakeMusicDevice::Shared> device = std::make_shared<FakeMusicDevice::Shared>();
    std::deque<QString> choices;
    int dialogs = 0;
    std::vector<std::vector<std::string>> callsAtDialog;  // what the device had heard when each dialog ran
};
