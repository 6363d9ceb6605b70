#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace art {

struct ButtonStyle {
    QColor face;
    QColor light;  // the lit edge
    QColor dark;  // the shaded edge
    QColor shadow;  // an outer line on the shaded side
    QColor label;
    qreal labelPx;
};

ButtonStyle menuButtonStyle(qreal labelPx = 30);
ButtonStyle cardButtonStyle(const QColor& label, qreal labelPx);

enum class Angle {
    None,
    Right,
    Left
};

// Paints every pixel of `r`, raised or pressed. Both looks come from here so that a
// pressed twin drawn into a backdrop lines up with the raised picture to the pixel.
void drawButton(QPainter& p, const QRectF& r, const ButtonStyle& s, const QString& label, bool pressed,
                Angle angle = Angle::None);

}  // namespace art
