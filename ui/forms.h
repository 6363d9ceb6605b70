#pragma once

#include "clock.h"
#include "knight_game.h"
#include "play_cue.h"

#include <memory>

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class ScreenReaderKeys;

// The program's five windows, set while start-up creates them and cleared when
// they are destroyed; every part of the program reaches the others through these.
extern TForm1* Form1;
extern TForm2* Form2;
extern TForm3* Form3;
extern TForm4* Form4;
extern TForm5* Form5;

// Owns the five windows: creates Form1 to Form5 in that order, Form1 first so
// it becomes the main window; at the end clears the references, then destroys
// the windows in the reverse order. The program makes one at start-up; a test
// makes one with a cue player and a clock of its own. If a window fails to
// build, those made before it go again and the error passes on. While it
// lives, a screen reader's own keys never reach the windows.
class ProgramForms {
public:
    explicit ProgramForms(CueFn playCue = PlayCue, Clock clock = SystemClock);
    ~ProgramForms();
    ProgramForms(const ProgramForms&) = delete;
    ProgramForms& operator=(const ProgramForms&) = delete;

private:
    void Destroy();

    std::unique_ptr<TForm1> form1_;
    std::unique_ptr<TForm2> form2_;
    std::unique_ptr<TForm3> form3_;
    std::unique_ptr<TForm4> form4_;
    std::unique_ptr<TForm5> form5_;
    std::unique_ptr<ScreenReaderKeys> screenReaderKeys_;
};
