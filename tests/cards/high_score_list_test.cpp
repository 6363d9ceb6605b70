// The high-score list draws and takes keys as the tree widget it is: what it
// changes is only what a screen reader is told.

#include <QAccessible>
#include <QScreen>
#include <QTest>
#include <QTreeWidget>

#include "tests/cards/high_score_list_fixture.h"

namespace {

// The list on screen after it took the focus and the arrow keys went down
// twice and up once: its pixels as the window system holds them, repainted
// only where the list asked to be.
QImage DrawnAfterKeys(QTreeWidget& list)
{
    list.show();
    if (!QTest::qWaitForWindowExposed(&list))
        return {};
    list.activateWindow();
    if (!QTest::qWaitForWindowActive(&list))
        return {};
    list.setFocus(Qt::OtherFocusReason);
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up})
        QTest::keyClick(&list, key);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return list.screen()->grabWindow(list.winId()).toImage();
}

}  // namespace

class HighScoreListTest : public QObject {
    Q_OBJECT

private slots:
    void drawsAsATreeWidget_data()
    {
        QTest::addColumn<bool>("allColumnsShowFocus");
        QTest::newRow("as the window has it") << false;
        QTest::newRow("every column showing the focus") << true;
    }

    void drawsAsATreeWidget()
    {
        QFETCH(bool, allColumnsShowFocus);
        QTreeWidget tree;
        SetUpAsTheWindowDoes(tree, allColumnsShowFocus);
        const QImage expected = DrawnAfterKeys(tree);
        tree.hide();
        HighScoreList list;
        SetUpAsTheWindowDoes(list, allColumnsShowFocus);
        const QImage drawn = DrawnAfterKeys(list);

        QVERIFY(!expected.isNull());
        QCOMPARE(list.currentItem(), list.topLevelItem(1));
        QCOMPARE(list.selectedItems(), QList<QTreeWidgetItem*>{list.topLevelItem(1)});
        // The second row's highlight (navy, a shade lighter with the focus on
        // it) is on screen, so the keys' repaints are in both pictures.
        const QRect second = list.visualItemRect(list.topLevelItem(1));
        const QColor between = drawn.pixelColor(QPoint(second.left() + 176, second.center().y()) * drawn.devicePixelRatio());
        QVERIFY2(between.red() == 0 && between.green() == 0 && between.blue() >= 120, qPrintable(between.name()));
        QCOMPARE(drawn, expected);
    }

    // A row reads as focused only while the list holds the focus; with
    // another control holding it, the list has no focused row, though its
    // current row stays selected.
    void readsAFocusedRowOnlyWhileItHasTheFocus()
    {
        ListBesideAField shown;
        QVERIFY(shown.Shown());
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&shown.list);
        const struct {
            const char* what;
            Qt::Key key;
            bool listFocused;
        } steps[] = {
            {"Down in the list", Qt::Key_Down, true},
            {"Tab to the field", Qt::Key_Tab, false},
            {"Down in the field", Qt::Key_Down, false},
            {"Shift+Tab back to the list", Qt::Key_Backtab, true},
        };
        for (const auto& step : steps) {
            QTest::keyClick(shown.Handle(), step.key, step.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            QVERIFY2(shown.list.hasFocus() == step.listFocused, step.what);
            QVERIFY2(shown.field.hasFocus() != step.listFocused, step.what);
            const int current = shown.list.indexOfTopLevelItem(shown.list.currentItem());
            QVERIFY2(current == 1, step.what);
            QVERIFY2(list->state().focused == step.listFocused, step.what);
            QVERIFY2(list->focusChild() == (step.listFocused ? list->child(current) : nullptr), step.what);
            for (int row = 0; row < list->childCount(); ++row) {
                const QByteArray where = QByteArray(step.what) + ", row " + QByteArray::number(row);
                QVERIFY2(list->child(row)->state().focused == (step.listFocused && row == current), where);
                QVERIFY2(list->child(row)->state().selected == (row == current), where);
            }
        }
    }
};

QTEST_MAIN(HighScoreListTest)
#include "high_score_list_test.moc"
