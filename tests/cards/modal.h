#pragma once

#include <functional>

#include <QDialog>
#include <QPixmap>
#include <QTest>
#include <QTimer>
#include <QWindow>

// Shows the dialog modally, as its openers do, and runs `act` on it once it
// is on screen. Returns whether `act` closed it; a dialog left open is closed
// afterwards so that exec() always returns.
inline bool ClosedByAct(QDialog& dialog, const std::function<void(QWindow*)>& act)
{
    bool closed = false;
    QTimer::singleShot(0, &dialog, [&] {
        QWindow* window = dialog.windowHandle();
        if (!QTest::qWaitForWindowExposed(window)) {
            dialog.done(QDialog::Rejected);
            return;
        }
        act(window);
        closed = !dialog.isVisible();
        if (!closed)
            dialog.done(QDialog::Rejected);
    });
    dialog.exec();
    return closed;
}

// Presses and releases a key on the modal dialog. Says whether the dialog
// was still open after the press and whether the release closed it.
struct KeyOutcome {
    bool openAfterPress = false;
    bool closed = false;
};

inline KeyOutcome PressAndRelease(QDialog& dialog, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    KeyOutcome outcome;
    outcome.closed = ClosedByAct(dialog, [&](QWindow* window) {
        QTest::keyPress(window, key, modifiers);
        outcome.openAfterPress = dialog.isVisible();
        QTest::keyRelease(window, key, modifiers);
    });
    return outcome;
}

inline QPoint CenterOf(const QWidget* child)
{
    return child->geometry().center();
}

// Somewhere outside the window, as a release after dragging off it would be.
inline const QPoint kOutside(-40, 500);

// The size a picture control's picture is drawn at; empty when it failed to load.
inline QSize PictureSize(const QWidget* window, const char* name)
{
    const auto* control = window->findChild<const QWidget*>(name);
    if (!control)
        return {};
    return control->property("picture").value<QPixmap>().deviceIndependentSize().toSize();
}
