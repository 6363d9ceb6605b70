#pragma once

#include <QDir>
#include <QString>

namespace art {

// The name the desktop knows the game's icon by, as in its desktop entry.
inline const QString kDesktopIconName = QStringLiteral("example.marrowfield.Brambleroute");
inline constexpr int kDesktopIconSides[] = {16, 24, 32, 48, 64, 128, 256};

// Writes the knight icon as an icon theme lays it out: NxN/apps/NAME.png for
// each side and scalable/apps/NAME.svg, the same painting recorded as SVG.
void writeDesktopIcons(const QDir& themeDir);

}  // namespace art
