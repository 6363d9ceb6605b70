#include "forms.h"

#include "screen_reader_keys.h"
#include "unit1.h"
#include "unit2.h"
#include "unit3.h"
#include "unit4.h"
#include "unit5.h"

#include <QCoreApplication>

TForm1* Form1 = nullptr;
TForm2* Form2 = nullptr;
TForm3* Form3 = nullptr;
TForm4* Form4 = nullptr;
TForm5* Form5 = nullptr;

ProgramForms::ProgramForms(CueFn playCue, Clock clock)
{
    try {
        form1_ = std::make_unique<TForm1>(std::move(playCue), std::move(clock));
        Form1 = form1_.get();
        form2_ = std::make_unique<TForm2>();
        Form2 = form2_.get();
        form3_ = std::make_unique<TForm3>();
        Form3 = form3_.get();
        form4_ = std::make_unique<TForm4>();
        Form4 = form4_.get();
        form5_ = std::make_unique<TForm5>();
        Form5 = form5_.get();
    } catch (...) {
        Destroy();
        throw;
    }
    // The fame window reads the main window's table at every showing.
    form4_->SetTable(&HighScoreTable);
    screenReaderKeys_ = std::make_unique<ScreenReaderKeys>();
    QCoreApplication::instance()->installEventFilter(screenReaderKeys_.get());
}

ProgramForms::~ProgramForms()
{
    Destroy();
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
