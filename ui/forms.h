#pragma once

#include "audio/output/play_cue.h"
#include "game/clock.h"
#include "game/knight_game.h"

#include <QObject>

#include <exception>
#include <functional>
#include <memory>

class TForm1;  // unit1: the main window, with the board and the music panel
class TForm2;  // unit2: the information card (the rules, about)
class TForm3;  // unit3: the yes/no card (new game, quit, play again)
class TForm4;  // unit4: the high-score window
class TForm5;  // unit5: the name entry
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
    // All five at once, with the window icon: a test's way, which may drive
    // the windows before the main window was ever painted.
    explicit ProgramForms(CueFn playCue = PlayCue, Clock clock = SystemClock);

    // The program's way: Form1 alone, for the caller to show. The window icon
    // and Form2 to Form5 follow right after its first paint, inside the event
    // that painted it, so nothing else is dispatched in between. A click, a
    // key, a close or a queued call (an assistive technology's press) that
    // comes before that paint has them made before it is delivered. So no
    // handler ever finds one of them missing. `beforeForm` (2 to 5) lets a
    // test fail the making of one.
    struct RestAfterFirstPaint { };
    ProgramForms(RestAfterFirstPaint, CueFn playCue = PlayCue, Clock clock = SystemClock,
                 std::function<void(int number)> beforeForm = {});

    ~ProgramForms();
    ProgramForms(const ProgramForms&) = delete;
    ProgramForms& operator=(const ProgramForms&) = delete;

    // Form2 to Form5 exist.
    bool Complete() const { return form5_ != nullptr; }
    // Makes the window icon and Form2 to Form5 now, unless that is done. If
    // one fails, those made go again, the main window is hidden and takes no
    // more input, and the loop is asked to end; ThrowIfFailed then throws it.
    void MakeTheRest();
    void ThrowIfFailed() const;

private:
    void WatchReaderKeys();
    void MakeForms2To5();
    void Destroy();

    std::unique_ptr<TForm1> form1_;
    std::unique_ptr<TForm2> form2_;
    std::unique_ptr<TForm3> form3_;
    std::unique_ptr<TForm4> form4_;
    std::unique_ptr<TForm5> form5_;
    std::function<void(int)> beforeForm_;
    std::unique_ptr<QObject> watch_;
    std::exception_ptr failure_;
    std::unique_ptr<ScreenReaderKeys> screenReaderKeys_;
};
