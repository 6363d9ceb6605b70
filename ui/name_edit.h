#pragma once

#include <QLineEdit>

// The one-line field in which the player types a name for the table.
// A stored name ends at its first "[", so the field never takes that
// character, typed, pasted or set, and every name reads back as typed.
// A typed "[" is refused outright: the text, its selection and the undo
// history stay as they were.
// Like an auto-selecting edit field, it selects its whole text whenever it
// gets the focus other than by a mouse press.
class NameEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit NameEdit(QWidget* parent = nullptr);

signals:
    // A key released while the field has the focus; auto-repeats are left out.
    void keyReleased(int key);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};

// The text with every "[" taken out.
QString WithoutNameStoppers(const QString& text);
