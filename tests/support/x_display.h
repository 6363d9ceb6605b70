#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The bits of the X display a whole-program test needs beyond xdotool.
namespace xdisplay {

// The first top-level window with this exact name, within the timeout.
std::optional<std::uint32_t> FindWindow(const QString& name, int timeoutMs);
// The window's inner rectangle in root coordinates.
QRect Geometry(std::uint32_t window);
// What the screen shows in `area` (root coordinates), as 32-bit RGB.
QImage Grab(const QRect& area);
// The top-level window that holds the X input focus, if any.
std::optional<std::uint32_t> FocusedWindow();
// Waits until the X input focus is on `window` or inside it; keys sent before
// that go to whatever held the focus and are lost.
bool WaitForFocus(std::uint32_t window, int timeoutMs);
// Asks the window to close, as a window manager's close box does.
void RequestClose(std::uint32_t window);
// The sizes of the pictures in the window's icon property (_NET_WM_ICON), in order.
std::vector<QSize> IconSizes(std::uint32_t window);
// The window that `window`'s WM_TRANSIENT_FOR names, if it names one.
std::optional<std::uint32_t> TransientFor(std::uint32_t window);
// Runs xdotool with the given arguments; true on success.
bool Xdotool(const QString& arguments);

}
