/*
 * Makes fonts sized in pixels, not points, and recolours a widget through a changed copy of its
 * palette, so roles not listed keep their colours.
 */
#include "ui/look.h"

#include <QWidget>

QFont BoldPixelFont(const QString& family, int pixelSize)
{
    QFont font(family);
    font.setBold(true);
    font.setPixelSize(pixelSize);
    return font;
}

void SetColours(QWidget* widget, std::initializer_list<std::pair<QPalette::ColorRole, QColor>> colours)
{
    QPalette palette = widget->palette();
    for (const auto& [role, colour] : colours)
        palette.setColor(role, colour);
    widget->setPalette(palette);
}
