#include "first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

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
