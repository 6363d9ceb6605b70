#pragma once

#include <QMessageBox>
#include <QString>

inline constexpr char kApplicationTitle[] = "Brambleroute";

// The text the error display shows: a full stop is added unless the text is
// empty or already ends in a character at or below '.' (".", "!", ",", a blank).
QString ErrorDisplayText(const QString& message);

// A modal message box with one OK button. Its text is shown as plain text,
// exactly as given: messages carry outside text, such as a stored name, that
// Qt would otherwise read as markup (and an <img> in it would load a file).
void ShowPlainMessage(QMessageBox::Icon icon, const QString& caption, const QString& text);

// The standard error display: a modal box with the error icon, one OK button
// and the application title as its caption; `message` in the player's language.
void ShowStandardError(const QString& message);

// Shows the exception being handled in the standard error display, in the
// player's language: by its identity where it has one. Call it only inside a
// catch block.
void ShowCaughtError() noexcept;
