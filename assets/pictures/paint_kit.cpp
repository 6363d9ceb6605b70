/*
 * Supplies the fonts, bevelled edges and size-checked text that the picture code draws with.
 * loadFonts has to run before blackletter type is drawn, since the font functions only name a
 * family and Qt would quietly substitute another. Shadowed text is two plain text calls, and each
 * of those measures its string before touching the painter.
 */
#include "assets/pictures/paint_kit.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <stdexcept>

namespace art {
namespace {
const char* const kBlackletterFile = "/usr/share/fonts/truetype/blankenburg/Blankenburg_UNZ1A.ttf";
const char* const kBlackletterFamily = "Blankenburg_UNZ1A";
const char* const kSansFamily = "DejaVu Sans";

void requireFamily(const QFont& font, const char* family)
{
    // QFontInfo reports the family Qt really resolved, whereas the QFont itself would only repeat
    // the name that was asked for.
    const QString got = QFontInfo(font).family();
    if (got != QLatin1String(family))
        throw std::runtime_error(std::string("font \"") + family + "\" is not available (got \"" + got.toStdString() + "\")");
}
}  // namespace

void loadFonts()
{
    // Loading the file directly keeps us independent of the fontconfig cache.
    QFontDatabase::addApplicationFont(QString::fromLatin1(kBlackletterFile));
    // The result of the load above is not looked at; a face that did not arrive shows up here as a
    // different family. The sizes 20 and 12 serve only this probe.
    requireFamily(blackletter(20), kBlackletterFamily);
    requireFamily(sans(12), kSansFamily);
}

QFont blackletter(qreal pixelSize)
{
    QFont f(QString::fromLatin1(kBlackletterFamily));
    // Pixel sizes are whole numbers in Qt, so a request for 9.5 becomes 10 and 7.5 becomes 8.
    f.setPixelSize(qRound(pixelSize));
    f.setStyleStrategy(QFont::PreferAntialias);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QFont sans(qreal pixelSize, bool bold)
{
    QFont f(QString::fromLatin1(kSansFamily));
    f.setPixelSize(qRound(pixelSize));
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// Draws two L-shaped polygons that meet on diagonals at the top right and bottom left corners. For
// a 42 x 38 box and width 2, the upper one runs (0,0), (42,0), (40,2), (2,2), (2,36), (0,38).
// Antialiasing is off to keep the edges hard, and there is no pen because a stroke would widen
// them.
void bevel(QPainter& p, const QRectF& r, qreal width, const QColor& topLeft, const QColor& bottomRight)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    const qreal w = width;
    // clang-format off
    QPolygonF upper{{r.left(), r.top()}, {r.right(), r.top()}, {r.right() - w, r.top() + w},
                    {r.left() + w, r.top() + w}, {r.left() + w, r.bottom() - w}, {r.left(), r.bottom()}};
    QPolygonF lower{{r.right(), r.top()}, {r.right(), r.bottom()}, {r.left(), r.bottom()},
                    {r.left() + w, r.bottom() - w}, {r.right() - w, r.bottom() - w}, {r.right() - w, r.top() + w}};
    // clang-format on
    p.setBrush(topLeft);
    p.drawPolygon(upper);
    p.setBrush(bottomRight);
    p.drawPolygon(lower);
    p.restore();
}

void frame(QPainter& p, const QRectF& r, qreal width, const QColor& colour)
{
    bevel(p, r, width, colour, colour);
}

void requireFit(const QFont& font, const QRectF& r, const QString& s, int flags)
{
    // Half a pixel of slack: the metrics round, a clipped letter loses more.
    const QRectF needed = QFontMetricsF(font).boundingRect(r, flags, s);
    if (needed.width() <= r.width() + 0.5 && needed.height() <= r.height() + 0.5)
        return;
    // Line breaks in the text become spaces so that the message stays on one line.
    throw std::runtime_error(QStringLiteral("\"%1\" does not fit: it needs %2 x %3 pixels, its place is %4 x %5")
                                 .arg(QString(s).replace(u'\n', u' '))
                                 .arg(needed.width(), 0, 'f', 1)
                                 .arg(needed.height(), 0, 'f', 1)
                                 .arg(r.width())
                                 .arg(r.height())
                                 .toStdString());
}

void text(QPainter& p, const QRectF& r, const QFont& font, const QColor& colour, const QString& s, int flags)
{
    // Checked before save(), so a throw from here leaves the painter's state as it was.
    requireFit(font, r, s, flags);
    p.save();
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(r, flags, s);
    p.restore();
}

void shadowText(QPainter& p, const QRectF& r, const QFont& font, const QColor& colour, const QString& s,
                int flags)
{
    // The shadow goes first and the coloured text covers it. Its box is moved but not resized, so
    // the ink may reach one pixel past r to the right and below.
    text(p, r.translated(1, 1), font, QColor(0, 0, 0, 200), s, flags);
    text(p, r, font, colour, s, flags);
}

}  // namespace art
