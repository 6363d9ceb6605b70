#pragma once

#include <memory>

#include "ui/card_window.h"

class PictureControl;
namespace Ui {
class TForm2;
}

// The information card: shows whatever picture the caller put into BACK
// (the rules or the about picture) and closes with its OK button or Enter.
class TForm2 : public CardWindow {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;

    PictureControl* BACK() const;
    PictureControl* RULES() const;
    PictureControl* ABOUT() const;
    PictureControl* OK_BUTTON() const;

protected:
    void FormKeyUp(int key) override;
    QWidget* FirstControl() const override;
    // Tells a screen reader which picture the caller put in, in words.
    void showEvent(QShowEvent* event) override;

private:
    void OK_BUTTONMouseDown(PictureControl* sender);
    void OK_BUTTONMouseUp(PictureControl* sender);
    void OKClick(PictureControl* sender);

    std::unique_ptr<Ui::TForm2> ui;
};
