// The knight icon decodes its sizes on demand; it must answer every question
// exactly as an icon that decoded all its files at once.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPainter>

#include "assets/pictures/icon_sides.h"
#include "assets/pictures/pictures.h"

namespace {

// Builds the reference icon through plain addFile() calls. The drawn size goes in first and the
// loop skips it, so it is not added twice. The order matters, because availableSizes() returns a
// list and the tests compare lists element by element.
QIcon EagerKnightIcon()
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/pictures/knight_icon.png"), QSize(art::kDrawnIconSide, art::kDrawnIconSide));
    for (int side : art::kIconSides)
        if (side != art::kDrawnIconSide)
            icon.addFile(QStringLiteral(":/pictures/knight_icon_%1.png").arg(side), QSize(side, side));
    return icon;
}

QImage Painted(const QIcon& icon, const QRect& rect, QIcon::Mode mode)
{
    // 300 pixels each way hold the largest rectangle painted here, 300x120, and the shifted one,
    // which ends at 45,47. The fill is needed because a new QImage is not cleared.
    QImage canvas(300, 300, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    icon.paint(&painter, rect, Qt::AlignCenter, mode);
    return canvas;
}

TEST(KnightIcon, IsNotNullAndListsTheSizesOfItsFiles)
{
    const QIcon lazy = brambleroute::knightIcon();
    const QIcon eager = EagerKnightIcon();
    EXPECT_FALSE(lazy.isNull());
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
        for (QIcon::State state : {QIcon::Off, QIcon::On})
            EXPECT_EQ(lazy.availableSizes(mode, state), eager.availableSizes(mode, state)) << mode << state;
}

TEST(KnightIcon, GivesThePicturesAndSizesOfAnIconReadAtOnce)
{
    // Besides plain squares this asks for a size that is not square, a single pixel, and 300,
    // which is more than the 256 pixel picture offers.
    const QSize asked[] = {{16, 16}, {20, 20}, {32, 32}, {33, 33}, {48, 24}, {64, 64}, {100, 100}, {128, 128}, {256, 256}, {300, 300}, {1, 1}};
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
        // New icons for each mode keep pictures made for one mode from answering for the next.
        // Within a mode the same icon answers the whole list, so later sizes are asked of an icon
        // that has already decoded others.
        const QIcon lazy = brambleroute::knightIcon();
        const QIcon eager = EagerKnightIcon();
        for (const QSize& size : asked) {
            SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << " mode " << mode);
            EXPECT_EQ(lazy.actualSize(size, mode), eager.actualSize(size, mode));
            const QImage got = lazy.pixmap(size, mode).toImage();
            // Two null images compare equal, so without this check a failure on both sides would
            // pass.
            ASSERT_FALSE(got.isNull());
            EXPECT_EQ(got, eager.pixmap(size, mode).toImage());
        }
    }
}

TEST(KnightIcon, AskedSmallAfterLargeStillGivesTheSmallFile)
{
    const QIcon lazy = brambleroute::knightIcon();
    // The result is dropped on purpose; the call makes the icon read its large picture first. The
    // small one must then still come from its own file and not be the large one scaled down.
    lazy.pixmap(QSize(256, 256));
    EXPECT_EQ(lazy.pixmap(QSize(16, 16)).toImage(), EagerKnightIcon().pixmap(QSize(16, 16)).toImage());
}

TEST(KnightIcon, PaintsAsAnIconReadAtOnce)
{
    // A square at the origin, a shifted square of another size, and a wide strip in which the
    // centred alignment decides where the knight lands.
    for (const QRect& rect : {QRect(0, 0, 32, 32), QRect(5, 7, 40, 40), QRect(0, 0, 300, 120)}) {
        SCOPED_TRACE(testing::Message() << rect.width() << "x" << rect.height());
        EXPECT_EQ(Painted(brambleroute::knightIcon(), rect, QIcon::Normal), Painted(EagerKnightIcon(), rect, QIcon::Normal));
        EXPECT_EQ(Painted(brambleroute::knightIcon(), rect, QIcon::Disabled), Painted(EagerKnightIcon(), rect, QIcon::Disabled));
    }
}

TEST(KnightIcon, ACopyKeepsWorkingAfterTheOriginalIsGone)
{
    QIcon copy;
    {
        QIcon original = brambleroute::knightIcon();
        original.pixmap(QSize(32, 32));
        copy = original;
        // QIcon shares its data between copies, so detach() is what gives the copy an engine of
        // its own. Only 32x32 was asked for before that; the 64x64 below is first asked of the
        // copy, when the original no longer exists.
        copy.detach();
    }
    EXPECT_EQ(copy.pixmap(QSize(64, 64)).toImage(), EagerKnightIcon().pixmap(QSize(64, 64)).toImage());
}

// The window's own icon holds only what a window manager shows, 16 to 64 px,
// the same pictures as the full icon, read as that one reads them.
TEST(KnightIcon, WindowIconHoldsTheSizesAWindowManagerShows)
{
    const QIcon window = brambleroute::knightWindowIcon();
    const QIcon eager = EagerKnightIcon();
    // The comparison is by order as well as content: 32x32 has to come first.
    EXPECT_EQ(window.availableSizes(), (QList<QSize>{{32, 32}, {16, 16}, {48, 48}, {64, 64}}));
    // 24x24 is not among the four sizes held, so it tests that the choice between neighbours is
    // the same although the larger files are absent here.
    for (const QSize& size : {QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48), QSize(64, 64)}) {
        SCOPED_TRACE(size.width());
        EXPECT_EQ(window.actualSize(size), eager.actualSize(size));
        EXPECT_EQ(window.pixmap(size).toImage(), eager.pixmap(size).toImage());
    }
}

}  // namespace
