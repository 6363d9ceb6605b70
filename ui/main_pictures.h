#pragma once

#include <QPixmap>
#include <QString>

// The resource path of one of our pictures, `name` without extension: the
// picture controls take its "@2x" twin themselves on a high-density screen.
QString PicturePath(const QString& name);

// One of our pictures read now, at the screen's density; throws when missing.
QPixmap LoadPicture(const QString& name, qreal devicePixelRatio);

// The main window's backdrop, decoded from its JPEG.
QPixmap LoadBackdrop(qreal devicePixelRatio);
