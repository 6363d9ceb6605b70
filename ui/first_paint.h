#pragma once

#include <functional>

// Runs `action` once on the GUI thread, as soon as the first window of the
// application has been painted and shown: for work the player should not
// wait for before seeing the window.
void AfterFirstPaint(std::function<void()> action);
