#include "ui/screen_reader_keys.h"

#include <QAccessible>
#include <QKeyEvent>

namespace {

ReaderActiveCheck readerActive = &QAccessible::isActive;

// The keypad's Insert is Key_Insert with the keypad modifier: a key of its own.
quint64 KeyIdentity(const QKeyEvent& key)
{
    const bool keypad = key.modifiers().testFlag(Qt::KeypadModifier);
    return (quint64{keypad} << 32) | static_cast<quint32>(key.key());
}

}  // namespace

void SetReaderActiveCheck(ReaderActiveCheck check)
{
    readerActive = check ? check : &QAccessible::isActive;
}

bool ReaderActive()
{
    return readerActive();
}

bool ScreenReaderKeys::IsReaderModifier(int key)
{
    return key == Qt::Key_Insert || key == Qt::Key_CapsLock;
}

bool ScreenReaderKeys::IsKeypadCommand(int key, Qt::KeyboardModifiers modifiers)
{
    if (!modifiers.testFlag(Qt::KeypadModifier))
        return false;
    const bool typed = (key >= Qt::Key_0 && key <= Qt::Key_9) || key == Qt::Key_Period || key == Qt::Key_Comma;
    return !typed;
}

bool ScreenReaderKeys::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    // Qt's accessibility bridge hands keys to the reader at the window (a
    // QWindow); only their way on to the widgets is judged here. A key from
    // the window system reaches the window first, so a new event may now
    // have the address of one judged before.
    if (!watched->isWidgetType()) {
        lastPassed_ = nullptr;
        return false;
    }
    if (!readerActive())
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (event == lastPassed_ && type == lastPassedType_ && key.key() == lastPassedKey_)
        return false;
    if (Kept(key)) {
        event->accept();
        return true;
    }
    lastPassed_ = event;
    lastPassedType_ = type;
    lastPassedKey_ = key.key();
    return false;
}

bool ScreenReaderKeys::Kept(const QKeyEvent& key)
{
    const quint64 id = KeyIdentity(key);
    if (key.type() == QEvent::KeyPress) {
        if (IsReaderModifier(key.key())) {
            held_.insert(id);
            kept_.insert(id);
            return true;
        }
        if (!held_.isEmpty() || IsKeypadCommand(key.key(), key.modifiers()) || kept_.contains(id)) {
            kept_.insert(id);
            return true;
        }
        passed_.insert(id);
        return false;
    }
    // An automatic repeat's release comes before the key is up.
    if (key.isAutoRepeat())
        return !passed_.contains(id);
    held_.remove(id);
    if (kept_.remove(id))
        return true;
    return !passed_.remove(id);
}
