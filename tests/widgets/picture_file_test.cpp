// Pictures named in the window layouts must come at the screen's density:
// a plain QPixmap(path) would ignore the "@2x" twin and be scaled up blurred.
#include "ui/picture_control.h"

#include <QApplication>
#include <QDirIterator>
#include <QtTest>

class PictureFileTest : public QObject {
    Q_OBJECT

private slots:
    void takesTheTwinThatFitsTheScreen()
    {
        const qreal ratio = qApp->devicePixelRatio();
        PictureControl control;
        control.setPictureFile(QStringLiteral(":/pictures/ok.png"));
        QCOMPARE(control.size(), QSize(65, 29));
        QCOMPARE(control.picture().devicePixelRatio(), ratio > 1 ? 2.0 : 1.0);
        QCOMPARE(control.picture().size(), ratio > 1 ? QSize(130, 58) : QSize(65, 29));
        QCOMPARE(control.pictureFile(), QStringLiteral(":/pictures/ok.png"));
    }

    // Only the size is known until the picture is painted or copied; what is
    // read then is what reading it at once gives.
    void readsThePixelsOnlyWhenFirstNeeded()
    {
        const qreal ratio = qApp->devicePixelRatio();
        const QString file = QStringLiteral(":/pictures/yes.png");
        const QPixmap atOnce = LoadPixmapForRatio(file, ratio);
        QWidget window;
        auto* painted = new PictureControl(&window);
        auto* copied = new PictureControl(&window);
        auto* hidden = new PictureControl(&window);
        for (PictureControl* control : {painted, copied, hidden}) {
            control->setPictureFile(file);
            QVERIFY(control->pictureWaiting());
            QCOMPARE(control->size(), atOnce.deviceIndependentSize().toSize());
        }
        copied->hide();
        hidden->hide();
        window.grab();
        QVERIFY(!painted->pictureWaiting());
        QVERIFY(copied->pictureWaiting());
        QVERIFY(hidden->pictureWaiting());
        const QPixmap copy = copied->picture();
        QVERIFY(!copied->pictureWaiting());
        QVERIFY(hidden->pictureWaiting());
        for (const QPixmap& read : {painted->picture(), copy}) {
            QCOMPARE(read.devicePixelRatio(), atOnce.devicePixelRatio());
            QCOMPARE(read.toImage(), atOnce.toImage());
        }
        // A picture set directly replaces one still waiting.
        hidden->setPicture(atOnce.copy(0, 0, 4, 4));
        QVERIFY(!hidden->pictureWaiting());
        QCOMPARE(hidden->picture().size(), QSize(4, 4));
    }

    // Read by the format named, the pictures are the very pixels Qt's
    // guessing reader (QPixmap(path)) gives, at both densities.
    void readsByFormatWhatQtsGuessingReaderReads_data()
    {
        QTest::addColumn<QString>("file");
        QDirIterator pictures(QStringLiteral(":/pictures"), {QStringLiteral("*.png")});
        int count = 0;
        while (pictures.hasNext()) {
            const QString file = pictures.next();
            QTest::newRow(qPrintable(file)) << file;
            ++count;
        }
        QVERIFY(count > 40);
    }
    void readsByFormatWhatQtsGuessingReaderReads()
    {
        QFETCH(QString, file);
        const QImage byFormat = ReadPixmap(file).toImage();
        const QImage guessed = QPixmap(file).toImage();
        QVERIFY(!byFormat.isNull());
        QCOMPARE(byFormat.format(), guessed.format());
        QCOMPARE(byFormat, guessed);
    }

    void fallsBackToThePlainPictureWithoutATwin()
    {
        const QPixmap icon = LoadPixmapForRatio(QStringLiteral(":/pictures/knight_icon.png"), 2.0);
        QCOMPARE(icon.size(), QSize(32, 32));
        QCOMPARE(icon.devicePixelRatio(), 1.0);
    }

    void missingFileGivesNoPicture()
    {
        QVERIFY(LoadPixmapForRatio(QStringLiteral(":/pictures/none.png"), 2.0).isNull());
    }
};

QTEST_MAIN(PictureFileTest)
#include "picture_file_test.moc"
