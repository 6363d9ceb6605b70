// The music panel's buttons at the screen's density (run at 1x, 1.5x and 2x):
// a face whose black outline is the button's outermost pixels, up or pressed,
// and the picture drawn from the twin made for that density.
#include "ui/glyph_button.h"
#include "ui/main_pictures.h"

#include <QApplication>
#include <QPainter>
#include <QtTest>

namespace {

// Device pixels along the outermost rows and columns that are not black, as "x,y".
QStringList NotBlackAtTheEdges(const QImage& image)
{
    QStringList found;
    const int right = image.width() - 1, bottom = image.height() - 1;
    for (int x = 0; x <= right; ++x)
        for (int y : {0, bottom})
            if ((image.pixel(x, y) & 0xffffff) != 0)
                found << QStringLiteral("%1,%2").arg(x).arg(y);
    for (int y = 1; y < bottom; ++y)
        for (int x : {0, right})
            if ((image.pixel(x, y) & 0xffffff) != 0)
                found << QStringLiteral("%1,%2").arg(x).arg(y);
    return found;
}

}  // namespace

class GlyphButtonTest : public QObject {
    Q_OBJECT

private slots:
    void outlineIsTheOutermostPixels_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("down");
        QTest::newRow("note button") << QStringLiteral("note") << QSize(29, 29) << false;
        QTest::newRow("note button held down") << QStringLiteral("note") << QSize(29, 29) << true;
        QTest::newRow("bar button") << QStringLiteral("bar_play") << QSize(29, 30) << false;
        QTest::newRow("bar button held down") << QStringLiteral("bar_stop") << QSize(29, 30) << true;
    }

    void outlineIsTheOutermostPixels()
    {
        QFETCH(QString, picture);
        QFETCH(QSize, size);
        QFETCH(bool, down);
        GlyphButton button;
        button.setPictureName(picture);
        button.resize(size);
        button.setDown(down);
        const QImage grabbed = button.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(grabbed.size(), (QSizeF(size) * qApp->devicePixelRatio()).toSize());
        QCOMPARE(NotBlackAtTheEdges(grabbed), QStringList());
        // Within the outline the face starts at once: the light edge at the top left.
        const int inside = qCeil(qApp->devicePixelRatio());
        QCOMPARE(QColor(grabbed.pixel(inside, grabbed.height() / 2)), down ? QColor(128, 128, 128) : QColor(Qt::white));
    }

    // The picture is the one made for the screen's density, pixel for pixel,
    // not the 1x one scaled up.
    void pictureIsTheTwinForTheDensity()
    {
        const qreal ratio = qApp->devicePixelRatio();
        if (ratio != qFloor(ratio))
            QSKIP("a fractional density scales the 2x twin down");
        GlyphButton button;
        button.setPictureName(QStringLiteral("note"));
        button.resize(29, 29);
        const QImage grabbed = button.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage twin = LoadPicture(QStringLiteral("note"), ratio).toImage();
        QCOMPARE(twin.size(), QSize(25, 25) * int(ratio));
        QImage expected(twin.size(), QImage::Format_RGB32);
        expected.fill(QColor(192, 192, 192));
        {
            QImage unscaled = twin;
            unscaled.setDevicePixelRatio(1);
            QPainter p(&expected);
            p.drawImage(0, 0, unscaled);
        }
        const int at = 2 * int(ratio);  // (29 - 25) / 2, in device pixels
        int differing = 0, inked = 0;
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x) {
                if (qAlpha(twin.pixel(x, y)) == 0)
                    continue;  // the face, or the shadow edge where the picture's box meets it
                ++inked;
                const QRgb a = grabbed.pixel(at + x, at + y), b = expected.pixel(x, y);
                differing += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b)) > 6;
            }
        QVERIFY(inked > 50 * ratio * ratio);
        QCOMPARE(differing, 0);
    }
};

QTEST_MAIN(GlyphButtonTest)
#include "glyph_button_test.moc"
