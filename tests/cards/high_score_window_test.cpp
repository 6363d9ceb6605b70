/*
 * Drives a real TForm4 and checks its layout, how it fills its list from a HighScores table, how
 * the list is drawn and which input closes it. Each test builds its own window, so no selection or
 * table carries over. Tests that need the window showing go through ClosedByAct, which takes a
 * step to run on it and reports whether the window closed. Pictures are grabbed inside that step
 * and examined afterwards.
 */
#include <QFontInfo>
#include <QHeaderView>
#include <QTest>
#include <QTreeWidget>

#include "assets/pictures/places.h"
#include "scores/high_scores.h"
#include "tests/cards/modal.h"
#include "ui/picture_control.h"
#include "ui/screen_reader_keys.h"
#include "ui/unit4.h"

#include <QScopeGuard>

namespace {

QStringList Column(const QTreeWidget* list, int column)
{
    QStringList texts;
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        texts << list->topLevelItem(row)->text(column);
    return texts;
}

}  // namespace

class HighScoreWindowTest : public QObject {
    Q_OBJECT

private slots:
    void layout()
    {
        TForm4 window;
        QCOMPARE(window.size(), QSize(316, 249));
        QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(!(window.windowFlags() & Qt::WindowStaysOnTopHint));
        QCOMPARE(window.OK()->geometry(), art::kFameOkPlace);
        QCOMPARE(PictureSize(&window, "OK"), QSize(65, 29));
        // The backdrop is one pixel larger than the window in both directions.
        QCOMPARE(PictureSize(&window, "BACK"), QSize(317, 250));
        QTreeWidget* list = window.ListView1();
        QCOMPARE(list->geometry(), QRect(27, 76, 261, 112));
        QVERIFY(list->isHeaderHidden());
        QCOMPARE(list->columnCount(), 2);
        // The columns take 180 + 80 = 260 of the list's 261 pixels.
        QCOMPARE(list->columnWidth(0), 180);
        QCOMPARE(list->columnWidth(1), 80);
        QCOMPARE(list->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
        // Sorting would move rows away from their place in the table.
        QVERIFY(!list->isSortingEnabled());
    }

    void emptyTableListsEightProductNames()
    {
        TForm4 window;
        const HighScores table;
        window.SetTable(&table);
        ClosedByAct(window, [](QWindow*) {});
        QCOMPARE(Column(window.ListView1(), 0), QStringList(8, "Brambleroute"));
        QCOMPARE(Column(window.ListView1(), 1), QStringList(8, "0"));
    }

    // Each showing reads the table afresh and drops the earlier selection.
    void rebuiltAtEveryShowing()
    {
        TForm4 window;
        HighScores table;
        table.Names[0] = "Ann";
        table.Scores[0] = 30;
        window.SetTable(&table);
        ClosedByAct(window, [&](QWindow*) { window.ListView1()->setCurrentItem(window.ListView1()->topLevelItem(3)); });
        // The selection has to outlast the first showing, or the last check of this test would
        // pass without a rebuild.
        QVERIFY(!window.ListView1()->selectedItems().isEmpty());

        // The table is changed without another SetTable call, so the window must read it through
        // the pointer it was given and not from a copy made then. The empty name with a score of
        // 12 must list the product name beside that 12.
        table.Names[1] = "";
        table.Scores[1] = 12;
        table.Names[2] = "Bob";
        table.Scores[2] = 7;
        ClosedByAct(window, [](QWindow*) {});
        QTreeWidget* list = window.ListView1();
        QCOMPARE(list->topLevelItemCount(), 8);
        QCOMPARE(Column(list, 0).mid(0, 4), (QStringList{"Ann", "Brambleroute", "Bob", "Brambleroute"}));
        QCOMPARE(Column(list, 1).mid(0, 4), (QStringList{"30", "12", "7", "0"}));
        QVERIFY(list->selectedItems().isEmpty());
    }

    void selectionStaysVisibleWithoutFocus()
    {
        TForm4 window;
        ClosedByAct(window, [](QWindow*) {});
        const QPalette palette = window.ListView1()->palette();
        // Qt keeps separate colours for active and inactive windows. They must match here, and
        // differ from the list's black background, or the selected row would fade or vanish when
        // the window loses activation.
        QCOMPARE(palette.color(QPalette::Inactive, QPalette::Highlight),
                 palette.color(QPalette::Active, QPalette::Highlight));
        QVERIFY(palette.color(QPalette::Inactive, QPalette::Highlight) != QColor(Qt::black));
    }

    // Yellow on black in bold 11-pixel type; the selected row white on navy
    // as drawn, with the focus elsewhere.
    void listLook()
    {
        TForm4 window;
        QTreeWidget* list = window.ListView1();
        // QFontInfo reports the font actually found, not the one asked for, so this fails where
        // DejaVu Sans is not installed.
        const QFontInfo font(list->font());
        QCOMPARE(font.family(), QString("DejaVu Sans"));
        QCOMPARE(font.pixelSize(), 11);
        QVERIFY(font.bold());
        QCOMPARE(list->palette().color(QPalette::Base), QColor(Qt::black));
        QCOMPARE(list->palette().color(QPalette::Text), QColor(Qt::yellow));
        QCOMPARE(list->palette().color(QPalette::HighlightedText), QColor(Qt::white));

        QImage drawn;
        ClosedByAct(window, [&](QWindow*) {
            list->setCurrentItem(list->topLevelItem(2));
            // Without the focus, the row is drawn in the plain selection colour, which can then be
            // compared exactly.
            list->clearFocus();
            drawn = list->viewport()->grab().toImage();
        });
        // Right of the name, left of the score, in the middle of the row.
        auto between = [&](int row) {
            const QRect rect = list->visualItemRect(list->topLevelItem(row));
            // The item's rectangle is in viewport coordinates, matching the grabbed picture. With
            // its left at 0, x is 180 - 4 = 176, still inside the name column.
            const QPoint at(rect.left() + list->columnWidth(0) - 4, rect.center().y());
            // The picture is in device pixels: at a ratio of 2, x 176 is read at 352.
            return drawn.pixelColor(at * drawn.devicePixelRatio());
        };
        QCOMPARE(between(2), QColor(0, 0, 128));
        QCOMPARE(between(5), QColor(Qt::black));
    }

    // The list is set into the panel's black inside (28 to 285): its rows, a
    // selected one too, leave the bevel beside it as the backdrop draws it.
    void panelBevelShowsBesideTheList()
    {
        TForm4 window;
        QTreeWidget* list = window.ListView1();
        QImage drawn;
        ClosedByAct(window, [&](QWindow*) {
            list->setCurrentItem(list->topLevelItem(0));
            // Both pictures get the same format, so that their raw pixel values can be compared
            // directly.
            drawn = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        });
        const auto* back = window.findChild<PictureControl*>(QStringLiteral("BACK"));
        const QImage backdrop = back->picture().toImage().convertToFormat(QImage::Format_RGB32);
        const qreal ratio = drawn.devicePixelRatio();
        // One point is used to read both pictures, which only works if their scales agree.
        QCOMPARE(backdrop.devicePixelRatio(), ratio);
        QStringList differing;
        const QRect rows = list->geometry();
        // The list covers x 27 to 287, so 27, 286 and 287 lie under it and still have to show the
        // bevel. The other columns lie just outside it.
        for (int x : {24, 25, 26, 27, 286, 287, 288, 289})
            for (int y = rows.top(); y <= rows.bottom(); ++y)
                for (int d = 0; d < int(ratio); ++d) {
                    // Steps diagonally through the device pixels of one logical pixel: at a ratio
                    // of 2, x 27 is read at 54 and 55.
                    const QPoint at(int(x * ratio) + d, int(y * ratio) + d);
                    if (drawn.pixel(at) != backdrop.pixel(at))
                        differing << QStringLiteral("%1,%2").arg(x).arg(y);
                }
        // One logical point can be noted once for each device pixel read. Comparing a short slice
        // with an empty list makes a failure print the first few points.
        differing.removeDuplicates();
        QCOMPARE(differing.mid(0, 6), QStringList());
        // The selection still spans the inside, next to its edges (the focus frame on them).
        const QPoint selected(30, list->visualItemRect(list->topLevelItem(0)).center().y() + rows.top());
        // The style shades the selection a little towards its edges.
        const auto navy = [](const QColor& c) { return c.red() < 16 && c.green() < 16 && qAbs(c.blue() - 128) < 16; };
        // The row's position is relative to the viewport, so the list's top was added to reach
        // window coordinates. The samples at x 30 and 283 are two pixels inside the panel's edges,
        // and blue may range from 113 to 143.
        QVERIFY(navy(drawn.pixelColor(selected * ratio)));
        QVERIFY(navy(drawn.pixelColor(QPoint(283, selected.y()) * ratio)));
    }

    // The button that is pressed makes no difference, and neither does letting go outside OK: each
    // row must close the window.
    void okCloses_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("releaseOutside");
        QTest::newRow("left") << Qt::LeftButton << false;
        QTest::newRow("left, released outside") << Qt::LeftButton << true;
        QTest::newRow("right") << Qt::RightButton << false;
        QTest::newRow("middle, released outside") << Qt::MiddleButton << true;
    }

