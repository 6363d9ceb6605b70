#include "ui/forms.h"

#include "ui/first_paint.h"
#include "ui/screen_reader_keys.h"
#include "ui/unit1.h"
#include "ui/unit2.h"
#include "ui/unit3.h"
#include "ui/unit4.h"
#include "ui/unit5.h"

#include <QCoreApplication>

TForm1* Form1 = nullptr;
TForm2* Form2 = nullptr;
TForm3* Form3 = nullptr;
TForm4* Form4 = nullptr;
TForm5* Form5 = nullptr;

ProgramForms::ProgramForms(CueFn playCue, Clock clock)
{
    form1_ = std::make_unique<TForm1>(std::move(playCue), std::move(clock));
    Form1 = form1_.get();
    WatchReaderKeys();
    try {
        form1_->SetWindowIcons();
        MakeForms2To5();
    } catch (...) {
        Destroy();
        throw;
    }
}

// The store is read here, in Form1's construction, so a broken one ends the
// start before any window is shown.
ProgramForms::ProgramForms(RestAfterFirstPaint, CueFn playCue, Clock clock, std::function<void(int)> beforeForm)
    : beforeForm_(std::move(beforeForm))
{
    form1_ = std::make_unique<TForm1>(std::move(playCue), std::move(clock));
    Form1 = form1_.get();
    WatchReaderKeys();
    watch_ = RightAfterFirstPaint(form1_.get(), [this] {
        MakeTheRest();
        return Complete();
    });
}

ProgramForms::~ProgramForms()
{
    watch_.reset();
    Destroy();
}

// From the main window's first moment: a reader's key may come before any paint.
void ProgramForms::WatchReaderKeys()
{
    screenReaderKeys_ = std::make_unique<ScreenReaderKeys>();
    QCoreApplication::instance()->installEventFilter(screenReaderKeys_.get());
}

void ProgramForms::MakeForms2To5()
{
    auto before = [this](int number) {
        if (beforeForm_)
            beforeForm_(number);
    };
    before(2);
    form2_ = std::make_unique<TForm2>();
    before(3);
    form3_ = std::make_unique<TForm3>();
    before(4);
    form4_ = std::make_unique<TForm4>();
    before(5);
    form5_ = std::make_unique<TForm5>();
    // The fame window reads the main window's table at every showing.
    form4_->SetTable(&HighScoreTable);
    Form2 = form2_.get();
    Form3 = form3_.get();
    Form4 = form4_.get();
    Form5 = form5_.get();
}

// Runs inside Qt's event delivery: nothing may leave it by exception.
void ProgramForms::MakeTheRest()
{
    if (Complete() || failure_ || !form1_)
        return;
    try {
        form1_->SetWindowIcons();
        MakeForms2To5();
    } catch (...) {
        failure_ = std::current_exception();
        form5_.reset();
        form4_.reset();
        form3_.reset();
        form2_.reset();
        form1_->setEnabled(false);
        form1_->hide();
        QCoreApplication::exit(0);
    }
}

void ProgramForms::ThrowIfFailed() const
{
    if (failure_)
        std::rethrow_exception(failure_);
}

void ProgramForms::Destroy()
{
    screenReaderKeys_.reset();
    Form5 = nullptr;
    Form4 = nullptr;
    Form3 = nullptr;
    Form2 = nullptr;
    Form1 = nullptr;
    form5_.reset();
    form4_.reset();
    form3_.reset();
    form2_.reset();
    form1_.reset();
}
