#include "ui/card_window.h"

#include "ui/handler_entry.h"
#include "ui/look.h"
#include "ui/picture_control.h"

#include <QKeyEvent>
#include <QShowEvent>
#include <QWindow>

CardWindow::CardWindow(QWidget* parent, OnTop onTop) : QDialog(parent)
{
    Qt::WindowFlags flags = Qt::Dialog | Qt::FramelessWindowHint;
    if (onTop == OnTop::Yes)
        flags |= Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);
    SetColours(this, {{QPalette::Window, Qt::black}});
}

// A picture button takes the focus only when given it: Tab still finds no stop
// on a card, and the keys it does not take go on to the window's FormKeyUp.
void CardWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (QWidget* first = FirstControl(); first && !event->spontaneous())
        first->setFocus(Qt::OtherFocusReason);
}

void CardWindow::PlaceTransientFor(QWindow* over, QPoint place)
{
    if (testAttribute(Qt::WA_WState_Created) && pos() != place && !isVisible())
        destroy();
    move(place);
    winId();
    if (QWindow* handle = windowHandle(); handle && over)
        handle->setTransientParent(over);
}

void CardWindow::keyPressEvent(QKeyEvent* event)
{
    // Accepted without calling QDialog, so the press goes neither to its key handling nor on to
    // the parent.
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

// A picture put in by its caller is a copy of a holder's, which shares its pixels and so its cache key.
CardPicture CardWindow::DescribePicture(const PictureControl* shown,
                                        std::initializer_list<std::pair<CardPicture, const PictureControl*>> pictures)
{
    CardPicture which = CardPicture::None;
    const QPixmap shownPicture = shown->picture();
    for (const auto& [picture, holder] : pictures)
        if (!shownPicture.isNull() && !holder->pictureWaiting() && holder->picture().cacheKey() == shownPicture.cacheKey()) {
            which = picture;
            break;
        }
    setAccessibleName(CardName(which));
    setAccessibleDescription(CardDescription(which));
    return which;
}

void CardWindow::RepeatWordsOn(QWidget* control)
{
    control->setAccessibleDescription(accessibleName() + u' ' + accessibleDescription());
}

bool IsEnterKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}
