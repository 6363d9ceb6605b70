#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace art {

namespace colour {
inline const QColor burgundy{107, 0, 57};
inline const QColor burgundyDark{64, 0, 34};
inline const QColor burgundyLight{150, 30, 90};
inline const QColor gold{218, 172, 58};
inline const QColor goldLight{255, 228, 130};
inline const QColor goldDark{126, 88, 18};
inline const QColor yellow{255, 255, 0};
inline const QColor olive{128, 128, 0};
inline const QColor oliveDark{80, 80, 0};
inline const QColor cardGrey{49, 49, 49};
inline const QColor stripGrey{38, 38, 40};
inline const QColor outline{20, 12, 4};
}  // namespace colour

// Registers the blackletter face; throws std::runtime_error when it cannot be used,
// because a silent fallback would ship pictures in the wrong type.
void loadFonts();
QFont blackletter(qreal pixelSize);
QFont sans(qreal pixelSize, bool bold = false);

// Two-tone edge of `width` pixels drawn inside `r`.
void bevel(QPainter& p, const QRectF& r, qreal width, const QColor& topLeft, const QColor& bottomRight);
// A plain frame of `width` pixels drawn inside `r`.
void frame(QPainter& p, const QRectF& r, qreal width, const QColor& colour);
// Throws std::runtime_error when the text, laid out with these flags, is wider
// or taller than `r`: a word that does not fit would be clipped, which for a
// translation shows only as a cut letter in a picture nobody checks by eye.
void requireFit(const QFont& font, const QRectF& r, const QString& s, int flags);
// Draws the text in `r`; throws as requireFit does when it does not fit there.
void text(QPainter& p, const QRectF& r, const QFont& font, const QColor& colour, const QString& s,
          int flags = Qt::AlignCenter);
// Text with a one-pixel dark drop shadow, so yellow type stays readable on busy ground.
void shadowText(QPainter& p, const QRectF& r, const QFont& font, const QColor& colour, const QString& s,
                int flags = Qt::AlignCenter);

}  // namespace art
