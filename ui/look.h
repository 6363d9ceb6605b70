#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

#include <initializer_list>
#include <utility>

class QWidget;

// Bold type of a size in pixels, as the windows' texts are drawn.
QFont BoldPixelFont(const QString& family, int pixelSize);

// Sets each role's colour in every colour group, so a window or a list looks
// the same with or without the focus. Palettes rather than style sheets: a
// style sheet costs every window that has one a few milliseconds at start-up.
void SetColours(QWidget* widget, std::initializer_list<std::pair<QPalette::ColorRole, QColor>> colours);
