// The icons written for the desktop's icon theme: every size where the theme
// looks for it, and an SVG that draws the same knight as the pixel icons.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include "assets/pictures/desktop_icons.h"

namespace {

// Follows the theme's directory layout: side 48 with ".png" gives "48x48/apps/", then the icon
// name and ".png"; the SVG sits under "scalable/apps/".
QString iconPath(const QTemporaryDir& dir, const QString& sizeName, const char* ext)
{
    return dir.filePath(sizeName + QStringLiteral("/apps/") + art::kDesktopIconName + QLatin1String(ext));
}

// Averages the absolute difference over four channels and all of a's pixels, so the result lies
// between 0 and 255. The loops run over a's size, so b must be at least as large. If one channel
// is off by 8 everywhere, the result is 2.0.
double meanChannelDifference(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q))
                + std::abs(qAlpha(p) - qAlpha(q));
        }
    return sum / (4.0 * a.width() * a.height());
}

TEST(DesktopIcons, EverySizeIsThereAtItsSizeWithTheKnightOnIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    art::writeDesktopIcons(QDir(dir.path()));
    for (int side : art::kDesktopIconSides) {
        SCOPED_TRACE(side);
        const QImage image(iconPath(dir, QStringLiteral("%1x%1").arg(side), ".png"));
        // An image that failed to load has size 0x0 and stops the test here, before its pixels are
        // read.
        ASSERT_EQ(image.size(), QSize(side, side));
        EXPECT_TRUE(image.hasAlphaChannel());
        int covered = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                covered += qAlpha(image.pixel(x, y)) > 128;
        // At side 16 there are 256 pixels: more than 64 and fewer than 230 of them must be over
        // half opaque.
        EXPECT_GT(covered, side * side / 4) << "hardly anything drawn";
        EXPECT_LT(covered, side * side * 9 / 10) << "no transparent surround";
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    }
}

TEST(DesktopIcons, ScalableIconDrawsTheSameKnight)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    art::writeDesktopIcons(QDir(dir.path()));
    QSvgRenderer svg(iconPath(dir, QStringLiteral("scalable"), ".svg"));
    ASSERT_TRUE(svg.isValid());
    const QImage pixels = QImage(iconPath(dir, QStringLiteral("256x256"), ".png")).convertToFormat(QImage::Format_ARGB32);
    QImage rendered(256, 256, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so it needs clearing before the SVG is blended onto
    // it.
    rendered.fill(Qt::transparent);
    QPainter p(&rendered);
    svg.render(&p);
    p.end();
    const QImage blank = [] {
        QImage image(256, 256, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        return image;
    }();
    const double difference = meanChannelDifference(rendered.convertToFormat(QImage::Format_ARGB32), pixels);
    EXPECT_LT(difference, 3.0);
    // Shows that the limit above means something: if the SVG differs by 2.5, an empty picture must
    // differ by more than 50.
    EXPECT_GT(meanChannelDifference(blank, pixels), 20 * difference) << "the comparison cannot tell";
}

}  // namespace
