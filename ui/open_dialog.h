#pragma once

#include <QFileDialog>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// The music panel's file-open dialog: existing MIDI files only, the desktop's
// own dialog where it offers one and Qt's otherwise. The first opening starts
// in the user's Music folder (the home folder when there is none); later ones
// offer the last chosen file in its folder. Choosing never changes the current
// directory, where the sound cues are looked up.
class OpenDialog : public QObject {
    Q_OBJECT

public:
    explicit OpenDialog(QWidget* owner);

    // Shows a fresh dialog modally and destroys it before returning: the
    // chosen file's full path, or nothing when the user cancelled.
    std::optional<QString> Execute();
    QString FileName() const { return fileName_; }

    // What shows the configured dialog and reads the choice; tests put their
    // own in place of the modal run.
    using Runner = std::function<std::optional<QString>(QFileDialog&)>;
    void SetRunner(Runner runner) { runner_ = std::move(runner); }

    static QString FirstFolder();

private:
    QWidget* owner_;
    QString fileName_;
    Runner runner_;
};
