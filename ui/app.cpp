#include "app.h"

#include "forms.h"
#include "play_cue.h"
#include "unit1.h"

#include <QMessageBox>

#include <exception>
#include <optional>

QString ErrorDisplayText(const QString& message)
{
    if (message.isEmpty() || message.back().unicode() <= u'.')
        return message;
    return message + u'.';
}

void ShowPlainMessage(QMessageBox::Icon icon, const QString& caption, const QString& text)
{
    QMessageBox box(icon, caption, QString(), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.exec();
}

void ShowStandardError(const QString& message)
{
    ShowPlainMessage(QMessageBox::Critical, QString::fromLatin1(kApplicationTitle), ErrorDisplayText(message));
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QString::fromLatin1(kApplicationTitle));
    setDesktopFileName(QString::fromLatin1(kDesktopFileName));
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
    } catch (const std::exception& error) {
        ShowStandardError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ShowStandardError(QStringLiteral("Unknown error"));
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
            QMetaObject::invokeMethod(application, [] { QApplication::beep(); }, Qt::QueuedConnection);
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
        forms.emplace();
        Form1->ShowCenteredOnDesktop();
        QApplication::exec();
    } catch (const std::exception& error) {
        ShowStandardError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ShowStandardError(QStringLiteral("Unknown error"));
    }
    return 0;
}
