/*
 * Asks a yes/no question and leaves the answer in the tag, which has to be set before the card
 * closes. The mouse answers when it is released over a button's handler, the keyboard when a key
 * is released. With a screen reader active, ReaderKeyUp sees the key first, and the card's own
 * rule gets only what it turns down.
 */
#include "ui/unit3.h"

#include "assets/pictures/places.h"
#include "ui/handler_entry.h"
#include "ui/screen_reader_keys.h"
#include "ui/yes_no_keys.h"
#include "ui_unit3.h"

#include <QKeyEvent>
#include <QShowEvent>

TForm3::TForm3(QWidget* parent) : CardWindow(parent, OnTop::Yes), ui(std::make_unique<Ui::TForm3>())
{
    ui->setupUi(this);
    setFixedSize(317, 195);
    ui->Yes->setGeometry(art::kYesPlace);
    ui->No->setGeometry(art::kNoPlace);
    for (PictureControl* button : {ui->Yes, ui->No})
        ConnectPressAndRelease(button, this, &TForm3::MenuMouseDown, &TForm3::MenuMouseUp);
}

TForm3::~TForm3() = default;

PictureControl* TForm3::INFO() const { return ui->INFO; }
PictureControl* TForm3::PLAYAGAIN() const { return ui->PLAYAGAIN; }
PictureControl* TForm3::QUIT() const { return ui->QUIT; }
PictureControl* TForm3::NEW() const { return ui->NEW; }
PictureControl* TForm3::Yes() const { return ui->Yes; }
PictureControl* TForm3::No() const { return ui->No; }

void TForm3::MenuMouseDown(PictureControl* sender)
{
    RunHandler([&] { sender->setPictureShown(false); });
}

void TForm3::MenuMouseUp(PictureControl* sender)
{
    RunHandler([&] {
        sender->setPictureShown(true);
        // The button's own tag is the answer, 1 or 0; with any other tag the picture comes back
        // but the card stays open.
        const int answer = sender->tag();
        if (answer == 1 || answer == 0) {
            SetTag(answer);
            Close();
        }
    });
}

void TForm3::showEvent(QShowEvent* event)
{
    CardWindow::showEvent(event);
    RunHandler([&] {
        const CardPicture shown = DescribePicture(
            ui->INFO, {{CardPicture::NewGame, ui->NEW}, {CardPicture::Quit, ui->QUIT}, {CardPicture::PlayAgain, ui->PLAYAGAIN}});
        QString description = accessibleDescription();
        // The result words stay stored after the play-again question, so they are added for that
        // picture alone and not for the new-game or quit question.
        if (shown == CardPicture::PlayAgain && !gameResult_.isEmpty())
            description += u' ' + gameResult_;
        setAccessibleDescription(description + u' ' + YesNoKeysWords());
        // A task switcher shows the card by its question.
        if (!accessibleName().isEmpty())
            setWindowTitle(accessibleName());
        RepeatWordsOn(ui->Yes);
    });
}

void TForm3::keyPressEvent(QKeyEvent* event)
{
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    // With two buttons both directions come to the same: from No the focus goes to Yes, from
    // anywhere else to No. Auto-repeat is left out so that a held Tab moves once.
    if (tab && ReaderActive() && !event->isAutoRepeat())
        (focusWidget() == ui->No ? ui->Yes : ui->No)->setFocus(Qt::TabFocusReason);
    CardWindow::keyPressEvent(event);
}

void TForm3::FormKeyUp(int key)
{
    if (ReaderActive() && ReaderKeyUp(key))
        return;
    switch (JudgeYesNoKey(key, YesLetter())) {
    case YesNoKey::Yes:
        SetTag(1);
        break;
    case YesNoKey::No:
        SetTag(0);
        break;
    // Such a key still closes the card, with the tag as it was: after an earlier Yes, Tag() stays
    // 1.
    case YesNoKey::Other:
        break;
    // Returning here skips Close(), so letting go of a modifier leaves the question open.
    case YesNoKey::Modifier:
        return;
    }
    Close();
}

bool TForm3::ReaderKeyUp(int key)
{
    switch (key) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Only focus on No gives 0; focus anywhere else counts as Yes.
        SetTag(focusWidget() == ui->No ? 0 : 1);
        Close();
        return true;
    case Qt::Key_Escape:
        SetTag(0);
        Close();
        return true;
    // Tab goes on at its press; Shift+Tab's release may come as Tab's, or
    // only as Shift's.
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
        return true;
    default:
        return false;
    }
}

QWidget* TForm3::FirstControl() const
{
    return ui->Yes;
}
