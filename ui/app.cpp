#include "ui/app.h"

#include "audio/output/play_cue.h"
#include "ui/forms.h"
#include "ui/language.h"
#include "ui/unit1.h"

#include <exception>
#include <optional>

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QString::fromLatin1(kApplicationTitle));
    setDesktopFileName(QString::fromLatin1(kDesktopFileName));
    // Before any window: each takes its texts and pictures as it is made.
    LoadPlayersLanguage(*this);
}

void PreferXcbPlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowCaughtError();
    }
    return true;
}

void Terminate()
{
    // exit() rather than quit(): quit() offers every window a close it could
    // refuse, and the request must hold even after nested modal loops ran.
    QCoreApplication::exit(0);
}

void UseBeepAsDefaultAlert()
{
    // The cue player may call this from its own thread; beep on ours.
    SetDefaultAlert([] {
        if (QCoreApplication* application = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                application, [] { QApplication::beep(); }, Qt::QueuedConnection);
    });
}

void StopSound()
{
    audio::Shutdown();
}

int RunBrambleroute()
{
    // Outside the try: an error out of the loop is shown before the windows go.
    std::optional<ProgramForms> forms;
    try {
        forms.emplace(ProgramForms::RestAfterFirstPaint{});
        Form1->ShowCenteredOnDesktop();
        QApplication::exec();
        forms->ThrowIfFailed();
    } catch (...) {
        ShowCaughtError();
    }
    return 0;
}