    void okCloses()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, releaseOutside);
        TForm4 window;
        bool pressedLook = false;
        QVERIFY(ClosedByAct(window, [&](QWindow* w) {
            QTest::mousePress(w, button, {}, CenterOf(window.OK()));
            // Read between press and release, since OK hides its picture only while it is held
            // down and shows it again afterwards.
            pressedLook = !window.OK()->pictureShown();
            QTest::mouseRelease(w, button, {}, releaseOutside ? kOutside : CenterOf(window.OK()));
        }));
        QVERIFY(pressedLook);
        QVERIFY(window.OK()->pictureShown());
    }

    void keysDoNotClose_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("Escape") << Qt::Key_Escape;
        QTest::newRow("Return") << Qt::Key_Return;
        QTest::newRow("Enter") << Qt::Key_Enter;
        QTest::newRow("Down") << Qt::Key_Down;
    }

    void keysDoNotClose()
    {
        QFETCH(Qt::Key, key);
        TForm4 window;
        // No reader check is installed here, so this is the ordinary case, in which even Escape
        // leaves the window open.
        QVERIFY(!ClosedByAct(window, [&](QWindow* w) { QTest::keyClick(w, key); }));
    }

    // With a screen reader, whose user cannot reach OK by a key, Escape and Enter close it.
    void readerKeys_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Escape") << Qt::Key_Escape << true;
        QTest::newRow("Return") << Qt::Key_Return << true;
        QTest::newRow("Enter") << Qt::Key_Enter << true;
        QTest::newRow("Down") << Qt::Key_Down << false;
        QTest::newRow("Space") << Qt::Key_Space << false;
    }

    void readerKeys()
    {
        QFETCH(Qt::Key, key);
        QFETCH(bool, closes);
        SetReaderActiveCheck([] { return true; });
        // The check is shared beyond this window, so it must be reset even when a failing
        // comparison returns early; otherwise later tests would still see a screen reader.
        const auto restore = qScopeGuard([] { SetReaderActiveCheck(nullptr); });
        TForm4 window;
        // Down and Space must leave the window open even with a reader, so the expected result
        // comes from the data row.
        QCOMPARE(ClosedByAct(window, [&](QWindow* w) { QTest::keyClick(w, key); }), closes);
    }
};

QTEST_MAIN(HighScoreWindowTest)
#include "high_score_window_test.moc"
