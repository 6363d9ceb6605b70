/*
 * Draws the small pictures from shapes in code: the knight icon, the music player's field, note
 * and bar buttons, and the two logos on the backdrop's strip. Most offsets are fixed pixel values,
 * so the shapes do not stretch with a larger box. Functions that change the painter's state
 * restore it, and the logos do so before their lettering, which is therefore drawn without the
 * clip.
 */
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include "assets/pictures/knight.h"
#include "assets/pictures/main_art.h"
#include "assets/pictures/paint_kit.h"

namespace art {

// The margin comes from the width and is used on all four sides. A 64-pixel icon loses 1.92 at
// each edge and keeps 60.16 for the piece, while a 16-pixel one uses its full size.
void drawKnightIcon(QPainter& p, const QSizeF& size)
{
    // The small sizes keep less margin so the piece stays legible.
    const qreal margin = size.width() <= 16 ? 0 : size.width() * 0.03;
    drawKnightPiece(p, QRectF(QPointF(0, 0), size).adjusted(margin, margin, -margin, -margin), goldKnight());
}

void drawMusicField(QPainter& p)
{
    const QRect r(0, 0, 126, 41);
    p.fillRect(r, Qt::black);
    frame(p, r, 1, colour::gold);
    frame(p, QRectF(r).adjusted(1, 1, -1, -1), 1, colour::goldDark);
}

void drawNote(QPainter& p)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const QColor ink(20, 20, 60);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.save();
    // Moving the origin to the centre of the note's head first makes the rotation tilt the head in
    // place; the other order would swing it around the picture's corner. The inner restore returns
    // the stem and flag to plain coordinates.
    p.translate(9, 19);
    p.rotate(-24);
    p.drawEllipse(QPointF(0, 0), 5.0, 3.4);
    p.restore();
    p.fillRect(QRectF(12.6, 3, 1.8, 16), ink);
    QPainterPath flag;
    // The flag starts and ends at x 14.4, the right edge of the stem (12.6 + 1.8), so no gap shows
    // between them.
    flag.moveTo(14.4, 3);
    flag.cubicTo(15, 8, 21, 9, 20, 16);
    flag.cubicTo(19.5, 11.5, 17, 10.5, 14.4, 10);
    flag.closeSubpath();
    p.drawPath(flag);
    p.restore();
}

namespace {

// Uses whatever pen and brush the caller has set, which lets one shape serve as coloured glyph,
// grey glyph and white shadow. The half-pixel coordinates centre a one-pixel outline on whole
// pixels: an edge at 1.5 covers 1 to 2.
void barGlyphShape(QPainter& p, BarGlyph glyph, const QPointF& at)
{
    switch (glyph) {
    case BarGlyph::Play: {
        const QPointF tip[] = {at + QPointF(4.5, 1.5), at + QPointF(13.5, 7.5), at + QPointF(4.5, 13.5)};
        p.drawPolygon(tip, 3);
        break;
    }
    case BarGlyph::Pause:
        p.drawRect(QRectF(at + QPointF(3.5, 1.5), QSizeF(4, 12)));
        p.drawRect(QRectF(at + QPointF(9.5, 1.5), QSizeF(4, 12)));
        break;
    case BarGlyph::Stop:
        p.drawRect(QRectF(at + QPointF(2.5, 1.5), QSizeF(12, 12)));
        break;
    }
}

}  // namespace

void drawBarGlyph(QPainter& p, BarGlyph glyph, bool enabled)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    if (enabled) {
        // Indexed by the enum's value, so the colours must stay in the order Play, Pause, Stop,
        // and a new glyph needs an entry here as well as a case in barGlyphShape.
        static const QColor fill[] = {QColor(40, 170, 60), QColor(235, 190, 30), QColor(205, 40, 35)};
        p.setPen(QPen(QColor(20, 20, 20), 1));
        p.setBrush(fill[static_cast<int>(glyph)]);
        barGlyphShape(p, glyph, QPointF(0, 0));
    } else {
        // Greyed the way desktops grey a disabled picture: a white copy below
        // and to the right, the grey shape over it.
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        barGlyphShape(p, glyph, QPointF(1, 1));
        p.setBrush(QColor(128, 128, 128));
        barGlyphShape(p, glyph, QPointF(0, 0));
    }
    p.restore();
}

