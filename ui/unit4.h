#pragma once

#include <memory>

#include "ui/card_window.h"

class PictureControl;
class QTreeWidget;
struct HighScores;
namespace Ui {
class TForm4;
}

// The high-score window: lists the table it was given, afresh at every showing.
class TForm4 : public CardWindow {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);
    ~TForm4() override;

    // The table stays owned by the caller and is read each time the window opens.
    void SetTable(const HighScores* table) { table_ = table; }
    QTreeWidget* ListView1() const;
    PictureControl* OK() const;

protected:
    void showEvent(QShowEvent* event) override;
    QWidget* FirstControl() const override;
    // With a screen reader Escape and Enter close the window: its OK takes no key.
    void FormKeyUp(int key) override;

private:
    void FormActivate();
    void MenuMouseDown(PictureControl* sender);
    void MenuMouseUp(PictureControl* sender);

    std::unique_ptr<Ui::TForm4> ui;
    const HighScores* table_ = nullptr;
};
