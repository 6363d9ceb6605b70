#pragma once

#include <QPixmap>
#include <QString>

// A picture of ours from the program's resources, `name` without extension.
// At a device pixel ratio above 1 the double-size drawing is taken instead.
// Throws std::runtime_error when the picture is missing or unreadable.
QPixmap LoadPicture(const QString& name, qreal devicePixelRatio);

// The main window's backdrop, decoded from its JPEG.
QPixmap LoadBackdrop(qreal devicePixelRatio);