void drawMakerLogo(QPainter& p, const QRectF& r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setClipRect(r);
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0.0, QColor(250, 200, 90));
    sky.setColorAt(1.0, QColor(200, 90, 40));
    p.setPen(QPen(QColor(30, 60, 20), 1));
    p.setBrush(sky);
    // The half-pixel inset keeps the one-pixel outline wholly inside r, where the clip cannot
    // shave it.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);
    // A rising marrow-sun above furrowed fields.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 240, 170));
    p.drawEllipse(QPointF(r.center().x(), r.top() + 20), 9, 9);
    QPainterPath field;
    // Drawn after the sun so that it forms the horizon. The curve passes the middle at about 25.75
    // below the top while the sun reaches down to 29, so roughly the lowest three pixels of the
    // sun are hidden.
    field.moveTo(r.left(), r.top() + 26);
    field.cubicTo(r.left() + 20, r.top() + 18, r.right() - 20, r.top() + 34, r.right(), r.top() + 24);
    field.lineTo(r.right(), r.bottom());
    field.lineTo(r.left(), r.bottom());
    field.closeSubpath();
    p.setBrush(QColor(48, 120, 40));
    p.drawPath(field);
    p.setPen(QPen(QColor(90, 170, 60), 1.2));
    for (int i = 0; i < 4; ++i) {
        const qreal y = r.top() + 30 + i * 3.5;
        p.drawLine(QPointF(r.left() + 4, y + 2), QPointF(r.right() - 4, y - 1));
    }
    p.restore();
    // The box ends one pixel above the bottom of r, which leaves room for the shadow's one-pixel
    // shift.
    shadowText(p, QRectF(r.left(), r.bottom() - 15, r.width(), 14), sans(9.5, true), QColor(255, 250, 220),
               QStringLiteral("Marrowfield"));
}

void drawPublisherLogo(QPainter& p, const QRectF& r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setClipRect(r);
    p.fillRect(r, QColor(22, 14, 12));
    // The flame's points are offsets from this foot, with negative y going up. In a box 52 high
    // the tip lies 34 above the foot, 8 below the top edge. It is also about 24 from the glow's
    // centre, beyond the radius of 20, so it takes the last gradient colour.
    const QPointF base(r.left() + 20, r.bottom() - 10);
    QRadialGradient glow(base - QPointF(0, 10), 20);
    glow.setColorAt(0.0, QColor(255, 240, 120));
    glow.setColorAt(0.5, QColor(255, 140, 20));
    glow.setColorAt(1.0, QColor(200, 30, 0));
    QPainterPath flame;
    flame.moveTo(base);
    flame.cubicTo(base + QPointF(-14, -2), base + QPointF(-10, -22), base + QPointF(2, -34));
    flame.cubicTo(base + QPointF(0, -22), base + QPointF(10, -22), base + QPointF(8, -12));
    flame.cubicTo(base + QPointF(14, -18), base + QPointF(14, -4), base);
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawPath(flame);
    // The rule lies at 33 to 35 below the top, between the name's box, which ends at 32, and the
    // smaller line's box, which starts at 36.
    p.fillRect(QRectF(r.left() + 38, r.top() + 33, r.width() - 44, 2), QColor(255, 120, 20));
    p.restore();
    text(p, QRectF(r.left() + 36, r.top() + 12, r.width() - 38, 20), sans(13, true), QColor(255, 200, 120),
         QStringLiteral("EMBERLINE"), Qt::AlignLeft | Qt::AlignVCenter);
    text(p, QRectF(r.left() + 38, r.top() + 36, r.width() - 40, 12), sans(7.5), QColor(200, 170, 140),
         QStringLiteral("games & puzzles"), Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace art
