// Pictures kept in the pixel layout that a pixmap holds them in, so that the
// main window copies them at start-up instead of decoding PNGs. The PNGs stay
// the pictures of record; these are made from them at build time, in the byte
// order of the machine that builds and runs the game.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

namespace brambleroute {

// The stored form of an image in RGB32 or ARGB32_Premultiplied; empty for any
// other format.
QByteArray writeRawPicture(const QImage& image);

// The picture in `bytes`, or a null image unless they hold exactly one whole
// picture of this machine's layout. The image may share `bytes`, which must
// then outlive it (resource data does).
QImage readRawPicture(QByteArrayView bytes);

}  // namespace brambleroute
