#pragma once

#include <QObject>
#include <QWidget>

#include <functional>
#include <memory>

// Runs `action` once on the GUI thread, as soon as the first window of the
// application has been painted and shown: for work the player should not
// wait for before seeing the window.
void AfterFirstPaint(std::function<void()> action);

// Runs `action` once, right after `window` first painted and handed its frame
// to the window system, inside the event that painted it, so that no other
// event is dispatched in between. Should an event that can start a handler (a
// click, a key, a close, a queued call) come before that paint, `action` runs
// just before it is delivered; the event is dropped if `action` asks so by
// returning false. Watching ends with the action or when the watch goes.
std::unique_ptr<QObject> RightAfterFirstPaint(QWidget* window, std::function<bool()> action);
