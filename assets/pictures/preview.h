#pragma once

#include <QDir>
#include <QImage>

namespace art {

// The main window as it looks in play, at `scale`, optionally with the menu button
// `hidden` (by picture name) showing the backdrop beneath.
QImage previewMainWindow(int scale, const QString& hidden = QString());
QImage previewCards(int scale, bool pressed);
void writePreviews(const QDir& dir);

}  // namespace art
