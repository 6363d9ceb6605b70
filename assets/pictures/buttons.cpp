#include "assets/pictures/buttons.h"

#include <QLinearGradient>
#include <QPainterPath>

#include "assets/pictures/paint_kit.h"

namespace art {
namespace {

void drawFace(QPainter& p, const QRectF& inner, const ButtonStyle& s, bool pressed)
{
    QLinearGradient g(inner.topLeft(), inner.bottomLeft());
    // A pressed face is lit from below, which reads as pushed in.
    g.setColorAt(0.0, pressed ? s.face.darker(112) : s.face.lighter(112));
    g.setColorAt(1.0, pressed ? s.face.lighter(104) : s.face.darker(108));
    p.fillRect(inner, g);
}

void drawAngle(QPainter& p, const QRectF& r, const ButtonStyle& s, Angle angle, qreal shift)
{
    if (angle == Angle::None)
        return;
    const qreal cx = r.right() - 16 + shift;
    const qreal cy = r.center().y() + shift;
    const qreal dx = angle == Angle::Right ? 5 : -5;
    QPainterPath chevron;
    chevron.moveTo(cx - dx, cy - 8);
    chevron.lineTo(cx + dx, cy);
    chevron.lineTo(cx - dx, cy + 8);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(s.label, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPath(chevron);
    p.restore();
}

// Paints the button with its top left at 0, 0.
void paintButton(QPainter& p, const QRectF& r, const ButtonStyle& s, const QString& label, bool pressed,
                 Angle angle)
{
    drawFace(p, r, s, pressed);
    // Raised: lit top and left, shaded bottom and right with a dark outer line.
    // Pressed: the same edges swapped, so it looks sunk into the ground.
    if (pressed) {
        bevel(p, r, 1, s.shadow, s.light);
        bevel(p, r.adjusted(1, 1, -1, -1), 1, s.dark, s.light);
    } else {
        bevel(p, r, 1, s.light, s.shadow);
        bevel(p, r.adjusted(1, 1, -1, -1), 1, s.light, s.dark);
    }
    const qreal shift = pressed ? 1 : 0;
    const QRectF labelBox = r.adjusted(2, 1, -2, -3).translated(shift, shift);
    text(p, labelBox, blackletter(s.labelPx), s.label, label);
    drawAngle(p, r, s, angle, shift);
}

}  // namespace

ButtonStyle menuButtonStyle(qreal labelPx)
{
    return {colour::gold, colour::goldLight, colour::goldDark, QColor(40, 24, 0), QColor(0, 0, 0), labelPx};
}

ButtonStyle cardButtonStyle(const QColor& label, qreal labelPx)
{
    return {colour::burgundy, colour::yellow, colour::olive, QColor(0, 0, 0), label, labelPx};
}

void drawButton(QPainter& p, const QRectF& r, const ButtonStyle& s, const QString& label, bool pressed,
                Angle angle)
{
    // Gradients and glyphs rasterise a shade differently at different places on the
    // device, so the button is painted on its own and copied: a twin drawn into a
    // backdrop is then the very same pixels as the picture.
    const qreal scale = p.transform().m11();
    QImage image((r.size() * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter own(&image);
    own.scale(scale, scale);
    paintButton(own, QRectF(QPointF(0, 0), r.size()), s, label, pressed, angle);
    own.end();
    image.setDevicePixelRatio(scale);
    p.drawImage(r.topLeft(), image);
}

}  // namespace art
