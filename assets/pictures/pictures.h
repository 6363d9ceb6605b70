#pragma once

#include <QIcon>
#include <QString>

namespace brambleroute {

// The knight at every size drawn for the desktop, for window and application icons.
QIcon knightIcon();
// The knight at the sizes a window manager shows for a window (16 to 64 px).
QIcon knightWindowIcon();

}  // namespace brambleroute
