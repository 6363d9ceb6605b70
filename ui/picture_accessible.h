#pragma once

#include <QAccessibleWidget>

class PictureControl;

// How a screen reader sees a picture control: a push button with a press
// action when it takes clicks (its name set with setAccessibleName, its
// hover hint the description), otherwise a picture.
class PictureAccessible : public QAccessibleWidget {
public:
    explicit PictureAccessible(PictureControl* control);

    // Asked each time: handlers are connected after the interface may exist.
    QAccessible::Role role() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;
    // The largest part of the control that no widget above it covers: a
    // screen reader clicks the middle of this, which must reach the control.
    QRect rect() const override;

private:
    PictureControl* control() const;
};

// For QAccessible::installFactory.
QAccessibleInterface* PictureAccessibleFactory(const QString& className, QObject* object);
