#include "assets/pictures/knight.h"

#include <QLinearGradient>

namespace art {
namespace {

QPainterPath baseOfPiecePath()
{
    QPainterPath b;
    b.moveTo(14, 100);
    b.lineTo(92, 100);
    b.cubicTo(94, 94, 92, 90, 86, 88);
    b.lineTo(20, 88);
    b.cubicTo(14, 90, 12, 94, 14, 100);
    b.closeSubpath();
    b.addRoundedRect(QRectF(22, 81, 62, 9), 3, 3);
    return b;
}

void fillWithOutline(QPainter& p, const QPainterPath& path, const QRectF& bounds, const KnightColours& c,
                     qreal penWidth)
{
    QLinearGradient g(bounds.topLeft(), bounds.bottomRight());
    g.setColorAt(0.0, c.light);
    g.setColorAt(0.45, c.body);
    g.setColorAt(1.0, c.shade);
    p.setBrush(g);
    p.setPen(QPen(c.outline, penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

void drawDetails(QPainter& p, const KnightColours& c, qreal penWidth)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c.outline);
    p.drawEllipse(QPointF(38, 28), 4.2, 3.4);  // eye
    p.drawEllipse(QPointF(13, 50), 2.4, 2.0);  // nostril
    // The mane: a few strokes along the back of the neck.
    p.setPen(QPen(c.shade.darker(150), penWidth * 0.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath mane;
    mane.moveTo(62, 14);
    mane.cubicTo(72, 24, 76, 38, 74, 52);
    mane.moveTo(68, 24);
    mane.cubicTo(76, 36, 78, 50, 76, 64);
    p.drawPath(mane);
    // The line of the jaw.
    QPainterPath jaw;
    jaw.moveTo(30, 54);
    jaw.cubicTo(38, 50, 44, 44, 46, 38);
    p.drawPath(jaw);
}

// Maps the 100 x 100 design box onto `box`, keeping the aspect and mirroring if asked.
void placeDesign(QPainter& p, const QRectF& box, Facing facing)
{
    const qreal side = qMin(box.width(), box.height());
    const QPointF origin(box.center().x() - side / 2, box.center().y() - side / 2);
    p.translate(origin);
    p.scale(side / 100.0, side / 100.0);
    if (facing == Facing::Right) {
        p.translate(100, 0);
        p.scale(-1, 1);
    }
}

void drawFigure(QPainter& p, const QRectF& box, const KnightColours& c, Facing facing, bool withBase)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    placeDesign(p, box, facing);
    // Keep the outline about one device pixel wide whatever the size.
    const qreal side = qMin(box.width(), box.height());
    const qreal pen = qBound(1.2, 180.0 / side, 6.0);
    QPainterPath figure = knightHeadPath();
    if (withBase)
        figure = figure.united(baseOfPiecePath());
    fillWithOutline(p, figure, QRectF(0, 0, 100, 100), c, pen);
    if (side >= 14)
        drawDetails(p, c, pen);
    p.restore();
}

}  // namespace

QPainterPath knightHeadPath()
{
    QPainterPath k;
    k.moveTo(24, 88);  // front foot of the neck
    k.cubicTo(24, 76, 30, 66, 38, 58);  // throat
    k.cubicTo(30, 60, 24, 62, 18, 62);  // under the jaw
    k.cubicTo(10, 62, 4, 58, 5, 51);  // chin and lips
    k.cubicTo(6, 46, 9, 43, 12, 40);  // nose
    k.cubicTo(18, 32, 24, 22, 30, 16);  // face line
    k.lineTo(33, 4);  // front ear
    k.lineTo(42, 11);
    k.lineTo(50, 2);  // back ear
    k.lineTo(54, 12);
    k.cubicTo(74, 14, 88, 34, 88, 56);  // crest of the mane
    k.cubicTo(88, 70, 84, 80, 82, 88);  // back of the neck
    k.closeSubpath();
    return k;
}

KnightColours goldKnight()
{
    return {QColor(255, 236, 150), QColor(226, 178, 52), QColor(150, 98, 16), QColor(24, 14, 2)};
}

KnightColours greyKnight()
{
    return {QColor(236, 236, 236), QColor(168, 168, 172), QColor(96, 96, 104), QColor(40, 40, 44)};
}

void drawKnightHead(QPainter& p, const QRectF& box, const KnightColours& c, Facing facing)
{
    drawFigure(p, box, c, facing, false);
}

void drawKnightPiece(QPainter& p, const QRectF& box, const KnightColours& c, Facing facing)
{
    drawFigure(p, box, c, facing, true);
}

}  // namespace art
