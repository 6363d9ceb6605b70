#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QString>

inline constexpr char kApplicationTitle[] = "Brambleroute";
// The id the desktop knows the game by: its desktop entry and icon carry it.
inline constexpr char kDesktopFileName[] = "example.marrowfield.Brambleroute";

// A Wayland compositor places windows itself, which would undo the centring of
// the main window and of the cards over it. So where an X display is there
// (XWayland) and the player chose no platform, Qt's xcb platform is used.
// Call before the application object is made.
void PreferXcbPlatform();

// The text the error display shows: a full stop is added unless the text is
// empty or already ends in a character at or below '.' (".", "!", ",", a blank).
QString ErrorDisplayText(const QString& message);

// A modal message box with one OK button. Its text is shown as plain text,
// exactly as given: messages carry outside text, such as a stored name, that
// Qt would otherwise read as markup (and an <img> in it would load a file).
void ShowPlainMessage(QMessageBox::Icon icon, const QString& caption, const QString& text);

// The standard error display: a modal box with the error icon, one OK button
// and the application title as its caption.
void ShowStandardError(const QString& message);

// The application object. An exception escaping an event handler is shown in
// the standard error display and the loop goes on; Qt never sees it.
class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Asks the program to end. Nothing is interrupted: the handler that asks runs
// to its end, then the message loop stops, the windows are destroyed and
// RunBrambleroute returns 0. Only meaningful while the loop runs.
void Terminate();

// Missing or unreadable cue files sound the desktop's beep. StopSound must
// run before the application object goes.
void UseBeepAsDefaultAlert();
void StopSound();

// Creates the five windows in order, shows the main window and runs the loop.
// An error during start-up is shown and no window appears. Always returns 0.
int RunBrambleroute();
