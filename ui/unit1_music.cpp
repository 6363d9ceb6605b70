// The main window's music panel: the note button, its file dialog and the player bar.
#include "ui/unit1.h"

#include "ui/handler_entry.h"
#include "ui/mid_extension.h"
#include "ui/music_process.h"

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
    Panel1->setVisible(MusicPanelShown);
    // Qt leaves the focus on a hidden bar when nothing else takes it, and the
    // hidden bar would go on hearing Space and the arrows; the keys belong to
    // the main window again, where a typed character opens the name entry.
    if (!MusicPanelShown && Panel1->isAncestorOf(focusWidget()))
        setFocus(Qt::OtherFocusReason);
}

void TForm1::SpeedButton1Click()
{
    // The music program and its sound font get ready while the player chooses.
    MediaPlayer1->Prepare();
    const std::optional<QString> chosen = OpenDialog1->Execute();
    if (!chosen)
        return;
    const QByteArray name = chosen->toUtf8();
    if (!HasMidExtension(std::string_view(name.constData(), name.size()))) {
        ShowNotRecognizedFormat(this);
        return;
    }
    MediaPlayer1->FileName = *chosen;
    MediaPlayer1->Open();  // an opening error goes on to the standard error display
}
