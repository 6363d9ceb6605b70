#include "ui/picture_control.h"

#include "ui/picture_accessible.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QMenu>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <utility>

namespace {
// As long as a button's own animated click holds it down.
constexpr int kAssistedClickMs = 100;
}

PictureControl::PictureControl(QWidget* parent) : QWidget(parent)
{
    // A static initialiser runs once, so the factory is installed with the first control and not
    // again for later ones.
    static const bool accessible = [] {
        QAccessible::installFactory(PictureAccessibleFactory);
        return true;
    }();
    (void)accessible;
    setAttribute(Qt::WA_NoSystemBackground);
}

QPixmap PictureControl::picture() const
{
    readWaitingPicture();
    return picture_;
}

void PictureControl::setPicture(const QPixmap& picture)
{
    // Forgets a file still waiting; otherwise its later reading would replace the picture given
    // here.
    waitingFile_.clear();
    picture_ = picture;
    if (autoSize_ && !picture_.isNull())
        resize(picture_.deviceIndependentSize().toSize());
    update();
}

namespace {

// Reads the format the file's name ends in and nothing else. Left to guess,
// a reader asks every image plugin whether it knows the file, which loads
// them all, the SVG one with its library, though Qt reads a PNG itself.
class NamedFormatReader : public QImageReader {
public:
    explicit NamedFormatReader(const QString& file) : QImageReader(file, QFileInfo(file).suffix().toLower().toLatin1())
    {
        setAutoDetectImageFormat(false);
    }
};

// The file to read for `path` at the ratio, and the ratio it is drawn for.
std::pair<QString, qreal> FileForRatio(const QString& path, qreal devicePixelRatio)
{
    if (devicePixelRatio > 1) {
        const int dot = path.lastIndexOf(QLatin1Char('.'));
        const QString twin = dot < 0 ? path + QLatin1String("@2x")
                                     : path.left(dot) + QLatin1String("@2x") + path.mid(dot);
        if (QFile::exists(twin))
            return {twin, 2.0};
    }
    return {path, 1.0};
}

}

QPixmap LoadPixmapForRatio(const QString& path, qreal devicePixelRatio)
{
    const auto [file, ratio] = FileForRatio(path, devicePixelRatio);
    QPixmap picture = ReadPixmap(file);
    picture.setDevicePixelRatio(ratio);
    return picture;
}

QPixmap ReadPixmap(const QString& file)
{
    NamedFormatReader reader(file);
    return QPixmap::fromImageReader(&reader);
}

// Only the header is read now, for the size; the pixels wait until someone
// paints or copies the picture, which for a hidden holder or a window not
// shown yet is long after start-up, if ever.
void PictureControl::setPictureFile(const QString& path)
{
    pictureFile_ = path;
    const auto [file, ratio] = FileForRatio(path, qGuiApp->devicePixelRatio());
    const QSize pixels = NamedFormatReader(file).size();
    if (!pixels.isValid()) {
        setPicture(QPixmap());
        return;
    }
    setPicture(QPixmap());
    waitingFile_ = file;
    waitingRatio_ = ratio;
    waitingSize_ = (QSizeF(pixels) / ratio).toSize();
    if (autoSize_)
        resize(waitingSize_);
}

void PictureControl::readWaitingPicture() const
{
    if (waitingFile_.isEmpty())
        return;
    picture_ = ReadPixmap(std::exchange(waitingFile_, QString()));
    picture_.setDevicePixelRatio(waitingRatio_);
}

void PictureControl::setAutoSize(bool on)
{
    autoSize_ = on;
    // While a file waits picture_ is null, so the size comes from the header.
    if (autoSize_ && pictureWaiting())
        resize(waitingSize_);
    else if (autoSize_ && !picture_.isNull())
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
    // A picture that is switched off does not cause its file to be read.
    if (pictureShown_)
        readWaitingPicture();
    if (!pictureShown_ || picture_.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

void PictureControl::mousePressEvent(QMouseEvent* event)
{
    // Any other button pressed during a left hold clears the flag, so that hold no longer ends in
    // a click.
    leftPressed_ = event->button() == Qt::LeftButton;
    emit mousePressed(this, event->button());
}

void PictureControl::mouseReleaseEvent(QMouseEvent* event)
{
    // Settled before the flag is cleared and before handlers run. The control must outlive the
    // mouseReleased handlers, since clicked follows.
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
    // Qt sends a release after the double-click too; with the flag cleared it emits mouseReleased
    // but no second clicked.
    leftPressed_ = false;
}

// Only a right-click: the Menu key reaches a square that merely holds the
// focus for a screen reader, and left the menu shut before it did.
void PictureControl::contextMenuEvent(QContextMenuEvent* event)
{
    if (!popupMenu_ || !isEnabled() || event->reason() != QContextMenuEvent::Mouse) {
        event->ignore();
        return;
    }
    popupMenu_->popup(event->globalPos());
}

bool PictureControl::takesClicks() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&PictureControl::mousePressed))
        || isSignalConnected(QMetaMethod::fromSignal(&PictureControl::mouseReleased))
        || isSignalConnected(QMetaMethod::fromSignal(&PictureControl::clicked));
}

bool PictureControl::reachable() const
{
    if (!isEnabled() || !isVisible() || !takesClicks())
        return false;
    const QWidget* modal = QApplication::activeModalWidget();
    return !modal || modal == window();
}

void PictureControl::assistedClick()
{
    if (assistedClickPending_ || !reachable())
        return;
    assistedClickPending_ = true;
    QTimer::singleShot(0, this, [this] {
        if (!reachable()) {
            assistedClickPending_ = false;
            return;
        }
        leftPressed_ = true;
        emit mousePressed(this, Qt::LeftButton);
        // Checked again at the release: a click that came meanwhile may have
        // opened a modal window or closed this square.
        QTimer::singleShot(kAssistedClickMs, this, [this] {
            assistedClickPending_ = false;
            leftPressed_ = false;
            if (!reachable())
                return;
            emit mouseReleased(this, Qt::LeftButton);
            emit clicked(this);
        });
    });
}
