/*
 * Checks the pictures compiled into the program against the catalogue that describes them, and
 * provides the main() that runs the tests. Catalogue entries become resource paths through one
 * helper, and the pictures are then loaded by QImage and compared by size or by pixel. The
 * backdrop is instead read as raw bytes and examined with libjpeg, because a decoded QImage no
 * longer tells how the JPEG was coded. main() has to create the Qt application and load the fonts
 * before the tests run.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <jpeglib.h>

#include "assets/pictures/card_art.h"
#include "assets/pictures/catalogue.h"
#include "assets/pictures/main_art.h"
#include "assets/pictures/paint_kit.h"
#include "assets/pictures/pictures.h"

namespace {

QString resourcePath(const art::PictureEntry& entry, int scale)
{
    return QStringLiteral(":/pictures/") + art::fileName(entry, scale);
}

struct JpegHeader {
    int width = 0, height = 0, components = 0, precision = 0;
    // Starts at the unwanted value, like ok, so a header that was never read cannot pass for a
    // baseline one.
    bool progressive = true;
    bool ok = false;
};

// Reads the header without decoding any pixels. On a result other than JPEG_HEADER_OK the defaults
// come back, with ok false.
JpegHeader readJpegHeader(const QByteArray& bytes)
{
    JpegHeader h;
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    // The error handler must be in place before jpeg_create_decompress(), which may already report
    // through it.
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    // libjpeg reads straight from this memory and makes no copy, so bytes must stay alive until
    // the decompressor is destroyed.
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK) {
        h = {static_cast<int>(info.image_width), static_cast<int>(info.image_height), info.num_components,
             info.data_precision, static_cast<bool>(info.progressive_mode), true};
    }
    jpeg_destroy_decompress(&info);
    return h;
}

// Every picture the generator knows is compiled in, at its size, and at twice it for @2x.
TEST(Resources, EveryPngLoadsAtItsSizeAndTwice)
{
    int checked = 0;
    for (const art::PictureEntry& entry : art::catalogue()) {
        if (entry.kind != art::FileKind::Png)
            continue;
        SCOPED_TRACE(entry.name.toStdString());
        const QImage one(resourcePath(entry, 1));
        ASSERT_FALSE(one.isNull());
        EXPECT_EQ(one.size(), entry.size);
        if (entry.hiDpi) {
            const QImage two(resourcePath(entry, 2));
            ASSERT_FALSE(two.isNull());
            EXPECT_EQ(two.size(), entry.size * 2);
        } else {
            // An entry without a HiDPI version must not have a stray @2x file either.
            EXPECT_FALSE(QFile::exists(resourcePath(entry, 2)));
        }
        ++checked;
    }
    // Keeps an empty or shrunken catalogue from passing because there was little to check.
    EXPECT_GE(checked, 30);
}

// An upscaled 1x picture would be blurry or blocky on HiDPI screens; the 2x ones are drawn anew.
TEST(Resources, HiDpiPicturesAreDrawnNotEnlarged)
{
    for (const char* name : {"new", "square_knight", "card_rules", "ok", "note", "bar_play", "bar_stop_off"}) {
        const art::PictureEntry& entry = art::pictureByName(name);
        const QImage one = QImage(resourcePath(entry, 1)).convertToFormat(QImage::Format_ARGB32);
        const QImage two = QImage(resourcePath(entry, 2)).convertToFormat(QImage::Format_ARGB32);
        // The fast transformation repeats each pixel as a 2x2 block and the smooth one
        // interpolates. A 2x picture equal to either was enlarged from the 1x one.
        const QImage blocky = one.scaled(one.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        const QImage smooth = one.scaled(one.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_FALSE(two == blocky) << name;
        EXPECT_FALSE(two == smooth) << name;
    }
}

TEST(Resources, BackdropIsBaselineRgbJpegAtBothScales)
{
    for (int scale : {1, 2}) {
        QFile f(resourcePath(art::pictureByName("backdrop"), scale));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << scale;
        const JpegHeader h = readJpegHeader(f.readAll());
        ASSERT_TRUE(h.ok);
        // 640x480 at scale 1 and 1280x960 at scale 2.
        EXPECT_EQ(h.width, 640 * scale);
        EXPECT_EQ(h.height, 480 * scale);
        EXPECT_EQ(h.components, 3);
        EXPECT_EQ(h.precision, 8);
        EXPECT_FALSE(h.progressive);
    }
}

TEST(Resources, KnightIconHasEveryDesktopSize)
{
    const QIcon icon = brambleroute::knightIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (int side : {16, 32, 48, 64, 128, 256})
        EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;
    const QImage big(QStringLiteral(":/pictures/knight_icon_256.png"));
    EXPECT_EQ(qAlpha(big.pixel(0, 0)), 0) << "the surround must be transparent";
    EXPECT_EQ(qAlpha(big.pixel(128, 128)), 255) << "the piece fills the middle";
}

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Must come before the QGuiApplication, which chooses its platform plugin on construction. A
    // value already set in the environment wins, so the tests can also run on a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's font handling needs a QGuiApplication, so this precedes loadFonts().
    QGuiApplication app(argc, argv);
    art::loadFonts();
    return RUN_ALL_TESTS();
}
