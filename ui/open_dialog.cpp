#include "ui/open_dialog.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QPointer>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTreeView>

namespace {

// Qt's own dialog (where the desktop offers none) opens with its detail
// columns at fixed widths that cut a size or a type short ("612…tes"): each
// takes its widest text, and the name the rest.
void FitDetailColumns(QFileDialog& dialog)
{
    auto* files = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!files)
        return;
    QHeaderView* header = files->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header->count(); ++column)
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
}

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

// A dialog kept from one opening to the next keeps its completion list too: a
// path typed and taken with Return left that list on screen, holding the
// pointer, so the next click anywhere only closed it. A fresh dialog per
// opening takes everything of it away when it closes.
std::optional<QString> OpenDialog::Execute()
{
    // Held by a guarded pointer, as Qt's own static dialogs are: the owner may go while it runs.
    QPointer<QFileDialog> dialog = new QFileDialog(owner_);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setNameFilter(tr("Midi Files (*.mid)"));
    dialog->setDefaultSuffix(QStringLiteral("mid"));
    FitDetailColumns(*dialog);
    if (fileName_.isEmpty()) {
        dialog->setDirectory(FirstFolder());
    } else {
        dialog->setDirectory(QFileInfo(fileName_).absolutePath());
        dialog->selectFile(fileName_);
    }
    const auto drop = qScopeGuard([&] { delete dialog.data(); });
    const std::optional<QString> chosen = runner_(*dialog);
    if (chosen)
        fileName_ = *chosen;
    return chosen;
}
