#pragma once

#include "ui/glyph_button.h"
#include "ui/player_bar.h"

#include <QString>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

// The picture a bar button shows: coloured while it can be pressed, grey otherwise.
QString BarPictureName(BarButton button, bool enabled);

// The music panel's player bar: Play, Pause and Stop side by side, 29 pixels
// wide each with shared borders. The bar is one tab stop; while it has the
// focus, Left and Right move among its buttons and Space presses the marked
// one. What the buttons do is PlayerBar's; this draws it and feeds it
// the mouse and the keys.
class MediaPlayerBar : public QWidget {
    Q_OBJECT

public:
    explicit MediaPlayerBar(QWidget* parent = nullptr);
    ~MediaPlayerBar() override;

    // The device the bar plays on; the bar owns it and closes it when it goes.
    void SetDevice(std::unique_ptr<audio::MusicDevice> device);

    // The file the next Open opens, as the dialog gave it.
    QString FileName;
    // Closes what is open and opens FileName; never starts playing. Throws
    // audio::EMCIDeviceError; then every button is disabled.
    void Open();
    // Lets the device get ready for an Open while the player chooses a file;
    // returns at once.
    void Prepare() { logic_.Prepare(); }

    GlyphButton* Button(BarButton button) const { return buttons_[PlayerBar::Index(button)]; }

    // For a screen reader, which follows the keyboard focus: each button a
    // focus stop of its own, pressed with Space or Enter, in place of the one
    // stop of the bar.
    void SetButtonsTakeFocus(bool on);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    std::optional<BarButton> ButtonAt(const QPoint& position) const;
    void Refresh();
    void MoveButtonFocus(int step);

    PlayerBar logic_;
    std::array<GlyphButton*, 3> buttons_{};
    bool pointerOverPressed_ = false;
};
