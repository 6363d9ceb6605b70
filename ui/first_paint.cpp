#include "ui/first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace {

// Watches the application's events until a window paints. A window paints
// before its children in the same pass, so the action is queued behind it.
class FirstPaintWatch : public QObject {
public:
    explicit FirstPaintWatch(std::function<void()> action) : action_(std::move(action)) { }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->isWindow()) {
            QCoreApplication::instance()->removeEventFilter(this);
            QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(action_), Qt::QueuedConnection);
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> action_;
};

}

void AfterFirstPaint(std::function<void()> action)
{
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(new FirstPaintWatch(std::move(action)));
}

namespace {

// What can start one of our handlers: the player's presses, keys and wheel,
// the window system's close, and calls queued to the loop, which is how an
// assistive technology's press arrives. Pointer moves, entering and focus
// start nothing that needs another window.
bool CanStartAHandler(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::Drop:
    case QEvent::Close:
    case QEvent::MetaCall:
        return true;
    default:
        return false;
    }
}

// A top-level widget paints, and its frame goes out, inside an event to its
// window: an exposure, a repaint of the window or an update request. The
// watch delivers that event itself, so it can act once it is done.
class FirstFrameWatch : public QObject {
public:
    FirstFrameWatch(QWidget* window, std::function<bool()> action) : window_(window), action_(std::move(action))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~FirstFrameWatch() override { Stop(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (CanStartAHandler(event))
            return !Act();
        if (!painting_ && CarriesAPaint(watched, event)) {
            painting_ = true;
            watched->event(event);
            painting_ = false;
            if (painted_)
                Act();
            return true;
        }
        if (watched == window_ && event->type() == QEvent::Paint)
            painted_ = true;
        else if (painted_ && !painting_)  // painted by some other way
            Act();
        return false;
    }

private:
    bool CarriesAPaint(const QObject* watched, const QEvent* event) const
    {
        const QEvent::Type type = event->type();
        if (watched == window_)
            return type == QEvent::UpdateRequest;
        return window_ && watched == window_->windowHandle()
            && (type == QEvent::Expose || type == QEvent::Paint || type == QEvent::UpdateRequest);
    }

    bool Act()
    {
        Stop();
        if (!action_)
            return true;
        return std::exchange(action_, nullptr)();
    }

    void Stop()
    {
        if (QCoreApplication* application = QCoreApplication::instance())
            application->removeEventFilter(this);
    }

    QPointer<QWidget> window_;
    std::function<bool()> action_;
    bool painting_ = false;
    bool painted_ = false;
};

}

std::unique_ptr<QObject> RightAfterFirstPaint(QWidget* window, std::function<bool()> action)
{
    return std::make_unique<FirstFrameWatch>(window, std::move(action));
}
