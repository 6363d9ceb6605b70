#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

namespace art {

// A chess knight's head facing left, in a 100 x 100 box.
QPainterPath knightHeadPath();

enum class Facing {
    Left,
    Right
};

struct KnightColours {
    QColor light;
    QColor body;
    QColor shade;
    QColor outline;
};
KnightColours goldKnight();
KnightColours greyKnight();

// Fits the head into `box` keeping its proportions; `box` is in the painter's units.
void drawKnightHead(QPainter& p, const QRectF& box, const KnightColours& c, Facing facing = Facing::Left);
// The whole piece: head on a round base, for cards and the icon.
void drawKnightPiece(QPainter& p, const QRectF& box, const KnightColours& c, Facing facing = Facing::Left);

}  // namespace art
