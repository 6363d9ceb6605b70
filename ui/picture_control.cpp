#include "picture_control.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

PictureControl::PictureControl(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_NoSystemBackground);
}

void PictureControl::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    if (autoSize_ && !picture_.isNull())
        resize(picture_.deviceIndependentSize().toSize());
    update();
}

QPixmap LoadPixmapForRatio(const QString& path, qreal devicePixelRatio)
{
    if (devicePixelRatio > 1) {
        const int dot = path.lastIndexOf(QLatin1Char('.'));
        const QString twin = dot < 0 ? path + QLatin1String("@2x")
                                     : path.left(dot) + QLatin1String("@2x") + path.mid(dot);
        if (QFile::exists(twin)) {
            QPixmap picture(twin);
            picture.setDevicePixelRatio(2.0);
            return picture;
        }
    }
    return QPixmap(path);
}

void PictureControl::setPictureFile(const QString& path)
{
    pictureFile_ = path;
    setPicture(LoadPixmapForRatio(path, qGuiApp->devicePixelRatio()));
}

void PictureControl::setAutoSize(bool on)
{
    autoSize_ = on;
    if (autoSize_ && !picture_.isNull())
        resize(picture_.deviceIndependentSize().toSize());
}

void PictureControl::setPictureShown(bool shown)
{
    if (pictureShown_ == shown)
        return;
    pictureShown_ = shown;
    update();
}

void PictureControl::setHint(const QString& hint)
{
    hint_ = hint;
    updateToolTip();
}

void PictureControl::setHintShown(bool shown)
{
    hintShown_ = shown;
    updateToolTip();
}

void PictureControl::updateToolTip()
{
    setToolTip(hintShown_ ? hint_ : QString());
}

void PictureControl::paintEvent(QPaintEvent*)
{
    if (!pictureShown_ || picture_.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

void PictureControl::mousePressEvent(QMouseEvent* event)
{
    leftPressed_ = event->button() == Qt::LeftButton;
    emit mousePressed(this, event->button());
}

void PictureControl::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = leftPressed_ && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        leftPressed_ = false;
    emit mouseReleased(this, event->button());
    if (click)
        emit clicked(this);
}

void PictureControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (doubleClickIsPress_) {
        mousePressEvent(event);
        return;
    }
    leftPressed_ = false;
}

void PictureControl::contextMenuEvent(QContextMenuEvent* event)
{
    if (!popupMenu_ || !isEnabled()) {
        event->ignore();
        return;
    }
    popupMenu_->popup(event->globalPos());
}
