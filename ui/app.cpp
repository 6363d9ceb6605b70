#include "app.h"

#include "forms.h"
#include "play_cue.h"
#include "unit1.h"
#include "unit2.h"
#include "unit3.h"
#include "unit4.h"
#include "unit5.h"

#include <exception>
#include <memory>

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QString::fromLatin1(kApplicationTitle));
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

namespace {

// Owns the windows for the run; destroyed in the reverse order of creation.
struct Windows {
    std::unique_ptr<TForm1> form1;
    std::unique_ptr<TForm2> form2;
    std::unique_ptr<TForm3> form3;
    std::unique_ptr<TForm4> form4;
    std::unique_ptr<TForm5> form5;

    ~Windows()
    {
        Form5 = nullptr;
        Form4 = nullptr;
        Form3 = nullptr;
        Form2 = nullptr;
        Form1 = nullptr;
        form5.reset();
        form4.reset();
        form3.reset();
        form2.reset();
        form1.reset();
    }

    void Create()
    {
        form1 = std::make_unique<TForm1>();
        Form1 = form1.get();
        form2 = std::make_unique<TForm2>();
        Form2 = form2.get();
        form3 = std::make_unique<TForm3>();
        Form3 = form3.get();
        form4 = std::make_unique<TForm4>();
        Form4 = form4.get();
        form5 = std::make_unique<TForm5>();
        Form5 = form5.get();
        ConnectForms();
    }

    // The fame window reads the main window's table at every showing.
    void ConnectForms() { form4->SetTable(&HighScoreTable); }
};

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
    Windows windows;
    try {
        windows.Create();
        windows.form1->ShowCentredOnDesktop();
        QApplication::exec();
    } catch (const std::exception& error) {
        ShowStandardError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ShowStandardError(QStringLiteral("Unknown error"));
    }
    return 0;
}
