#include "assets/pictures/paint_kit.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <stdexcept>

namespace art {
namespace {
const char* const kBlackletterFile = "/usr/share/fonts/truetype/blankenburg/Blankenburg_UNZ1A.ttf";
const char* const kBlackletterFamily = "Blankenburg_UNZ1A";
const char* const kSansFamily = "DejaVu Sans";

void requireFamily(const QFont& font, const char* family)
{
    const QString got = QFontInfo(font).family();
    if (got != QLatin1String(family))
        throw std::runtime_error(std::string("font \"") + family + "\" is not available (got \"" + got.toStdString() + "\")");
}
}  // namespace

void loadFonts()
{
    // Loading the file directly keeps us independent of the fontconfig cache.
    QFontDatabase::addApplicationFont(QString::fromLatin1(kBlackletterFile));
    requireFamily(blackletter(20), kBlackletterFamily);
    requireFamily(sans(12), kSansFamily);
}

QFont blackletter(qreal pixelSize)
{
    QFont f(QString::fromLatin1(kBlackletterFamily));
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

void text(QPainter& p, const QRectF& r, const QFont& font, const QColor& colour, const QString& s, int flags)
{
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
    text(p, r.translated(1, 1), font, QColor(0, 0, 0, 200), s, flags);
    text(p, r, font, colour, s, flags);
}

}  // namespace art
