#include "card_window.h"

#include "handler_entry.h"
#include "look.h"

#include <QKeyEvent>

CardWindow::CardWindow(QWidget* parent, OnTop onTop) : QDialog(parent)
{
    Qt::WindowFlags flags = Qt::Dialog | Qt::FramelessWindowHint;
    if (onTop == OnTop::Yes)
        flags |= Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);
    SetColours(this, {{QPalette::Window, Qt::black}});
}

void CardWindow::keyPressEvent(QKeyEvent* event)
{
    event->accept();
}

void CardWindow::keyReleaseEvent(QKeyEvent* event)
{
    event->accept();
    if (!event->isAutoRepeat())
        RunHandler([&] { FormKeyUp(event->key()); });
}

void CardWindow::FormKeyUp(int) { }

void CardWindow::Close()
{
    done(QDialog::Accepted);
}

bool IsEnterKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}
