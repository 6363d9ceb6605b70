/*
 * Paints the backgrounds of the high-score list and the name-entry card, each starting with the
 * card ground that the rest is laid over. The list's OK button is painted pressed, ready for a
 * raised picture to cover it.
 */
#include "assets/pictures/buttons.h"
#include "assets/pictures/card_art.h"
#include "assets/pictures/card_words.h"
#include "assets/pictures/knight.h"
#include "assets/pictures/paint_kit.h"

namespace art {

void drawFameBack(QPainter& p)
{
    drawCardGround(p, QSize(317, 250));
    shadowText(p, QRectF(60, 8, 197, 44), blackletter(34), colour::yellow, words(kHighScoresTitle));
    drawKnightHead(p, QRectF(14, 8, 44, 44), goldKnight(), Facing::Right);
    drawKnightHead(p, QRectF(259, 8, 44, 44), goldKnight(), Facing::Left);
    // The four-pixel border is filled exactly by two bevels of two pixels, the outer one raised
    // and the inner one sunken, so the black list area touches the inner edge.
    const QRectF panel = QRectF(kFameListInside).adjusted(-4, -4, 4, 4);
    bevel(p, panel, 2, colour::yellow, colour::olive);
    bevel(p, panel.adjusted(2, 2, -2, -2), 2, colour::oliveDark, colour::goldLight);
    p.fillRect(kFameListInside, Qt::black);
    shadowText(p, QRectF(16, 208, 180, 34), blackletter(28), colour::yellow, QStringLiteral("Brambleroute"),
               Qt::AlignLeft | Qt::AlignVCenter);
    drawCardButton(p, kFameOk, true);
}

void drawNameBack(QPainter& p)
{
    drawCardGround(p, QSize(282, 104));
    // The faded repeats go first so the bright title lies over them.
    const QFont title = blackletter(24);
    const QColor faded(86, 86, 20);
    p.save();
    // The clip keeps the faded titles three pixels inside the 282 x 104 card. The second starts at
    // x -30 and may lose its beginning, which does not throw because text() measures against the
    // box and not the clip.
    p.setClipRect(QRect(3, 3, 276, 98));
    text(p, QRectF(128, 4, 140, 30), title, faded, words(kHighScoreTitle), Qt::AlignLeft | Qt::AlignVCenter);
    text(p, QRectF(-30, 56, 160, 30), title, faded, words(kHighScoreTitle), Qt::AlignLeft | Qt::AlignVCenter);
    text(p, QRectF(60, 74, 160, 30), title, faded, words(kHighScoreTitle), Qt::AlignLeft | Qt::AlignVCenter);
    p.restore();
    shadowText(p, QRectF(12, 4, 140, 30), title, colour::yellow, words(kHighScoreTitle),
               Qt::AlignLeft | Qt::AlignVCenter);
    drawKnightPiece(p, QRectF(210, 24, 62, 62), goldKnight());
    const QRectF field(kNameField);
    p.fillRect(field, QColor(192, 192, 192));
    bevel(p, field.adjusted(-2, -2, 2, 2), 2, colour::yellow, colour::olive);
}

}  // namespace art
