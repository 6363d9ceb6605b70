#pragma once

#include <QAccessibleWidget>

// How a screen reader sees the music panel, its player bar and their
// buttons: a plain frame would be a window of its own to it, and a plain
// widget a filler.
class PanelPartAccessible : public QAccessibleWidget {
public:
    // `name` (a TForm1 text) is used where the widget has no accessible name of its own.
    PanelPartAccessible(QWidget* widget, QAccessible::Role role, const char* name = nullptr);

    QString text(QAccessible::Text t) const override;

private:
    const char* name_;
};

// The note button and the bar's buttons: push buttons a reader presses as a click does.
class GlyphButtonAccessible : public PanelPartAccessible {
public:
    explicit GlyphButtonAccessible(QWidget* button);

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
};

// For QAccessible::installFactory.
QAccessibleInterface* MusicPanelAccessibleFactory(const QString& className, QObject* object);
