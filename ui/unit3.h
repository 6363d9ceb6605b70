#pragma once

#include <memory>

#include "ui/card_window.h"

class PictureControl;
namespace Ui {
class TForm3;
}

// The yes/no card. The caller puts a question picture into INFO; the answer
// is left in Tag(): 1 for Yes, 0 for No, kept from one showing to the next,
// and -1 until the first answer.
class TForm3 : public CardWindow {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);
    ~TForm3() override;

    PictureControl* INFO() const;
    PictureControl* PLAYAGAIN() const;
    PictureControl* QUIT() const;
    PictureControl* NEW() const;
    PictureControl* Yes() const;
    PictureControl* No() const;

    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }

    // Words a screen reader adds to the play-again question: how the game
    // ended. The card opens over the move that ended it, before the reader has
    // said that move.
    void SetGameResult(const QString& words) { gameResult_ = words; }

protected:
    void FormKeyUp(int key) override;
    // With a screen reader Tab and Shift+Tab go between Yes and No as they are pressed.
    void keyPressEvent(QKeyEvent* event) override;
    QWidget* FirstControl() const override;
    // Tells a screen reader which question the caller put in, in words.
    void showEvent(QShowEvent* event) override;

private:
    void MenuMouseDown(PictureControl* sender);
    void MenuMouseUp(PictureControl* sender);
    // The keys a screen reader's user answers with, as on any dialog: Space
    // and Enter press the focused button, Escape is No; Tab's release and a
    // modifier let go do nothing. False for a key left to the card's own rule.
    bool ReaderKeyUp(int key);

    std::unique_ptr<Ui::TForm3> ui;
    int tag_ = -1;
    QString gameResult_;
};
