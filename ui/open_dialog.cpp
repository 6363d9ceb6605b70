#include "open_dialog.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

std::optional<QString> RunModal(QFileDialog& dialog)
{
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

}

OpenDialog::OpenDialog(QWidget* owner) : QObject(owner), owner_(owner), runner_(RunModal) { }

QString OpenDialog::FirstFolder()
{
    const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    if (!music.isEmpty() && QFileInfo(music).isDir())
        return music;
    return QDir::homePath();
}

// Made at the first opening, not with the window: most games never open it.
QFileDialog& OpenDialog::Dialog()
{
    if (!dialog_) {
        dialog_ = new QFileDialog(owner_);
        dialog_->setAcceptMode(QFileDialog::AcceptOpen);
        dialog_->setFileMode(QFileDialog::ExistingFile);
        dialog_->setNameFilter(QStringLiteral("Midi Files (*.mid)"));
        dialog_->setDefaultSuffix(QStringLiteral("mid"));
        dialog_->setDirectory(FirstFolder());
    }
    return *dialog_;
}

std::optional<QString> OpenDialog::Execute()
{
    QFileDialog& dialog = Dialog();
    if (!fileName_.isEmpty()) {
        dialog.setDirectory(QFileInfo(fileName_).absolutePath());
        dialog.selectFile(fileName_);
    }
    std::optional<QString> chosen = runner_(dialog);
    if (chosen)
        fileName_ = *chosen;
    return chosen;
}
