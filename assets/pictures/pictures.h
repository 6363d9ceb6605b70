#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

namespace brambleroute {

// The knight at every size drawn for the desktop, for window and application icons.
QIcon knightIcon();

// The main window's start-up pictures as the build stored them for copying
// (see raw_picture.h): `name` without extension, "@2x" for the double size.
// A null image when there is none, or it does not read; the PNG serves then.
QImage rawPicture(const QString& name);

}  // namespace brambleroute
