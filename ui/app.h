#pragma once

#include "error_display.h"

#include <QApplication>
#include <QString>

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

// Creates the five windows in order, shows the main window and runs the loop.
// An error during start-up is shown and no window appears. Always returns 0.
int RunBrambleroute();
