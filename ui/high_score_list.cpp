#include "ui/high_score_list.h"

#include <QAccessibleWidget>
#include <QPointer>

#include <vector>

namespace {

// One row of the list as a list item. It lives as long as the list's own
// interface, which owns it, and reads the row afresh at every question.
class RowAccessible : public QAccessibleInterface {
public:
    RowAccessible(HighScoreList* list, int row) : list_(list), row_(row) { }

    bool isValid() const override { return item() != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return list_ ? list_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(list_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setText(QAccessible::Text, const QString&) override { }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && list_ ? list_->RowText(row_) : QString();
    }

    QRect rect() const override
    {
        const QTreeWidgetItem* row = item();
        if (!row || !list_->isVisible())
            return {};
        const QRect inViewport = list_->visualItemRect(row);
        return {list_->viewport()->mapToGlobal(inViewport.topLeft()), inViewport.size()};
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        const QTreeWidgetItem* row = item();
        if (!row) {
            state.invalid = true;
            return state;
        }
        state.selectable = true;
        state.selected = row->isSelected();
        state.focusable = true;
        state.focused = list_->hasFocus() && list_->currentItem() == row;
        state.disabled = !list_->isEnabled();
        if (!list_->isVisible() || !list_->viewport()->rect().intersects(list_->visualItemRect(row)))
            state.invisible = true;
        return state;
    }

private:
    QTreeWidgetItem* item() const { return list_ ? list_->topLevelItem(row_) : nullptr; }

    QPointer<HighScoreList> list_;
    int row_;
};

// The list, with the rows as its children in place of the view's scroll bars
// and viewport.
class ListAccessible : public QAccessibleWidget {
public:
    explicit ListAccessible(HighScoreList* list) : QAccessibleWidget(list, QAccessible::List) { }

    ~ListAccessible() override
    {
        for (const QAccessible::Id id : rows_)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return list()->topLevelItemCount(); }

    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        while (static_cast<int>(rows_.size()) <= index)
            rows_.push_back(QAccessible::registerAccessibleInterface(new RowAccessible(list(), static_cast<int>(rows_.size()))));
        return QAccessible::accessibleInterface(rows_[index]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (std::size_t row = 0; row < rows_.size(); ++row)
            if (QAccessible::accessibleInterface(rows_[row]) == child)
                return static_cast<int>(row) < childCount() ? static_cast<int>(row) : -1;
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint inViewport = list()->viewport()->mapFromGlobal(QPoint(x, y));
        QTreeWidgetItem* row = list()->itemAt(inViewport);
        return row ? child(list()->indexOfTopLevelItem(row)) : nullptr;
    }

    QAccessibleInterface* focusChild() const override
    {
        if (!list()->hasFocus())
            return nullptr;
        return child(list()->indexOfTopLevelItem(list()->currentItem()));
    }

private:
    HighScoreList* list() const { return static_cast<HighScoreList*>(widget()); }

    mutable std::vector<QAccessible::Id> rows_;
};

QAccessibleInterface* HighScoreListAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("HighScoreList") && object && object->isWidgetType())
        return new ListAccessible(static_cast<HighScoreList*>(object));
    return nullptr;
}

}  // namespace

// A scroll area fills all of itself with its base colour; only its viewport may.
void HighScoreList::SetSideMargins(int left, int right)
{
    setAutoFillBackground(false);
    leftMargin_ = left;
    rightMargin_ = right;
    updateGeometries();
}

void HighScoreList::updateGeometries()
{
    QTreeWidget::updateGeometries();
    const QMargins margins(leftMargin_, viewportMargins().top(), rightMargin_, 0);
    if (viewportMargins() != margins)
        setViewportMargins(margins);
}

HighScoreList::HighScoreList(QWidget* parent) : QTreeWidget(parent)
{
    static const bool accessible = [] {
        QAccessible::installFactory(HighScoreListAccessible);
        return true;
    }();
    (void)accessible;
}

QString HighScoreList::RowText(int row) const
{
    const QTreeWidgetItem* item = topLevelItem(row);
    if (!item)
        return {};
    if (const QString spoken = item->data(0, Qt::AccessibleTextRole).toString(); !spoken.isEmpty())
        return spoken;
    QStringList texts;
    for (int column = 0; column < columnCount(); ++column)
        if (!item->text(column).isEmpty())
            texts << item->text(column);
    return texts.join(u' ');
}

// In place of QTreeView's own, which names the row to a screen reader as a
// cell of a table and otherwise only repaints the rows when all columns show
// the focus: a repaint of the whole viewport does that.
void HighScoreList::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QAbstractItemView::currentChanged(current, previous);
    if (allColumnsShowFocus())
        viewport()->update();
    if (current.isValid() && !current.parent().isValid() && hasFocus())
        TellScreenReader(current.row(), QAccessible::Focus);
}

// QTreeView's own adds only its message to a screen reader, in cells too.
void HighScoreList::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QAbstractItemView::selectionChanged(selected, deselected);
    if (const QModelIndex row = selected.indexes().value(0); row.isValid() && !row.parent().isValid())
        TellScreenReader(row.row(), QAccessible::SelectionAdd);
    if (const QModelIndex row = deselected.indexes().value(0); row.isValid() && !row.parent().isValid())
        TellScreenReader(row.row(), QAccessible::SelectionRemove);
}

// The window fills the list afresh at every showing. A row inserted moves
// those after it down, so each of them reads anew.
void HighScoreList::rowsInserted(const QModelIndex& parent, int start, int end)
{
    QTreeWidget::rowsInserted(parent, start, end);
    if (!parent.isValid())
        for (int row = start; row < topLevelItemCount(); ++row)
            TellScreenReader(row, QAccessible::NameChanged);
}

void HighScoreList::TellScreenReader(int row, QAccessible::Event change)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(this, change);
    event.setChild(row);
    QAccessible::updateAccessibility(&event);
}
