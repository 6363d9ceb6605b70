#pragma once

#include <QIcon>

namespace brambleroute {

// The knight at every size drawn for the desktop, for window and application icons.
QIcon knightIcon();

}  // namespace brambleroute
