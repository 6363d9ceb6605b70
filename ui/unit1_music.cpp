// The main window's music panel: the note button, its file dialog and the player bar.
#include "ui/unit1.h"

#include "ui/handler_entry.h"
#include "ui/mid_extension.h"
#include "ui/music_process.h"
#include "ui/screen_reader_keys.h"

#include <QAccessible>
#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace {

void ShowNotRecognizedFormat(QWidget* owner)
{
    QMessageBox box(QMessageBox::NoIcon, TForm1::tr("Error"), TForm1::tr("Not a recognized file format"),
                    QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

}

void TForm1::SetUpMusicPanel()
{
    // Image8 is a pixel narrower than the panel; the panel's own black fills the last column.
    QPalette palette = Panel1->palette();
    palette.setColor(QPalette::Window, Qt::black);
    Panel1->setPalette(palette);
    Panel1->setAutoFillBackground(true);

    OpenDialog1 = new OpenDialog(this);
    OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
    connect(SpeedButton1, &QAbstractButton::clicked, this, [this] { RunHandler([this] { SpeedButton1Click(); }); });
    MediaPlayer1->SetDevice(std::make_unique<MusicProcess>());
}

// Only the panel: the player and its music are left as they are.
void TForm1::ToggleMusicPanel()
{
    MusicPanelShown = !MusicPanelShown;
    Image3->setPicture((MusicPanelShown ? music_in : music_out)->picture());
    DescribeMusicButton();
    const bool reader = ReaderActive();
    if (MusicPanelShown && reader)
        UsePanelWithReader();
    Panel1->setVisible(MusicPanelShown);
    TellPanelShown();
    // Qt leaves the focus on a hidden bar when nothing else takes it, and the
    // hidden bar would go on hearing Space and the arrows; the keys belong to
    // the main window again, where a typed character opens the name entry.
    if (!MusicPanelShown && Panel1->isAncestorOf(focusWidget())) {
        setFocus(Qt::OtherFocusReason);
        if (reader)
            FocusBoard();
    }
    // A screen reader says what takes the focus: the panel's first button.
    if (MusicPanelShown && reader)
        SpeedButton1->setFocus(Qt::OtherFocusReason);
}

// A screen reader keeps what it read of an object, and Qt tells it only
// that the panel and its controls are showing now or no longer, not whether
// they are visible, so the reader would go on reviewing them as it first read
// them. Each time the panel comes or goes, they come to it as objects anew.
void TForm1::TellPanelShown()
{
    if (!QAccessible::isActive())
        return;
    QList<QWidget*> parts = Panel1->findChildren<QWidget*>();
    parts.prepend(Panel1);
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        QAccessibleEvent gone(*part, QAccessible::ObjectDestroyed);
        QAccessible::updateAccessibility(&gone);
        if (QAccessibleInterface* old = QAccessible::queryAccessibleInterface(*part))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    }
    for (QWidget* part : parts) {
        QAccessibleEvent created(part, QAccessible::ObjectCreated);
        QAccessible::updateAccessibility(&created);
    }
}

void TForm1::DescribeMusicButton()
{
    const QString state = MusicPanelShown ? tr("The music panel is shown.") : tr("The music panel is hidden.");
    Image3->setAccessibleDescription(Image3->hint() + QStringLiteral(". ") + state);
}

// Every button of the panel a focus stop of its own, which a screen reader
// follows; without one the panel keeps its one stop, the bar.
void TForm1::UsePanelWithReader()
{
    SpeedButton1->setFocusPolicy(Qt::StrongFocus);
    MediaPlayer1->SetButtonsTakeFocus(true);
}

// With a screen reader Tab goes round the knight's square and the panel's
// enabled buttons, so the focus always finds its way back to the board.
bool TForm1::focusNextPrevChild(bool next)
{
    if (!ReaderActive() || !MusicPanelShown || knightSquare_ < 0 || SpeedButton1->focusPolicy() == Qt::NoFocus)
        return QWidget::focusNextPrevChild(next);
    QList<QWidget*> ring{BoardSquares[knightSquare_]};
    for (QWidget* stop : std::initializer_list<QWidget*>{SpeedButton1, MediaPlayer1->Button(BarButton::Play),
                                                         MediaPlayer1->Button(BarButton::Pause), MediaPlayer1->Button(BarButton::Stop)})
        if (stop->isEnabled() && stop->isVisible())
            ring << stop;
    const qsizetype at = std::max<qsizetype>(0, ring.indexOf(focusWidget()));
    const qsizetype size = ring.size();
    ring[(at + (next ? 1 : -1) + size) % size]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void TForm1::SpeedButton1Click()
{
    // The music program and its sound font get ready while the player chooses.
    MediaPlayer1->Prepare();
    const std::optional<QString> chosen = OpenDialog1->Execute();
    // The window system may hand the keys back to the window while the
    // dialog still holds them in Qt's eyes, and tell Qt nothing more: the
    // window would take keys without being active, and a screen reader would
    // hear of no focus in it.
    if (!isActiveWindow())
        QApplication::setActiveWindow(this);
    if (!chosen)
        return;
    const QByteArray name = chosen->toUtf8();
    if (!HasMidExtension(std::string_view(name.constData(), name.size()))) {
        ShowNotRecognizedFormat(this);
        return;
    }
    MediaPlayer1->FileName = *chosen;
    SpeedButton1->setAccessibleDescription(QString());
    MediaPlayer1->Open();  // an opening error goes on to the standard error display
    // The focus comes back to the note button as the dialog goes; a screen reader says it with this.
    SpeedButton1->setAccessibleDescription(tr("%1 is ready to play.").arg(QFileInfo(*chosen).fileName()));
}
