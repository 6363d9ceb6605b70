#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window of the given outer size goes so that it is centred over the
// main window's outer rectangle, pulled back inside the right and bottom edges
// of a screen of the given size (never the left or top).
QPoint CenteredPosition(const QRect& mainOuter, const QSize& windowOuter, const QSize& screen);
