// The unpacked copies of the start-up pictures, and the reading of that form.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <QPixmap>

#include <cstring>

#include "pictures.h"
#include "raw_picture.h"

namespace {

// A tiny picture with a different colour at each position, so swapped axes or shifted rows would
// show. Alpha runs from 60 to 180 across the row, except for RGB32, which has none. The pixel at
// (4, 2) starts as red 160, green 140, blue 200, alpha 180.
QImage Sample(QImage::Format format)
{
    QImage image(5, 3, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(40 * x, 70 * y, 200, format == QImage::Format_RGB32 ? 255 : 60 + 30 * x));
    return image.convertToFormat(format);
}

TEST(RawPictures, EveryStartUpPictureHoldsThePixelsOfItsPng)
{
    for (const char* name : {"new", "music_out", "music_in", "fame", "rules", "about", "quit", "square_empty",
             "square_visited", "square_knight", "square_spare", "music_field"}) {
        for (const char* size : {"", "@2x"}) {
            const QString stem = QLatin1String(name) + QLatin1String(size);
            SCOPED_TRACE(stem.toStdString());
            const QImage raw = brambleroute::rawPicture(stem);
            ASSERT_FALSE(raw.isNull());
            // Both sides go through QPixmap, which converts to the layout the platform draws with.
            // The comparison is thus between what would reach the screen, including the format.
            const QImage fromPng = QPixmap(QStringLiteral(":/pictures/") + stem + QStringLiteral(".png")).toImage();
            const QImage fromRaw = QPixmap::fromImage(raw).toImage();
            EXPECT_EQ(fromRaw.format(), fromPng.format());
            EXPECT_EQ(fromRaw, fromPng);
        }
    }
    EXPECT_TRUE(brambleroute::rawPicture(QStringLiteral("card_rules")).isNull()) << "only start-up pictures";
}

TEST(RawPictures, ReadBackAsWrittenAlsoFromAnOddAddress)
{
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        const QImage image = Sample(format);
        const QByteArray bytes = brambleroute::writeRawPicture(image);
        EXPECT_EQ(brambleroute::readRawPicture(bytes), image);
        // One byte in front moves the picture off its alignment, and the view then skips that byte
        // again. The reader gets the same content at a shifted address.
        const QByteArray shifted = QByteArray(1, '\0') + bytes;
        const QImage fromOdd = brambleroute::readRawPicture(QByteArrayView(shifted).sliced(1));
        EXPECT_EQ(fromOdd, image);
        // QImage reads these formats as 32-bit pixels, so the result must be aligned to 4 bytes
        // even when the input was not.
        EXPECT_EQ(reinterpret_cast<quintptr>(fromOdd.constBits()) % 4, 0u);
    }
}

TEST(RawPictures, OnlyTheTwoPixmapLayoutsAreWritten)
{
    EXPECT_TRUE(brambleroute::writeRawPicture(QImage()).isEmpty());
    EXPECT_TRUE(brambleroute::writeRawPicture(Sample(QImage::Format_RGB32).convertToFormat(QImage::Format_RGB888)).isEmpty());
    // ARGB32 with straight alpha is refused too; the caller has to convert to the premultiplied
    // form first.
    EXPECT_TRUE(brambleroute::writeRawPicture(Sample(QImage::Format_ARGB32)).isEmpty());
}

// Header: magic (4), byte order (4), width (4), height (4), format (4).
QByteArray WithField(QByteArray bytes, int offset, quint32 value)
{
    // Writes the value in the machine's own byte order. The array was passed by value and data()
    // detaches it, so the caller's copy stays unchanged.
    std::memcpy(bytes.data() + offset, &value, sizeof value);
    return bytes;
}

TEST(RawPictures, AnythingButOneWholePictureReadsAsNull)
{
    // Proves that the starting picture is readable, so a refusal below comes from the change made
    // to it.
    const QByteArray good = brambleroute::writeRawPicture(Sample(QImage::Format_RGB32));
    ASSERT_FALSE(brambleroute::readRawPicture(good).isNull());
    // The header cases alter one field each and keep the length. The width 0x7fffffff would need
    // more bytes per row than 32 bits can count, so it must be refused without trusting that
    // product. The last case has the right length but no valid header.
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"nothing", QByteArray()},
        {"half a header", good.left(10)},
        {"header only", good.left(20)},
        {"one byte short", good.chopped(1)},
        {"one byte over", good + 'x'},
        {"other magic", QByteArray("PNG!") + good.mid(4)},
        {"other byte order", WithField(good, 4, 0x04030201)},
        {"no width", WithField(good, 8, 0)},
        {"no height", WithField(good, 12, 0)},
        {"absurd width", WithField(good, 8, 0x7fffffff)},
        {"other format", WithField(good, 16, QImage::Format_RGB888)},
        {"garbage", QByteArray(good.size(), 'G')},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(brambleroute::readRawPicture(c.bytes).isNull()) << c.what;
}

}  // namespace
