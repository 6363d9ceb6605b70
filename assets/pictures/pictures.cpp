#include "assets/pictures/pictures.h"

#include "assets/pictures/icon_sides.h"

#include <QIconEngine>
#include <QImageReader>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace brambleroute {

namespace {

// A window's own icon shows in its title bar, task list and switcher. The X
// window system takes every size an icon lists at once, and the desktop's
// launcher and docks read the installed icon theme instead, so it holds only those.
const std::vector<int> kIconSides(art::kIconSides.begin(), art::kIconSides.end());
const std::vector<int> kWindowIconSides(art::kIconSides.begin(), art::kIconSides.begin() + art::kWindowIconSideCount);

QString IconFile(int side)
{
    return side == art::kDrawnIconSide ? QStringLiteral(":/pictures/knight_icon.png")
                                       : QStringLiteral(":/pictures/knight_icon_%1.png").arg(side);
}

// Qt decodes every file of an icon when it is added, though a platform may ask
// for one size or none; so each size is decoded on first use. The size chosen is
// the one Qt would choose (the smallest covering the asked area, else the
// largest), and an ordinary icon holding the decoded ones does the scaling and
// the disabled and selected looks as before.
class KnightIconEngine : public QIconEngine {
public:
    explicit KnightIconEngine(std::vector<int> sides) : sides_(std::move(sides)), readSides_(sides_.size(), false) { }
    KnightIconEngine(const KnightIconEngine&) = default;

    QIconEngine* clone() const override { return new KnightIconEngine(*this); }
    QString key() const override { return QStringLiteral("KnightIconEngine"); }
    bool isNull() override { return false; }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        QList<QSize> sizes;
        if (mode == QIcon::Normal && state == QIcon::Off)
            for (int side : sides_)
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
    int BestSide(const QSize& size) const
    {
        const qint64 wanted = qint64(size.width()) * size.height();
        int covering = 0;
        for (int side : sides_)
            if (qint64(side) * side >= wanted && (covering == 0 || side < covering))
                covering = side;
        return covering != 0 ? covering : *std::max_element(sides_.begin(), sides_.end());
    }

    void Read(int side)
    {
        const auto at = static_cast<std::size_t>(std::find(sides_.begin(), sides_.end(), side) - sides_.begin());
        if (readSides_[at])
            return;
        readSides_[at] = true;
        // By its format: left to guess, the reader would load every image plugin.
        QImageReader reader(IconFile(side), "png");
        reader.setAutoDetectImageFormat(false);
        read_.addPixmap(QPixmap::fromImageReader(&reader));
    }

    std::vector<int> sides_;
    std::vector<bool> readSides_;
    QIcon read_;
};

}  // namespace

QIcon knightIcon()
{
    return QIcon(new KnightIconEngine(kIconSides));
}

QIcon knightWindowIcon()
{
    return QIcon(new KnightIconEngine(kWindowIconSides));
}

}  // namespace brambleroute
