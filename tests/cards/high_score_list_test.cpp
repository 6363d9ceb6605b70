// The high-score list draws and takes keys as the tree widget it is: what it
// changes is only what a screen reader is told.

#include <QHeaderView>
#include <QScreen>
#include <QTest>
#include <QTreeWidget>

#include "ui/high_score_list.h"
#include "ui/look.h"

namespace {

// Set up as the high-score window sets up its list.
void SetUpAsTheWindowDoes(QTreeWidget& list, bool allColumnsShowFocus)
{
    list.setColumnCount(2);
    list.setHeaderHidden(true);
    list.setRootIsDecorated(false);
    list.setItemsExpandable(false);
    list.setUniformRowHeights(true);
    list.setFrameShape(QFrame::NoFrame);
    list.setSelectionMode(QAbstractItemView::SingleSelection);
    list.setSelectionBehavior(QAbstractItemView::SelectRows);
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list.header()->setStretchLastSection(false);
    list.setAllColumnsShowFocus(allColumnsShowFocus);
    SetColours(&list, {
                          {QPalette::Base, Qt::black},
                          {QPalette::Window, Qt::black},
                          {QPalette::Text, Qt::yellow},
                          {QPalette::Highlight, QColor(0, 0, 128)},
                          {QPalette::HighlightedText, Qt::white},
                      });
    list.setFont(BoldPixelFont(QStringLiteral("DejaVu Sans"), 11));
    list.setColumnWidth(0, 180);
    list.setColumnWidth(1, 80);
    list.setFixedSize(261, 112);
    for (const char* name : {"Ada", "Bo", "Cy", "Di", "Ed", "Flo", "Gus", "Hal"})
        new QTreeWidgetItem(&list, QStringList{QString::fromLatin1(name), QString::number(qstrlen(name))});
}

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
};

QTEST_MAIN(HighScoreListTest)
#include "high_score_list_test.moc"
