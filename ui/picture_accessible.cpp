#include "ui/picture_accessible.h"

#include "ui/picture_control.h"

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

QAccessibleInterface* PictureAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("PictureControl") && object && object->isWidgetType())
        return new PictureAccessible(static_cast<PictureControl*>(object));
    return nullptr;
}
