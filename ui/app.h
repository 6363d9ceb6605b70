#pragma once

#include "ui/error_display.h"

#include <QApplication>
#include <QString>

// The id the desktop knows the game by: its desktop entry and icon carry it.
inline constexpr char kDesktopFileName[] = "example.marrowfield.Brambleroute";

// A Wayland compositor places windows itself, which would undo the centring of
// the main window and of the cards over it. So where an X display is there
// (XWayland) and the player chose no platform, Qt's xcb platform is used.
// Call before the application object is made.
void PreferXcbPlatform();

// The application object. Our handlers catch their own errors (RunHandler);
// one that still escapes an event handler is shown here, as a last resort,
// and the loop goes on.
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

// Creates the main window, shows it and runs the loop; the other four windows
// and the window icon come right after its first paint (ProgramForms). An
// error while making a window is shown and no window stays. Always returns 0.
int RunBrambleroute();
