#pragma once

#include <QEvent>
#include <QObject>
#include <QSet>

class QKeyEvent;

// Whether a screen reader reads the program: Qt's accessibility is active,
// which on Linux a reader switches on through the accessibility bus. A test
// without that bus stands in for the reader with a check of its own;
// nullptr gives Qt's back.
using ReaderActiveCheck = bool (*)();
void SetReaderActiveCheck(ReaderActiveCheck check);
// Whether a screen reader reads the program now, by that check.
bool ReaderActive();

// Keeps a screen reader's own keys from the program's windows.
//
// A screen reader (Orca) sees every key first, through the accessibility bus,
// and keeps the ones it uses for itself: the keypad's commands (its flat
// review) and any key pressed while its modifier, Insert or Caps Lock, is
// held. Qt waits only 100 ms for its answer and then hands the key to the
// window anyway, so a slow answer would let such a key close a card or open
// the name entry. While accessibility is active (a screen reader switched it
// on), those keys are dropped here, before any window or control sees them,
// and so is a release whose press never reached the program: the reader took
// that press. Keypad digits and the decimal point stay typed characters (with
// Num Lock on the reader leaves them alone). With accessibility off nothing
// is dropped.
class ScreenReaderKeys : public QObject {
public:
    using QObject::QObject;

    // Insert (either) and Caps Lock: held, they make the next keys the reader's.
    static bool IsReaderModifier(int key);
    // A keypad key that types no digit: Enter, +, -, *, /, and the arrows,
    // Home, End, Page Up and Down, Begin and Delete of Num Lock off.
    static bool IsKeypadCommand(int key, Qt::KeyboardModifiers modifiers);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether the key event belongs to the screen reader; remembers presses.
    bool Kept(const QKeyEvent& key);

    QSet<quint64> held_;  // reader modifiers down
    QSet<quint64> kept_;  // presses kept from the program, until their release
    QSet<quint64> passed_;  // presses the program got, until their release
    // A key event passes each widget from the focused one up to its window;
    // it is judged at the first and let through at the others.
    const QEvent* lastPassed_ = nullptr;
    QEvent::Type lastPassedType_ = QEvent::None;
    int lastPassedKey_ = 0;
};
