#pragma once

#include <QAccessible>
#include <QTreeWidget>

// The high-score window's list: a tree widget in looks and keys, which a
// screen reader reads as a list whose items are the rows, each named by its
// columns' texts ("Ada 4"). Qt reads a tree widget as a tree of cells.
class HighScoreList : public QTreeWidget {
    Q_OBJECT
public:
    explicit HighScoreList(QWidget* parent = nullptr);

    // The row's spoken text when it has one (Qt::AccessibleTextRole of its
    // first column), else its texts, column by column, one space between;
    // empty past the last row.
    QString RowText(int row) const;
    // Keeps the rows, their selection included, that many pixels inside the
    // list's left and right edges; the window's backdrop shows there.
    void SetSideMargins(int left, int right);

protected:
    // Qt's tree view tells a screen reader which row took the focus or the
    // selection by a cell's number in a table with a header row; these tell
    // it by the row's place in the list.
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    // A screen reader may keep the names it has read until it hears of a change.
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    // Qt's tree view sets the viewport's margins here, for its header.
    void updateGeometries() override;

private:
    void TellScreenReader(int row, QAccessible::Event change);

    int leftMargin_ = 0;
    int rightMargin_ = 0;
};
