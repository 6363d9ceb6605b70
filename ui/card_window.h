#pragma once

#include "ui/card_text.h"

#include <QDialog>
#include <QPoint>

#include <initializer_list>
#include <utility>

class PictureControl;
class QWindow;

// Base of the borderless secondary windows. They close only in their own
// ways, so QDialog's key handling (Escape rejects, Enter presses a default
// button) is switched off, and auto-repeated key releases never reach them.
class CardWindow : public QDialog {
    Q_OBJECT
public:
    enum class OnTop {
        No,
        Yes
    };
    explicit CardWindow(QWidget* parent, OnTop onTop);

    // Puts the hidden window at `place` (its top left on the screen) and
    // makes it transient for `over`, so a window manager or a Wayland
    // compositor keeps it over that window. Its native window is made at
    // that place, never moved there while hidden: under X, Qt reads the
    // position of a window it moved just before showing it back from the
    // server once the window manager has taken the window into its frame,
    // and openbox has not put that frame in its place yet. Qt then keeps the
    // frame's first corner, 0,0, as the window's place for good (the window
    // manager sends no correction, since the window is where it asked to be),
    // and tells a screen reader every control of the window there, so its
    // click on a button lands beside the window.
    void PlaceTransientFor(QWindow* over, QPoint place);

protected:
    // The control that takes the keyboard focus when the window opens: a
    // screen reader follows the focus, so it says the window and that control.
    virtual QWidget* FirstControl() const { return nullptr; }
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    // A real key release that no control on the window took.
    virtual void FormKeyUp(int key);
    // Ends the modal showing; the window is hidden, not destroyed.
    void Close();
    // Names the window, and gives it as description the words of the picture
    // `shown` holds: the first of `pictures` whose holder it is a copy of.
    // Returns that picture.
    CardPicture DescribePicture(const PictureControl* shown, std::initializer_list<std::pair<CardPicture, const PictureControl*>> pictures);
    // Gives the control the window's name and description as its own
    // description. Orca says the window when the focus arrives from outside
    // it, but not when it was busy as the window opened (its own click on a
    // button takes it seconds) and has already moved to the window unheard:
    // then it says only the control, and so its description.
    void RepeatWordsOn(QWidget* control);
};

bool IsEnterKey(int key);
