#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include "assets/pictures/places.h"

inline constexpr int kSquareWidth = art::kSquareSize.width();
inline constexpr int kSquareHeight = art::kSquareSize.height();

// Top left of board square `index` within the main window.
QPoint SquareTopLeft(int index);

// Whether a key event's text is a typed character: printable text or a control
// code such as Enter, Escape, Backspace or Ctrl with a letter give, but not Tab,
// nor the empty text of keys that type nothing (arrows, Shift alone).
bool TypesCharacter(const QString& text);

// The top left that centres a window of the given outer size on the screen.
QPoint CenteredOnScreen(const QSize& outer, const QRect& screen);

// The credit strip's three texts.
QString ProductInfoText();
QString MakerInfoText();
QString PublisherInfoText();
// A credit text as a screen reader reads it: its lines as one, without the
// empty line that lowers the product name.
QString SpokenInfoText(const QString& shown);

enum class SquareLook;

// What a screen reader is told about the main window. A square is named by
// its place as a chess player reads it: columns a to h from the left, rows 8
// to 1 from the top, so square 0 is "a8" and square 63 is "h1".
QString SquarePlaceName(int index);
// "open", "visited" or "knight".
QString SquareStateWord(SquareLook look);
// The place, then the state: "e4, knight".
QString SquareAccessibleName(int index, SquareLook look);
// How a game ended, in words: "The knight ended on a8. Score 4."
QString GameResultWords(int knightIndex, int score);
// The score label's name, from the text it shows: "Score 12".
QString ScoreAccessibleName(const QString& shown);
// The menu picture with this Tag in plain words ("New game"); empty for a Tag no button carries.
QString MenuButtonName(int tag);
