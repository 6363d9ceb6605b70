// Pictures named in the window layouts must come at the screen's density:
// a plain QPixmap(path) would ignore the "@2x" twin and be scaled up blurred.
#include "picture_control.h"

#include <QApplication>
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
