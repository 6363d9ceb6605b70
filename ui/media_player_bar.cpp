/*
 * Shows a bar of play, pause and stop buttons and passes mouse, keyboard and assistive input to
 * logic_, which holds the device and knows which button is pressed, focused or enabled. Refresh
 * copies that state to the buttons, so a change in logic_ shows once Refresh has run. The keyboard
 * focus lies either with the bar, where logic_ moves a mark, or with the buttons themselves after
 * SetButtonsTakeFocus(true). The device's end notice joins the same path through the event queue.
 */
#include "ui/media_player_bar.h"

#include "ui/handler_entry.h"

#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

struct BarPicture {
    BarButton button;
    bool enabled;
    const char* name;
};

// A button needs a row for each of its two states; without one, BarPictureName returns an empty
// name.
constexpr BarPicture kBarPictures[] = {
    {BarButton::Play, true, "bar_play"},
    {BarButton::Play, false, "bar_play_off"},
    {BarButton::Pause, true, "bar_pause"},
    {BarButton::Pause, false, "bar_pause_off"},
    {BarButton::Stop, true, "bar_stop"},
    {BarButton::Stop, false, "bar_stop_off"},
};

constexpr int kButtonWidth = 29;
constexpr int kButtonStep = 28;  // neighbours share their border

}

QString BarPictureName(BarButton button, bool enabled)
{
    for (const BarPicture& row : kBarPictures)
        if (row.button == button && row.enabled == enabled)
            return QLatin1String(row.name);
    return {};
}

MediaPlayerBar::MediaPlayerBar(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // The order must match PlayerBar::Index. QT_TR_NOOP only marks the words for the catalogue; tr
    // looks them up below, while the object names stay untranslated.
    const char* names[] = {QT_TR_NOOP("Play"), QT_TR_NOOP("Pause"), QT_TR_NOOP("Stop")};
    for (BarButton button : kBarButtons) {
        const int i = PlayerBar::Index(button);
        auto* glyph = new GlyphButton(this);
        glyph->setObjectName(QLatin1String(names[i]));
        glyph->setAccessibleName(tr(names[i]));
        // The bar takes the mouse for its buttons, so a press on a disabled one is seen and ignored.
        glyph->setAttribute(Qt::WA_TransparentForMouseEvents);
        glyph->setGeometry(kButtonStep * i, 0, kButtonWidth, 30);
        // What assistive technology presses goes the way of a click.
        connect(glyph, &QAbstractButton::clicked, this, [this, button] {
            // These are the two calls a mouse click on the button makes.
            RunHandler([&] {
                logic_.Press(button);
                logic_.Release(button);
            });
            Refresh();
        });
        buttons_[i] = glyph;
    }
    Refresh();
}

// The device goes first, while the bar can still take a notice it posts.
MediaPlayerBar::~MediaPlayerBar()
{
    logic_.SetDevice(nullptr);
}

void MediaPlayerBar::SetDevice(std::unique_ptr<audio::MusicDevice> device)
{
    if (device) {
        // The end of the piece is noticed on the audio thread; the bar hears of
        // it through its own event queue.
        device->SetEndNotice([this] {
            // With the bar as context, the call runs on the bar's thread, and Qt drops it if the
            // bar is destroyed first.
            QMetaObject::invokeMethod(
                this, [this] {
                    RunHandler([this] { logic_.EndNotice(); });
                    Refresh();
                },
                Qt::QueuedConnection);
        });
    }
    // Handed over after the notice is set, since the pointer is empty once moved from.
    logic_.SetDevice(std::move(device));
    Refresh();
}

void MediaPlayerBar::Open()
{
    const std::string fileName = QFile::encodeName(FileName).toStdString();
    try {
        logic_.Open(fileName);
    } catch (...) {
        // The failed attempt may have changed logic_, so the buttons are brought up to date before
        // the caller gets the exception.
        Refresh();
        throw;
    }
    Refresh();
}

std::optional<BarButton> MediaPlayerBar::ButtonAt(const QPoint& position) const
{
    // Neighbours overlap by one pixel: column 28 lies in the first button (0 to 28) and the second
    // (28 to 56), and the earlier in kBarButtons gets it.
    for (BarButton button : kBarButtons)
        if (Button(button)->geometry().contains(position))
            return button;
    return std::nullopt;
}

void MediaPlayerBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (const std::optional<BarButton> button = ButtonAt(event->position().toPoint()))
        logic_.Press(*button);
    // Read back from logic_, which may have ignored the press, so a disabled button is not drawn
    // down.
    pointerOverPressed_ = logic_.Pressed().has_value();
    Refresh();
}

void MediaPlayerBar::mouseMoveEvent(QMouseEvent* event)
{
    // The first test matters: with nothing pressed and the pointer beside the buttons, two empty
    // optionals would compare equal.
    const bool over = logic_.Pressed() && ButtonAt(event->position().toPoint()) == logic_.Pressed();
    if (over != pointerOverPressed_) {
        pointerOverPressed_ = over;
        Refresh();
    }
}

void MediaPlayerBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const std::optional<BarButton> under = ButtonAt(event->position().toPoint());
    // Passed on even when empty, so logic_ also hears of a release beside the buttons.
    RunHandler([&] { logic_.Release(under); });
    pointerOverPressed_ = false;
    Refresh();
}

void MediaPlayerBar::keyPressEvent(QKeyEvent* event)
{
    const bool arrow = event->key() == Qt::Key_Left || event->key() == Qt::Key_Right;
    // The bar's focus policy doubles as the flag: SetButtonsTakeFocus(true) sets NoFocus, and the
    // arrows then move the real focus instead of logic_'s mark.
    if (arrow && focusPolicy() == Qt::NoFocus) {
        MoveButtonFocus(event->key() == Qt::Key_Right ? 1 : -1);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
        logic_.MoveFocus(-1);
        break;
    case Qt::Key_Right:
        logic_.MoveFocus(1);
        break;
    case Qt::Key_Space:
        // Holding Space down acts once; the repeats are swallowed here.
        if (!event->isAutoRepeat())
            RunHandler([&] { logic_.PressFocused(); });
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    Refresh();
}

void MediaPlayerBar::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    Refresh();
}

void MediaPlayerBar::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    Refresh();
}

void MediaPlayerBar::SetButtonsTakeFocus(bool on)
{
    // The two policies are opposites, so the Tab chain stops at the bar or at its buttons, not at
    // both.
    setFocusPolicy(on ? Qt::NoFocus : Qt::StrongFocus);
    for (GlyphButton* glyph : buttons_)
        glyph->setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
}

// Among the enabled buttons, stopping at the ends, as the bar's own focus does.
void MediaPlayerBar::MoveButtonFocus(int step)
{
    int at = -1;
    for (int i = 0; i < static_cast<int>(buttons_.size()); ++i)
        if (buttons_[i]->hasFocus())
            at = i;
    if (at < 0)
        return;
    // Disabled buttons are stepped over: from 0 with step 1, a disabled 1 leads to 2. With no
    // enabled button that way, the focus stays.
    for (int i = at + step; i >= 0 && i < static_cast<int>(buttons_.size()); i += step)
        if (buttons_[i]->isEnabled()) {
            buttons_[i]->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
}

void MediaPlayerBar::Refresh()
{
    // A button the focus is on hands it to one that stays enabled before it
    // goes grey, Play first: Qt would move it on along the window's chain.
    for (BarButton button : kBarButtons) {
        if (!Button(button)->hasFocus() || logic_.Enabled(button))
            continue;
        for (BarButton other : kBarButtons)
            if (logic_.Enabled(other)) {
                // Enabled ahead of the loop below, because a disabled widget cannot take the
                // focus.
                Button(other)->setEnabled(true);
                Button(other)->setFocus(Qt::OtherFocusReason);
                break;
            }
    }
    for (BarButton button : kBarButtons) {
        GlyphButton* glyph = Button(button);
        const bool enabled = logic_.Enabled(button);
        glyph->setEnabled(enabled);
        glyph->setPictureName(BarPictureName(button, enabled));
        // Dragging off the held button raises it, and dragging back lowers it again, while logic_
        // still counts it as pressed.
        glyph->setDown(pointerOverPressed_ && logic_.Pressed() == button);
        // When the buttons take the focus themselves, the bar's hasFocus is false and this mark
        // stays hidden.
        glyph->setFocusMarkShown(hasFocus() && logic_.Focused() == button);
    }
}
