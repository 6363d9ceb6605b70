/*
 * Checks that DecodeJpeg turns the backdrop resource into nearly the same picture Qt's own reader
 * gives, and that damaged or foreign bytes raise EJpegError with a message.
 */
#include "jpeg_image.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace {

QByteArray BackdropBytes()
{
    QFile file(QStringLiteral(":/pictures/backdrop.jpg"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

}

TEST(DecodeJpeg, ReadsTheBackdrop)
{
    const QImage image = DecodeJpeg(BackdropBytes());
    EXPECT_EQ(image.size(), QSize(640, 480));
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    // Qt's own reader must agree pixel for pixel within JPEG rounding.
    const QImage reference = QImage::fromData(BackdropBytes(), "JPG").convertToFormat(QImage::Format_RGB32);
    // Qt reads JPEG through a plug-in, so a missing one gives a null image; the size and format
    // checks above have already counted by then.
    if (reference.isNull())
        GTEST_SKIP() << "Qt has no JPEG reader to compare with";
    for (const QPoint p : {QPoint(0, 0), QPoint(300, 100), QPoint(639, 479), QPoint(290, 100)}) {
        const QColor a = image.pixelColor(p);
        const QColor b = reference.pixelColor(p);
        // The three channel differences are added, so 2 in each of red, green and blue just
        // passes, while 3, 2 and 2 fail.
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
        // Only a non-empty text is asked for, as the wording is the library's.
        EXPECT_STRNE(error.what(), "");
    }
}
