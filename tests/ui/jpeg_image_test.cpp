/*
 * Checks DecodeJpeg from two sides: good pictures must give the right pixels, broken ones must
 * raise EJpegError. The good ones are read from the program's resources and compared with a direct
 * libjpeg decode, which must match exactly, and with Qt's reader, which may differ slightly. The
 * broken ones are mostly made by damaging the same backdrop's bytes.
 */
#include "ui/jpeg_image.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <jpeglib.h>

namespace {

// A file that will not open is reported but does not stop the caller, which then gets an empty
// array; a fatal assertion cannot be used in a function that returns a value.
QByteArray BackdropBytes(const char* name = ":/pictures/backdrop.jpg")
{
    QFile file(QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// libjpeg's plain decode of a good picture, row by row into ordinary memory.
QImage LibjpegDecode(const QByteArray& bytes)
{
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    // The error manager must be in place before the decompressor is created. The standard one ends
    // the process on a fatal error, so this helper is for good pictures only.
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    // libjpeg reads straight from this memory without copying it, so bytes must stay alive until
    // the decode is finished.
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // Blue, green, red and a filler byte is how Format_RGB32 lies in little-endian memory. It is
    // set after the header is read, which fills in defaults, and before decompression starts,
    // which fixes the layout.
    info.out_color_space = JCS_EXT_BGRX;
    jpeg_start_decompress(&info);
    QImage image(static_cast<int>(info.output_width), static_cast<int>(info.output_height), QImage::Format_RGB32);
    while (info.output_scanline < info.output_height) {
        // jpeg_read_scanlines moves output_scanline on, so each pass asks for the next row and the
        // loop ends by itself.
        JSAMPROW row = image.scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return image;
}

}

// The pixels come in memory of their own; they are libjpeg's very pixels, and
// they stay right in a copy that outlives the image and in one that is changed.
TEST(DecodeJpeg, GivesLibjpegsOwnPixelsInMemoryThatOutlivesItsCopies)
{
    for (const char* name : {":/pictures/backdrop.jpg", ":/pictures/backdrop@2x.jpg"}) {
        SCOPED_TRACE(name);
        const QImage reference = LibjpegDecode(BackdropBytes(name));
        // These two live outside the inner block so that they are examined after the decoded image
        // is gone.
        QImage kept;
        QImage changed;
        {
            const QImage decoded = DecodeJpeg(BackdropBytes(name));
            ASSERT_EQ(decoded.format(), QImage::Format_RGB32);
            EXPECT_EQ(decoded, reference);
            kept = decoded;
            changed = decoded;
            // Writing detaches this copy, so the pixel must change here and not in the image it
            // was copied from.
            changed.setPixel(0, 0, 0xff123456);
            EXPECT_EQ(decoded, reference);
        }
        EXPECT_EQ(kept, reference);
        EXPECT_EQ(changed.pixel(0, 0), 0xff123456u);
    }
}

TEST(DecodeJpeg, ReadsTheBackdrop)
{
    const QImage image = DecodeJpeg(BackdropBytes());
    EXPECT_EQ(image.size(), QSize(640, 480));
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    // Qt's own reader must agree pixel for pixel within JPEG rounding.
    const QImage reference = QImage::fromData(BackdropBytes(), "JPG").convertToFormat(QImage::Format_RGB32);
    // A null image stays null through the conversion, so this catches a Qt without the JPEG
    // plugin.
    if (reference.isNull())
        GTEST_SKIP() << "Qt has no JPEG reader to compare with";
    for (const QPoint p : {QPoint(0, 0), QPoint(300, 100), QPoint(639, 479), QPoint(290, 100)}) {
        const QColor a = image.pixelColor(p);
        const QColor b = reference.pixelColor(p);
        // The limit is on the three channels' differences together: 2, 2 and 2 pass, 3, 2 and 2 do
        // not.
        EXPECT_LE(std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()), 6);
    }
}

TEST(DecodeJpeg, RefusesBrokenPictures)
{
    const QByteArray good = BackdropBytes();
    const QByteArray cases[] = {
        QByteArray(),
        QByteArray("not a picture at all"),
        good.left(2),  // the start-of-image marker alone
        good.left(good.size() / 2),  // cut mid-scan
        QByteArray(good).replace(0, 2, "\x00\x00"),
    };
    for (const QByteArray& bytes : cases)
        EXPECT_THROW(DecodeJpeg(bytes), EJpegError) << bytes.size() << " bytes";
}

TEST(DecodeJpeg, TheMessageComesFromLibjpeg)
{
    try {
        DecodeJpeg(QByteArray("garbage!"));
        FAIL() << "no error";
    } catch (const EJpegError& error) {
        // Any text that is not empty passes; the wording is not pinned.
        EXPECT_STRNE(error.what(), "");
    }
}
