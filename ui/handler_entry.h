#pragma once

#include "ui/error_display.h"

#include <utility>

// Runs the body of one of our event handlers or slots. An error it raises is
// shown in the standard error display right here, where Qt called us, so no
// exception ever unwinds through Qt's frames; what the body did before the
// error stays done.
template <typename Body>
void RunHandler(Body&& body) noexcept
{
    try {
        std::forward<Body>(body)();
    } catch (...) {
        ShowCaughtError();
    }
}
