#pragma once

#include <QIcon>
#include <QString>

namespace brambleroute {

// The knight at every size drawn for the desktop, for window and application icons.
QIcon knightIcon();

}  // namespace brambleroute
