#pragma once

#include <QPainter>
#include <QRect>
#include <QSizeF>
#include <QString>
#include <vector>

#include "assets/pictures/buttons.h"
#include "assets/pictures/places.h"

namespace art {

// A menu button: its picture name, label and the place the window puts it.
struct MenuButton {
    QString name;
    const char* label;  // in English; drawn in the catalogue's language
    QRect rect;
    Angle angle;
};
// The six buttons of the menu column as the backdrop carries them pressed.
const std::vector<MenuButton>& menuButtons();
// The two music pictures; they sit where the Music button sits.
const std::vector<MenuButton>& musicButtons();
void drawMenuButton(QPainter& p, const MenuButton& b, bool pressed);

void drawBackdrop(QPainter& p);

enum class SquareKind {
    Empty,
    Visited,
    Knight,
    Spare
};
void drawSquare(QPainter& p, SquareKind kind);

void drawKnightIcon(QPainter& p, const QSizeF& size);
void drawMusicField(QPainter& p);
void drawNote(QPainter& p);
// The player bar's button pictures, 17 x 15: coloured when the button can be
// pressed, grey when it cannot.
enum class BarGlyph {
    Play,
    Pause,
    Stop
};
inline constexpr QSize kBarGlyphSize{17, 15};
void drawBarGlyph(QPainter& p, BarGlyph glyph, bool enabled);
void drawMakerLogo(QPainter& p, const QRectF& r);
void drawPublisherLogo(QPainter& p, const QRectF& r);

}  // namespace art
