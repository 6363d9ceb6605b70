#pragma once

#include <QAccessibleWidget>

// How a screen reader sees the music panel, its player bar and their
// buttons. Hidden with the panel, they stay "visible" in the reader's sense
// (shown once the panel is) and are only not "showing": a reader that read
// them while the panel was hidden hears only of "showing" when it comes.
class PanelPartAccessible : public QAccessibleWidget {
public:
    // `name` (a TForm1 text) is used where the widget has no accessible name of its own.
    PanelPartAccessible(QWidget* widget, QAccessible::Role role, const char* name = nullptr);

    QAccessible::State state() const override;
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
