/*
 * Writes the knight icon into an icon theme's folders, one PNG for each listed side and one SVG,
 * all painted by drawKnightIcon. Folders are made as needed, and a failure is thrown, which leaves
 * the files already written in place.
 */
#include "assets/pictures/desktop_icons.h"

#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <stdexcept>

#include "assets/pictures/main_art.h"

namespace art {
namespace {

constexpr int kSvgSide = 256;

QString appsDir(const QDir& themeDir, const QString& sizeName)
{
    // mkpath also succeeds when the folder is already there, so a second run into the same theme
    // works.
    const QString path = themeDir.filePath(sizeName + QStringLiteral("/apps"));
    if (!QDir().mkpath(path))
        throw std::runtime_error("cannot create " + path.toStdString());
    return path;
}

void writePng(const QDir& themeDir, int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    drawKnightIcon(p, QSizeF(side, side));
    p.end();
    // Both %1 marks take the side, so 48 gives 48x48/apps.
    const QString path = appsDir(themeDir, QStringLiteral("%1x%1").arg(side)) + u'/' + kDesktopIconName + ".png";
    if (!image.save(path, "PNG"))
        throw std::runtime_error("cannot write " + path.toStdString());
}

void writeSvg(const QDir& themeDir)
{
    const QString path = appsDir(themeDir, QStringLiteral("scalable")) + u'/' + kDesktopIconName + ".svg";
    QSvgGenerator svg;
    // File name, size and view box have to be set before the painter begins, since begin opens the
    // file and fails if it can't.
    svg.setFileName(path);
    svg.setSize(QSize(kSvgSide, kSvgSide));
    svg.setViewBox(QRect(0, 0, kSvgSide, kSvgSide));
    svg.setTitle(QStringLiteral("Brambleroute"));
    svg.setDescription(QStringLiteral("The Brambleroute knight. Copyright The Brambleroute developers, MIT licence."));
    QPainter p;
    if (!p.begin(&svg))
        throw std::runtime_error("cannot write " + path.toStdString());
    drawKnightIcon(p, QSizeF(kSvgSide, kSvgSide));
    p.end();
}

}  // namespace

void writeDesktopIcons(const QDir& themeDir)
{
    for (int side : kDesktopIconSides)
        writePng(themeDir, side);
    writeSvg(themeDir);
}

}  // namespace art
