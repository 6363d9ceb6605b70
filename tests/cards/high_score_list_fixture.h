/*
 * Gives the list tests one shared setup, applied alike to a plain QTreeWidget and to the
 * HighScoreList, so that differences between them come from the class and not from its settings.
 * ListBesideAField adds a window with a second control for tests that move the focus; Shown must
 * succeed before keys are sent through Handle.
 */
#pragma once

#include <QFrame>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWidget>

#include "ui/high_score_list.h"
#include "ui/look.h"

// Set up as the high-score window sets up its list.
inline void SetUpAsTheWindowDoes(QTreeWidget& list, bool allColumnsShowFocus)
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
    // Otherwise the last column would widen to fill the view and ignore its width of 80.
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
    // The list owns these items. The second column is the length of the name, so "Ada" shows 3.
    for (const char* name : {"Ada", "Bo", "Cy", "Di", "Ed", "Flo", "Gus", "Hal"})
        new QTreeWidgetItem(&list, QStringList{QString::fromLatin1(name), QString::number(qstrlen(name))});
}

// The list in a window beside another control, the list with the focus.
struct ListBesideAField {
    // Declared first so that it is destroyed last: the list and the field leave their parent
    // before it could delete them.
    QWidget window;
    HighScoreList list{&window};
    QLineEdit field{&window};

    // Call it once for each object, as another call would append the eight rows again. False means
    // the window was not exposed or activated in time, or the list did not get the focus.
    bool Shown()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(&list);
        layout->addWidget(&field);
        SetUpAsTheWindowDoes(list, false);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        list.setFocus(Qt::OtherFocusReason);
        return list.hasFocus();
    }
    // Null until the window has been created by showing it. Keys sent here go to whichever control
    // has the focus.
    QWindow* Handle() const { return window.windowHandle(); }
};
