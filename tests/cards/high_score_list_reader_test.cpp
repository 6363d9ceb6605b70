// What the high-score list tells a screen reader as the player moves
// through it, read with accessibility switched on by the desktop's own
// accessibility bus.

#include <QAccessible>
#include <QTest>

#include <algorithm>
#include <utility>
#include <vector>

#include "tests/cards/high_score_list_fixture.h"

namespace {

// What a screen reader was told of the list: each change and its row.
using Told = std::vector<std::pair<QAccessible::Event, int>>;
Told told;

void RecordWhatTheListTells(QAccessibleEvent* event)
{
    if (qobject_cast<HighScoreList*>(event->object()))
        told.emplace_back(event->type(), event->child());
}

}  // namespace

class HighScoreListReaderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The bridge switches accessibility on once it has joined the bus.
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
        previous_ = QAccessible::installUpdateHandler(RecordWhatTheListTells);
    }
    void cleanupTestCase() { QAccessible::installUpdateHandler(previous_); }

    // Each move of the selection tells a screen reader both rows: the one
    // left and the one reached, which also takes the focus.
    void aMoveTellsTheRowLeftAndTheRowReached()
    {
        ListBesideAField shown;
        QVERIFY(shown.Shown());
        QTest::keyClick(shown.Handle(), Qt::Key_Down);
        const struct {
            Qt::Key key;
            int from, to;
        } moves[] = {{Qt::Key_Down, 1, 2}, {Qt::Key_Up, 2, 1}, {Qt::Key_End, 1, 7}, {Qt::Key_Home, 7, 0}};
        for (const auto& move : moves) {
            told.clear();
            QTest::keyClick(shown.Handle(), move.key);
            const QByteArray where = QByteArray::number(move.from) + " to " + QByteArray::number(move.to);
            const auto has = [](QAccessible::Event change, int row) {
                return std::find(told.begin(), told.end(), std::pair{change, row}) != told.end();
            };
            QVERIFY2(has(QAccessible::SelectionRemove, move.from), where);
            QVERIFY2(has(QAccessible::SelectionAdd, move.to), where);
            QVERIFY2(has(QAccessible::Focus, move.to), where);
            QVERIFY2(!has(QAccessible::SelectionAdd, move.from) && !has(QAccessible::SelectionRemove, move.to), where);
        }
        // With the field holding the focus, the list's own moves take no focus.
        QTest::keyClick(shown.Handle(), Qt::Key_Tab);
        told.clear();
        shown.list.setCurrentItem(shown.list.topLevelItem(3));
        QVERIFY(std::find(told.begin(), told.end(), std::pair{QAccessible::Focus, 3}) == told.end());
    }

private:
    QAccessible::UpdateHandler previous_ = nullptr;
};

QTEST_MAIN(HighScoreListReaderTest)
#include "high_score_list_reader_test.moc"
