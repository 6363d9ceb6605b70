/*
 * Gives the music panel's widgets their screen reader roles, names and press action. The factory
 * picks the interface by class name and returns null for the rest, leaving them to Qt.
 */
#include "ui/panel_accessible.h"

#include "ui/unit1.h"

#include <QAbstractButton>

// Keeps the bare pointer, so the name must outlive this object, as the factory's literals do.
PanelPartAccessible::PanelPartAccessible(QWidget* widget, QAccessible::Role role, const char* name)
    : QAccessibleWidget(widget, role), name_(name)
{
}

QString PanelPartAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && name_ && widget()->accessibleName().isEmpty())
        return TForm1::tr(name_);
    return QAccessibleWidget::text(t);
}

GlyphButtonAccessible::GlyphButtonAccessible(QWidget* button) : PanelPartAccessible(button, QAccessible::Button) { }

QStringList GlyphButtonAccessible::actionNames() const
{
    return {pressAction()};
}

void GlyphButtonAccessible::doAction(const QString& actionName)
{
    auto* button = static_cast<QAbstractButton*>(widget());
    // click() by itself ignores a disabled button but would still press a hidden one.
    if (actionName == pressAction() && button->isEnabled() && button->isVisible())
        button->click();
}

QAccessibleInterface* MusicPanelAccessibleFactory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("GlyphButton"))
        return new GlyphButtonAccessible(widget);
    if (className == QLatin1String("MediaPlayerBar"))
        return new PanelPartAccessible(widget, QAccessible::ToolBar, QT_TRANSLATE_NOOP("TForm1", "Music player"));
    // QFrame is a common class, so the object name singles out the panel.
    if (className == QLatin1String("QFrame") && object->objectName() == QLatin1String("Panel1"))
        return new PanelPartAccessible(widget, QAccessible::Grouping, QT_TRANSLATE_NOOP("TForm1", "Music panel"));
    return nullptr;
}
