#pragma once

#include <memory>

#include "ui/card_window.h"

class PictureControl;
class QLineEdit;
namespace Ui {
class TForm5;
}

// The name-entry window. Its field keeps its text from one showing to the
// next; the opener reads it once the window has closed.
class TForm5 : public CardWindow {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);
    ~TForm5() override;

    QLineEdit* Edit1() const;
    PictureControl* Image2() const;
    // Words a screen reader hears with the window: the score and the place it reaches.
    void SetResultWords(const QString& words);

protected:
    QWidget* FirstControl() const override;

private:
    void Image2Click(PictureControl* sender);
    void Edit1KeyUp(int key);

    std::unique_ptr<Ui::TForm5> ui;
    QString description_;  // the layout's own
};
