/*
 * Sets up the name entry and closes it on a click on Image2 or on Enter in the field. Both ways
 * just close the window, leaving the text in the field for the opener to read.
 */
#include "ui/unit5.h"

#include "assets/pictures/places.h"
#include "ui/handler_entry.h"
#include "ui/look.h"
#include "ui_unit5.h"

TForm5::TForm5(QWidget* parent) : CardWindow(parent, OnTop::No), ui(std::make_unique<Ui::TForm5>())
{
    ui->setupUi(this);
    setFixedSize(282, 104);
    ui->Edit1->setGeometry(art::kNameField);
    SetColours(ui->Edit1, {{QPalette::Base, QColor(192, 192, 192)}, {QPalette::Text, QColor(128, 128, 0)}});
    ui->Edit1->setFont(BoldPixelFont(QStringLiteral("DejaVu Sans"), 11));
    connect(ui->Image2, &PictureControl::clicked, this, &TForm5::Image2Click);
    connect(ui->Edit1, &NameEdit::keyReleased, this, &TForm5::Edit1KeyUp);
    // Taken before any result words are added, so SetResultWords starts from the same text each
    // time and one game's words don't pile up on another's. Empty words bring this text back
    // alone.
    description_ = accessibleDescription();
}

TForm5::~TForm5() = default;

QLineEdit* TForm5::Edit1() const { return ui->Edit1; }
PictureControl* TForm5::Image2() const { return ui->Image2; }

void TForm5::SetResultWords(const QString& words)
{
    setAccessibleDescription(words.isEmpty() ? description_ : description_ + u' ' + words);
}

void TForm5::Image2Click(PictureControl*)
{
    RunHandler([&] { Close(); });
}

void TForm5::Edit1KeyUp(int key)
{
    RunHandler([&] {
        if (IsEnterKey(key))
            Close();
    });
}

QWidget* TForm5::FirstControl() const
{
    return ui->Edit1;
}
