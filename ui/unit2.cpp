/*
 * Sets up the information card and closes it from its OK picture or from Enter. Pressing the mouse
 * on OK hides its picture and letting go shows it again, but neither closes the card: that is left
 * to the separate click signal.
 */
#include "ui/unit2.h"

#include "assets/pictures/places.h"
#include "ui/handler_entry.h"
#include "ui_unit2.h"

#include <QShowEvent>

TForm2::TForm2(QWidget* parent) : CardWindow(parent, OnTop::Yes), ui(std::make_unique<Ui::TForm2>())
{
    ui->setupUi(this);
    setFixedSize(317, 195);
    ui->OK_BUTTON->setGeometry(art::kCardOkPlace);
    ConnectPressAndRelease(ui->OK_BUTTON, this, &TForm2::OK_BUTTONMouseDown, &TForm2::OK_BUTTONMouseUp);
    connect(ui->OK_BUTTON, &PictureControl::clicked, this, &TForm2::OKClick);
}

TForm2::~TForm2() = default;

PictureControl* TForm2::BACK() const { return ui->BACK; }
PictureControl* TForm2::RULES() const { return ui->RULES; }
PictureControl* TForm2::ABOUT() const { return ui->ABOUT; }
PictureControl* TForm2::OK_BUTTON() const { return ui->OK_BUTTON; }

void TForm2::OK_BUTTONMouseDown(PictureControl* sender)
{
    RunHandler([&] { sender->setPictureShown(false); });
}

void TForm2::OK_BUTTONMouseUp(PictureControl* sender)
{
    RunHandler([&] { sender->setPictureShown(true); });
}

void TForm2::OKClick(PictureControl*)
{
    RunHandler([&] { Close(); });
}

void TForm2::showEvent(QShowEvent* event)
{
    CardWindow::showEvent(event);
    // The description is made at each showing, because the caller may have put another picture
    // into BACK since the last one; RULES and ABOUT are the candidates it is told apart by.
    RunHandler([&] { DescribePicture(ui->BACK, {{CardPicture::Rules, ui->RULES}, {CardPicture::About, ui->ABOUT}}); });
}

// Other keys leave this card open.
void TForm2::FormKeyUp(int key)
{
    if (IsEnterKey(key))
        Close();
}

QWidget* TForm2::FirstControl() const
{
    return ui->OK_BUTTON;
}
