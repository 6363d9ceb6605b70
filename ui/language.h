#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>

class QCoreApplication;

// Where the program's catalogues are: brambleroute_<language>.qm, compiled in.
inline constexpr char kCatalogueFolder[] = ":/i18n";

// The language the game speaks, from the desktop's languages in their order
// of preference ("de-DE", "de", "en-US"): the first that has a catalogue, or
// English, the source language, when an English one comes first or none has
// one. Empty for English; otherwise the catalogue's name ("de").
QString ChosenLanguage(const QStringList& uiLanguages, const std::function<bool(const QString&)>& hasCatalogue);

// Installs Qt's own catalogue for the desktop's language (its file dialog and
// message-box buttons) and then ours for the language chosen, both kept by
// the application. The pictures with words follow the default locale, which
// is set to the language chosen where the desktop names another first, so
// words and pictures never differ. Returns the language chosen, as above.
QString LoadPlayersLanguage(QCoreApplication& application);
