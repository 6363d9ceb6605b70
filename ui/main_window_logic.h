#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include "assets/pictures/places.h"

#include <cstdint>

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
// How a game ended, in words: "The knight ended on a8. Score 4. No move left."
QString GameResultWords(int knightIndex, int score);
// The squares a knight's move away from the knight that are still open, in
// the board's reading order: "Moves: c3, d2, f5." or "No move left."
QString OpenMovesWords(int knightIndex, const std::int32_t (&visited)[64]);
// What the knight's square tells a screen reader after every move: "Score 5. Moves: c3, d2."
QString KnightSquareWords(const QString& scoreName, const QString& openMoves);
// Why a click on the square moved nothing: "a7 is not a knight's move."
QString RefusedMoveWords(int clickedIndex);
// The name entry's words for a result reaching place `place` (0 for the best): "Score 62, place 2 of 8."
QString NameEntryWords(int score, int place);
// That the result was written to the table: "Ada saved in place 1 of 8."
QString SavedWords(const QString& name, int place);
// The score label's name, from the text it shows: "Score 12".
QString ScoreAccessibleName(const QString& shown);
// The menu picture with this Tag in plain words ("New game"); empty for a Tag no button carries.
QString MenuButtonName(int tag);
