/*
 * Paints the 640 x 480 backdrop of the main window and, as separate pictures, the menu buttons and
 * board squares that lie over it. drawBackdrop covers the whole ground first, then adds banner,
 * menu, board and strip, whose areas do not overlap. The menu buttons are painted pressed into the
 * backdrop, so a raised picture laid on top hides that state and taking it away reveals it. Banner
 * and score words go through text helpers that throw when a word is too big for its box.
 */
#include "assets/pictures/main_art.h"

#include <QLinearGradient>

#include "assets/pictures/card_words.h"
#include "assets/pictures/knight.h"
#include "assets/pictures/paint_kit.h"

namespace art {
namespace {

// The banner ends at y 66, the two panels run from 70 to 412 and the strip starts at 414, so thin
// lines of ground show between them. Moving one rectangle means checking its neighbours.
constexpr QRect kBanner{3, 3, 634, 63};
constexpr QRect kMenuPanel{3, 70, 250, 342};
constexpr QRect kBoardPanel{258, 70, 379, 342};
constexpr int kStripTop = 414;

void drawGround(QPainter& p)
{
    QLinearGradient g(0, 0, 0, 480);
    g.setColorAt(0.0, QColor(24, 10, 16));
    g.setColorAt(1.0, QColor(10, 6, 8));
    p.fillRect(QRect(0, 0, 640, 480), g);
}

// Three nested one-pixel rings, so the frame uses the outer three pixels inside r. The outer ring
// is light at the top left and the inner one dark there, which reads as a raised ridge.
void drawGoldFrame(QPainter& p, const QRect& r)
{
    bevel(p, r, 1, colour::goldLight, colour::goldDark);
    frame(p, QRectF(r).adjusted(1, 1, -1, -1), 1, colour::gold);
    bevel(p, QRectF(r).adjusted(2, 2, -2, -2), 1, colour::goldDark, colour::goldLight);
}

void drawBurgundyPanel(QPainter& p, const QRect& r)
{
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0.0, colour::burgundyLight);
    g.setColorAt(0.5, colour::burgundy);
    g.setColorAt(1.0, colour::burgundyDark);
    p.fillRect(r, g);
    drawGoldFrame(p, r);
}

void drawBanner(QPainter& p)
{
    drawBurgundyPanel(p, kBanner);
    shadowText(p, QRectF(150, 2, 340, 50), blackletter(46), colour::yellow, QStringLiteral("Brambleroute"));
    text(p, QRectF(290, 48, 60, 14), sans(10, true), colour::goldLight, QStringLiteral("1.1"));
    drawKnightHead(p, QRectF(10, 7, 56, 56), goldKnight(), Facing::Right);
    drawKnightHead(p, QRectF(574, 7, 56, 56), goldKnight(), Facing::Left);
    text(p, QRectF(432, 16, 140, 32), sans(9), colour::goldLight,
         words(kBannerCredit), Qt::AlignRight | Qt::AlignVCenter);
}

void drawScoreArea(QPainter& p)
{
    shadowText(p, QRectF(14, 74, 120, 48), blackletter(36), colour::yellow, words(kScoreWord),
               Qt::AlignRight | Qt::AlignVCenter);
    p.fillRect(kScoreBox, QColor(40, 0, 20));
    bevel(p, QRectF(kScoreBox).adjusted(-2, -2, 2, 2), 2, colour::burgundyDark, colour::burgundyLight);
}

void drawMenu(QPainter& p)
{
    drawBurgundyPanel(p, kMenuPanel);
    drawScoreArea(p);
    // New ends at y 166 and Music starts at 168, so their two-pixel recesses share that gap. With
    // places any closer, a later recess would cut into the button drawn before it.
    for (const MenuButton& b : menuButtons()) {
        // A dark recess a little larger than the button gives it a seat.
        p.fillRect(QRect(b.rect).adjusted(-2, -2, 2, 2), QColor(36, 0, 18));
        drawMenuButton(p, b, true);
    }
}

// Squares of 42 x 38 sit on a 46 x 40 pitch. Pushing the outline out by 2 and 1 pixels gives 46 x
// 40 cells that meet without overlapping.
void drawBoardCell(QPainter& p, const QRect& r)
{
    frame(p, QRectF(r).adjusted(-2, -1, 2, 1), 1, QColor(10, 10, 30));
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0.0, QColor(20, 40, 130));
    g.setColorAt(1.0, QColor(60, 110, 210));
    p.fillRect(r, g);
    bevel(p, r, 2, QColor(60, 60, 70), QColor(150, 150, 160));
}

