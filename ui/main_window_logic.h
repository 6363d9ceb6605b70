#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

inline constexpr int kSquareWidth = 42;
inline constexpr int kSquareHeight = 38;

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
