#pragma once

#include <QDialog>

// Base of the borderless secondary windows. They close only in their own
// ways, so QDialog's key handling (Escape rejects, Enter presses a default
// button) is switched off, and auto-repeated key releases never reach them.
class CardWindow : public QDialog {
    Q_OBJECT
public:
    enum class OnTop { No,
                       Yes };
    explicit CardWindow(QWidget* parent, OnTop onTop);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    // A real key release that no control on the window took.
    virtual void FormKeyUp(int key);
    // Ends the modal showing; the window is hidden, not destroyed.
    void Close();
};

bool IsEnterKey(int key);
