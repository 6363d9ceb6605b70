/*
 * Paints the information cards, the ground for yes/no questions and the question panels, in 1x
 * picture units on the painter handed in. A card is built from the back: grey ground and frames,
 * then title, words and knight, and its buttons last, pressed. The raised pictures of those
 * buttons go through drawCardButton too, so one rect and one choice of style serve both looks.
 * Translatable words are looked up while drawing, so a translator has to be installed before the
 * call.
 */
#include "assets/pictures/card_art.h"

#include "assets/pictures/buttons.h"
#include "assets/pictures/card_words.h"
#include "assets/pictures/knight.h"
#include "assets/pictures/main_art.h"
#include "assets/pictures/paint_kit.h"

namespace art {
namespace {

// The catalogue repeats 317 by 195 in the entries for both cards and the yes/no ground, so a
// change here has to be made there too.
constexpr QSize kCardSize{317, 195};

// Title and version skip words(), so they read the same in every language. With `top` at 6 the
// title's box spans 6 to 40 and the version's 18 to 38, which sets the small type low beside the
// large.
void drawTitle(QPainter& p, qreal top)
{
    shadowText(p, QRectF(12, top, 200, 34), blackletter(30), colour::yellow, QString::fromUtf8(kCardTitle),
               Qt::AlignLeft | Qt::AlignVCenter);
    text(p, QRectF(176, top + 12, 40, 20), sans(11, true), colour::goldLight, QString::fromUtf8(kCardVersion),
         Qt::AlignLeft | Qt::AlignVCenter);
}

void drawKnightWithMark(QPainter& p, const QRectF& box)
{
    drawKnightPiece(p, box, goldKnight());
    text(p, QRectF(box.left(), box.bottom() + 1, box.width(), 10), sans(7.5), colour::olive.lighter(150),
         QStringLiteral("v1.1"));
}

void drawHeading(QPainter& p, qreal top, const QString& s)
{
    // Plain type: in blackletter the V of "Valid" reads as a D.
    text(p, QRectF(14, top, 200, 18), sans(12, true), colour::gold, s, Qt::AlignLeft | Qt::AlignVCenter);
}

void drawBody(QPainter& p, const QRectF& r, const QString& s)
{
    text(p, r, sans(10), QColor(230, 230, 210), s, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
}

// The knight's L as dots: `across` lies two columns by one row, otherwise two rows by one column.
void drawMovePattern(QPainter& p, const QPointF& origin, bool across)
{
    const qreal step = 12;
    const int cols = across ? 3 : 2;
    const int rows = across ? 2 : 3;
    // Saved and restored so that the missing pen and the antialiasing don't carry over to what the
    // card draws next.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            // Across from 40,150 the large dots run along the top at x 40, 52 and 64 and end at
            // 64,162; upright from 116,144 they go down to 116,168 and end at 128,168. The two
            // places off the path get small grey dots.
            const bool start = r == 0 && c == 0;
            const bool end = r == rows - 1 && c == cols - 1;
            const bool path = across ? (r == 0) : (c == 0);
            const QPointF at = origin + QPointF(c * step, r * step);
            if (start || end || path) {
                p.setBrush(start || end ? QColor(90, 160, 255) : QColor(40, 90, 220));
                const qreal radius = start || end ? 4.2 : 3.4;
                p.drawEllipse(at, radius, radius);
            } else {
                p.setBrush(QColor(70, 70, 80));
                p.drawEllipse(at, 1.5, 1.5);
            }
        }
    }
    p.restore();
}

void drawQuestionText(QPainter& p, const QRectF& r, const QString& s, qreal px)
{
    shadowText(p, r, blackletter(px), colour::yellow, s, Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace

void drawCardButton(QPainter& p, const CardButton& b, bool pressed)
{
    // Compares the English text, before words() translates it, so OK keeps its gold 22 pixel label
    // in any language.
    const bool ok = QLatin1String(b.label) == QLatin1String(kOkLabel);
    const ButtonStyle style = ok ? cardButtonStyle(colour::gold, 22) : cardButtonStyle(colour::yellow, 20);
    drawButton(p, b.rect, style, words(b.label), pressed);
}

void drawCardGround(QPainter& p, const QSize& size)
{
    const QRect r(QPoint(0, 0), size);
    p.fillRect(r, colour::cardGrey);
    // Each frame is one pixel wide and lies just inside the one before: 317 by 195, then 315 by
    // 193, then 313 by 191.
    frame(p, r, 1, colour::olive);
    frame(p, QRectF(r).adjusted(1, 1, -1, -1), 1, colour::yellow);
    frame(p, QRectF(r).adjusted(2, 2, -2, -2), 1, colour::oliveDark);
}

void drawRulesCard(QPainter& p)
{
    drawCardGround(p, kCardSize);
    drawTitle(p, 6);
    drawHeading(p, 40, words(kRulesObjectHeading));
    drawBody(p, QRectF(16, 58, 290, 30), words(kRulesObject));
    drawHeading(p, 90, words(kRulesMovesHeading));
    drawBody(p, QRectF(16, 108, 200, 30), words(kRulesMoves));
    drawMovePattern(p, QPointF(40, 150), true);
    drawMovePattern(p, QPointF(116, 144), false);
    drawKnightWithMark(p, QRectF(258, 112, 44, 44));
    // Pressed, because this is the twin in the backdrop; the catalogue's raised "ok" picture uses
    // the same rect and covers it when placed there.
    drawCardButton(p, kCardOk, true);
}

void drawAboutCard(QPainter& p)
{
    drawCardGround(p, kCardSize);
    drawTitle(p, 6);
    text(p, QRectF(14, 40, 290, 14), sans(10, true), colour::goldLight,
         words(kAboutAuthor), Qt::AlignLeft | Qt::AlignVCenter);
    text(p, QRectF(14, 56, 240, 48), sans(9), QColor(230, 230, 210),
         words(kAboutHistory),
         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
    drawMakerLogo(p, QRectF(14, 108, 69, 52));
    text(p, QRectF(90, 108, 180, 46), sans(9), QColor(220, 220, 200),
         words(kAboutMaker),
         Qt::AlignLeft | Qt::AlignTop);
    drawKnightWithMark(p, QRectF(260, 44, 44, 44));
    drawCardButton(p, kCardOk, true);
}

// Holds no question: drawQuestion paints those as separate pictures, so one ground serves all
// three.
void drawYesNoBack(QPainter& p)
{
    drawCardGround(p, kCardSize);
    drawCardButton(p, kYes, true);
    drawCardButton(p, kNo, true);
}

void drawQuestion(QPainter& p, Question q)
{
    // Has to agree with the heights in the catalogue, 120 for question_playagain and 83 for the
    // other two, or the panel would be cut off or leave a transparent strip.
    const int height = q == Question::PlayAgain ? 120 : 83;
    p.fillRect(QRect(0, 0, 272, height), colour::cardGrey);
    switch (q) {
    case Question::NewGame:
        drawQuestionText(p, QRectF(6, 4, 200, 75), words(kNewGameQuestion), 24);
        break;
    case Question::Quit:
        drawQuestionText(p, QRectF(6, 4, 200, 75), words(kQuitQuestion), 22);
        break;
    case Question::PlayAgain:
        shadowText(p, QRectF(6, 2, 200, 50), sans(29, true), QColor(255, 70, 40), words(kGameOver),
                   Qt::AlignLeft | Qt::AlignVCenter);
        drawQuestionText(p, QRectF(6, 52, 200, 64), words(kPlayAgainQuestion), 22);
        break;
    }
    // Gives 10.5 for a height of 83 and 29 for 120. The knight's box starts at x 206, just where
    // the 200 wide text boxes end.
    const qreal knightTop = (height - 62) / 2.0;
    drawKnightPiece(p, QRectF(206, knightTop, 60, 60), goldKnight());
}

}  // namespace art
