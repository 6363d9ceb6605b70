#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <QMenu>

// A picture on a window, used for backdrops, picture buttons and board squares.
//
// A picture button shows its pressed look by painting nothing: the window's
// backdrop beneath it has the pressed button drawn in the same place. The
// control itself stays visible while pressed, because a widget hidden in its
// own press handler loses the mouse grab and never sees the release; so the
// release always comes back here, wherever the pointer is by then.
// A picture from a file or resource at the given device pixel ratio: the
// "name@2x.ext" twin when the ratio is above 1 and the twin exists.
QPixmap LoadPixmapForRatio(const QString& path, qreal devicePixelRatio);
// The picture in the file, read by the format its name ends in (".png"):
// the decoder QPixmap(file) would pick, without loading any image plugin.
QPixmap ReadPixmap(const QString& file);

class PictureControl : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QPixmap picture READ picture WRITE setPicture)
    Q_PROPERTY(QString pictureFile READ pictureFile WRITE setPictureFile)
    Q_PROPERTY(bool autoSize READ autoSize WRITE setAutoSize)
    Q_PROPERTY(int Tag READ tag WRITE setTag)
    Q_PROPERTY(QString hint READ hint WRITE setHint)
    Q_PROPERTY(bool hintShown READ hintShown WRITE setHintShown)
    Q_PROPERTY(bool doubleClickIsPress READ doubleClickIsPress WRITE setDoubleClickIsPress)

public:
    explicit PictureControl(QWidget* parent = nullptr);

    // A picture set by file is read here or at the first paint, whichever
    // comes first; until then the control only knows its size.
    QPixmap picture() const;
    // Takes the size of the picture (in device-independent pixels) when autoSize is on.
    void setPicture(const QPixmap& picture);

    // Loads the picture from a file or resource, taking its "@2x" twin on a
    // high-density screen so the picture stays crisp there.
    QString pictureFile() const { return pictureFile_; }
    void setPictureFile(const QString& path);
    // The picture file has not been read yet: nobody looked at it so far.
    bool pictureWaiting() const { return !waitingFile_.isEmpty(); }

    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on);

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Whether the picture is painted; off shows what lies beneath.
    bool pictureShown() const { return pictureShown_; }
    void setPictureShown(bool shown);

    QString hint() const { return hint_; }
    void setHint(const QString& hint);
    bool hintShown() const { return hintShown_; }
    void setHintShown(bool shown);

    // A right-click opens this menu while the control is enabled.
    void setPopupMenu(QMenu* menu) { popupMenu_ = menu; }
    QMenu* popupMenu() const { return popupMenu_; }

    // A control with a press, release or click handler is a button to
    // assistive technology; the others are plain pictures.
    bool takesClicks() const;
    // A left click asked for by assistive technology: the press, then a
    // moment later the release over the control, as if the pointer did both.
    // Both run from the event loop, never inside the request, since a release
    // may open a modal window. Nothing happens where a pointer's click would
    // not arrive either: a disabled or hidden control, or one that a modal
    // window of another keeps from input. The release is checked the same
    // way when it comes: if meanwhile the control stopped taking input, the
    // press stays without its release and click.
    void assistedClick();
    // From the request until its release has run or been dropped.
    bool assistedClickPending() const { return assistedClickPending_; }

    // Buttons take a double-click as a second press; board squares take it as nothing.
    bool doubleClickIsPress() const { return doubleClickIsPress_; }
    void setDoubleClickIsPress(bool on) { doubleClickIsPress_ = on; }

signals:
    // Any mouse button; the release goes to the control that took the press.
    void mousePressed(PictureControl* sender, Qt::MouseButton button);
    void mouseReleased(PictureControl* sender, Qt::MouseButton button);
    // A left press and a left release inside the control, not part of a double-click.
    void clicked(PictureControl* sender);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void updateToolTip();
    bool reachable() const;
    void readWaitingPicture() const;

    mutable QPixmap picture_;
    // The file to read on first need (the "@2x" twin already chosen) and its ratio.
    mutable QString waitingFile_;
    qreal waitingRatio_ = 1.0;
    QSize waitingSize_;
    QString pictureFile_;
    bool autoSize_ = true;
    int tag_ = 0;
    bool pictureShown_ = true;
    QString hint_;
    bool hintShown_ = false;
    bool doubleClickIsPress_ = true;
    bool leftPressed_ = false;
    bool assistedClickPending_ = false;
    QPointer<QMenu> popupMenu_;
};

// Gives a picture button's press and release, any mouse button, to the
// window's MouseDown and MouseUp handlers, which show its pressed look.
template <typename Window>
void ConnectPressAndRelease(PictureControl* button, Window* window, void (Window::*down)(PictureControl*),
                            void (Window::*up)(PictureControl*))
{
    QObject::connect(button, &PictureControl::mousePressed, window,
                     [window, down](PictureControl* sender, Qt::MouseButton) { (window->*down)(sender); });
    QObject::connect(button, &PictureControl::mouseReleased, window,
                     [window, up](PictureControl* sender, Qt::MouseButton) { (window->*up)(sender); });
}