void drawBoard(QPainter& p)
{
    QLinearGradient g(kBoardPanel.topLeft(), kBoardPanel.bottomRight());
    g.setColorAt(0.0, QColor(44, 44, 60));
    g.setColorAt(1.0, QColor(18, 18, 28));
    p.fillRect(kBoardPanel, g);
    drawGoldFrame(p, kBoardPanel);
    for (int i = 0; i < 64; ++i)
        drawBoardCell(p, boardSquareRect(i));
}

void drawStrip(QPainter& p)
{
    p.fillRect(QRect(0, kStripTop, 640, 480 - kStripTop), colour::stripGrey);
    p.fillRect(QRect(0, kStripTop, 640, 1), QColor(40, 170, 70));
    drawMakerLogo(p, kMakerLogo);
    drawPublisherLogo(p, kPublisherLogo);
}

}  // namespace

const std::vector<MenuButton>& menuButtons()
{
    static const std::vector<MenuButton> buttons{
        {"new", kNewLabel, kNewPlace, Angle::None},
        {"music", kMusicLabel, kMusicPlace, Angle::None},
        {"fame", kFameLabel, kFamePlace, Angle::None},
        {"rules", kRulesLabel, kRulesPlace, Angle::None},
        {"about", kAboutLabel, kAboutPlace, Angle::None},
        {"quit", kQuitLabel, kQuitPlace, Angle::None},
    };
    return buttons;
}

const std::vector<MenuButton>& musicButtons()
{
    static const std::vector<MenuButton> buttons{
        {"music_out", kMusicLabel, kMusicPlace, Angle::Right},
        {"music_in", kMusicLabel, kMusicPlace, Angle::Left},
    };
    return buttons;
}

void drawMenuButton(QPainter& p, const MenuButton& b, bool pressed)
{
    // Places 42 pixels high get 32-pixel type; the 38-pixel places of About and Quit get 29.
    const qreal labelPx = b.rect.height() >= 42 ? 32 : 29;
    drawButton(p, b.rect, menuButtonStyle(labelPx), words(b.label), pressed, b.angle);
}

void drawBackdrop(QPainter& p)
{
    drawGround(p);
    drawBanner(p);
    drawMenu(p);
    drawBoard(p);
    drawStrip(p);
}

// Draws from the picture's own origin, so r must keep the size of kSquareSize. Empty and Spare
// look light and raised, Visited and Knight dark and sunken.
void drawSquare(QPainter& p, SquareKind kind)
{
    const QRect r(0, 0, 42, 38);
    const bool open = kind == SquareKind::Empty || kind == SquareKind::Spare;
    if (open) {
        QLinearGradient g(r.topLeft(), r.bottomRight());
        g.setColorAt(0.0, QColor(0, 70, 200));
        g.setColorAt(1.0, QColor(120, 190, 255));
        p.fillRect(r, g);
        bevel(p, r, 2, QColor(255, 255, 255), QColor(128, 128, 128));
    } else {
        QLinearGradient g(r.topLeft(), r.bottomRight());
        g.setColorAt(0.0, QColor(0, 8, 60));
        g.setColorAt(1.0, QColor(10, 30, 110));
        p.fillRect(r, g);
        bevel(p, r, 2, QColor(64, 64, 64), QColor(170, 170, 170));
    }
    // Centred in the square: 6 + 30 + 6 makes 42 and 3 + 32 + 3 makes 38.
    const QRectF headBox(6, 3, 30, 32);
    if (kind == SquareKind::Knight)
        drawKnightHead(p, headBox, goldKnight());
    else if (kind == SquareKind::Spare)
        drawKnightHead(p, headBox, greyKnight());
}

}  // namespace art
