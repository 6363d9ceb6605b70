/*
 * Presents a picture control to a screen reader as a button or a graphic, asking takesClicks() at
 * each call so that role and actions agree. A press goes to the control's assistedClick(), and
 * rect() reports a part of the control that a click can reach.
 */
#include "ui/picture_accessible.h"

#include "ui/picture_control.h"

#include <QRegion>

PictureAccessible::PictureAccessible(PictureControl* control) : QAccessibleWidget(control, QAccessible::Graphic) { }

PictureControl* PictureAccessible::control() const
{
    return static_cast<PictureControl*>(widget());
}

QAccessible::Role PictureAccessible::role() const
{
    return control()->takesClicks() ? QAccessible::Button : QAccessible::Graphic;
}

QStringList PictureAccessible::actionNames() const
{
    if (!control()->takesClicks())
        return QAccessibleWidget::actionNames();
    return {pressAction()};
}

void PictureAccessible::doAction(const QString& actionName)
{
    if (actionName == pressAction() && control()->takesClicks())
        control()->assistedClick();
    else
        QAccessibleWidget::doAction(actionName);
}

// The pictures answer to the pointer only: no key presses them.
QStringList PictureAccessible::keyBindingsForAction(const QString&) const
{
    return {};
}

QRect PictureAccessible::rect() const
{
    const QRect whole = QAccessibleWidget::rect();
    const QWidget* control = widget();
    const QWidget* parent = control->parentWidget();
    if (!parent || control->isWindow() || !control->isVisible())
        return whole;
    // Siblings later in the parent's list lie above.
    const QObjectList& siblings = parent->children();
    QRegion uncovered(control->geometry());
    // Should the control not be in the list, indexOf gives -1, i starts at 0 and the loop is
    // skipped.
    for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(control)) + 1; i > 0 && i < siblings.size(); ++i) {
        const auto* above = qobject_cast<const QWidget*>(siblings[i]);
        if (above && !above->isWindow() && above->isVisible())
            uncovered -= above->geometry();
    }
    // A fully covered control has no free part to offer, so its whole rectangle is reported.
    if (uncovered.isEmpty() || uncovered == QRegion(control->geometry()))
        return whole;
    QRect largest;
    // If a sibling hides the right 40 pixels of a 100 by 50 control, the 60 by 50 rest is
    // returned.
    for (const QRect& part : uncovered)
        if (part.width() * part.height() > largest.width() * largest.height())
            largest = part;
    // The region was built from geometry(), which is in the parent's coordinates, so the parent
    // does the mapping.
    return {parent->mapToGlobal(largest.topLeft()), largest.size()};
}

QAccessibleInterface* PictureAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("PictureControl") && object && object->isWidgetType())
        return new PictureAccessible(static_cast<PictureControl*>(object));
    return nullptr;
}
