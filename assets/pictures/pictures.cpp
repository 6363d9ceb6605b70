#include "pictures.h"

#include <QIconEngine>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <array>

namespace brambleroute {

namespace {

// The drawn size first, as the icon has always listed them.
constexpr std::array<int, 6> kIconSides = {32, 16, 48, 64, 128, 256};

QString IconFile(int side)
{
    return side == 32 ? QStringLiteral(":/pictures/knight_icon.png")
                      : QStringLiteral(":/pictures/knight_icon_%1.png").arg(side);
}

// Qt decodes every file of an icon when it is added, though a platform may ask
// for one size or none; so each size is decoded on first use. The size chosen is
// the one Qt would choose (the smallest covering the asked area, else the
// largest), and an ordinary icon holding the decoded ones does the scaling and
// the disabled and selected looks as before.
class KnightIconEngine : public QIconEngine {
public:
    KnightIconEngine() = default;
    KnightIconEngine(const KnightIconEngine&) = default;

    QIconEngine* clone() const override { return new KnightIconEngine(*this); }
    QString key() const override { return QStringLiteral("KnightIconEngine"); }
    bool isNull() override { return false; }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        QList<QSize> sizes;
        if (mode == QIcon::Normal && state == QIcon::Off)
            for (int side : kIconSides)
                sizes.append(QSize(side, side));
        return sizes;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = BestSide(size);
        QSize actual(side, side);
        if (side > size.width() || side > size.height())
            actual.scale(size, Qt::KeepAspectRatio);
        return actual;
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        Read(BestSide(size));
        return read_.pixmap(size, 1.0, mode, state);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }

private:
    static int BestSide(const QSize& size)
    {
        const qint64 wanted = qint64(size.width()) * size.height();
        int covering = 0;
        for (int side : kIconSides)
            if (qint64(side) * side >= wanted && (covering == 0 || side < covering))
                covering = side;
        return covering != 0 ? covering : *std::max_element(kIconSides.begin(), kIconSides.end());
    }

    void Read(int side)
    {
        const auto at = static_cast<std::size_t>(std::find(kIconSides.begin(), kIconSides.end(), side) - kIconSides.begin());
        if (readSides_[at])
            return;
        readSides_[at] = true;
        read_.addPixmap(QPixmap(IconFile(side)));
    }

    QIcon read_;
    std::array<bool, kIconSides.size()> readSides_{};
};

}  // namespace

QIcon knightIcon()
{
    return QIcon(new KnightIconEngine);
}

}  // namespace brambleroute
