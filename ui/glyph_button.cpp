#include "ui/glyph_button.h"

#include "ui/main_pictures.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPixmapCache>

GlyphButton::GlyphButton(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void GlyphButton::setPictureName(const QString& name)
{
    if (pictureName_ == name)
        return;
    pictureName_ = name;
    update();
}

QPixmap GlyphButton::picture() const
{
    if (pictureName_.isEmpty())
        return {};
    const qreal ratio = devicePixelRatioF();
    // The ratio is part of the key, so a button moved to a screen of another density does not get
    // pixels meant for the old one.
    const QString key = QStringLiteral("glyph:%1@%2").arg(pictureName_).arg(ratio);
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = LoadPicture(pictureName_, ratio);
        QPixmapCache::insert(key, picture);
    }
    return picture;
}

void GlyphButton::setFocusMarkShown(bool shown)
{
    if (focusMark_ == shown)
        return;
    focusMark_ = shown;
    update();
}

// A classic face: black outline, light edge at the top left and shadow at the
// bottom right, swapped while the button is held down. Drawn as filled bands
// of whole logical pixels: a 1-pixel pen, scaled, would leave a sliver of
// face outside the outline at 1.5x and 2x.
void GlyphButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, Qt::black);
    p.fillRect(r.adjusted(1, 1, -1, -1), QColor(192, 192, 192));
    const QRect inner = r.adjusted(1, 1, -2, -2);
    const QColor light = isDown() ? QColor(128, 128, 128) : QColor(255, 255, 255);
    const QColor shadow = isDown() ? QColor(255, 255, 255) : QColor(128, 128, 128);
    p.fillRect(QRect(inner.left(), inner.top(), inner.width(), 1), light);
    p.fillRect(QRect(inner.left(), inner.top(), 1, inner.height()), light);
    p.fillRect(QRect(inner.left(), inner.bottom(), inner.width(), 1), shadow);
    p.fillRect(QRect(inner.right(), inner.top(), 1, inner.height()), shadow);

    const QPixmap glyph = picture();
    if (!glyph.isNull()) {
        const QSize size = glyph.deviceIndependentSize().toSize();
        QPoint at((width() - size.width()) / 2, (height() - size.height()) / 2);
        if (isDown())
            at += QPoint(1, 1);
        p.drawPixmap(at, glyph);
    }
    if (focusMark_ || hasFocus()) {
        QPen dotted(Qt::black, 1, Qt::DotLine);
        p.setPen(dotted);
        p.drawRect(r.adjusted(3, 3, -4, -4));
    }
}

void GlyphButton::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && hasFocus() && !event->isAutoRepeat()) {
        event->accept();
        click();
        return;
    }
    // QAbstractButton's arrows go along the window's focus chain; the bar moves among its own.
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right || event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        event->ignore();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}
