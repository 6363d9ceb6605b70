#pragma once

#include <QString>

inline constexpr char kApplicationTitle[] = "Brambleroute";

// The text the error display shows: a full stop is added unless the text is
// empty or already ends in a character at or below '.' (".", "!", ",", a blank).
QString ErrorDisplayText(const QString& message);

// The standard error display: a modal box with the error icon, one OK button
// and the application title as its caption.
void ShowStandardError(const QString& message);
