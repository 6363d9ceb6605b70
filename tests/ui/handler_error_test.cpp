// Errors raised inside our handlers are shown where Qt called us. The test
// program's application object has no catch of its own, so an error that
// escaped a handler would reach the test through Qt's event delivery.

#include "tests/ui/program_windows.h"

#include <QCloseEvent>

namespace {

// Declared ahead because Action takes the fixture by reference, while the fixture's own parameter
// type, RaisingCase, is built of Actions.
class HandlerErrors;
using Action = std::function<void(HandlerErrors&)>;

// One handler made to fail. The test runs arrange, then act, compares the last text displayed with
// shown, and finishes with check.
struct RaisingCase {
    const char* name;
    Action arrange;  // makes the handler raise, queues the answers it needs
    Action act;
    QString shown;  // the error display's text
    Action check;  // what the handler did before the error stays done
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const RaisingCase& c, std::ostream* os) { *os << c.name; }

// The using-declarations make these base members public here, since the lambdas in kCases stand
// outside the class and could not reach protected ones.
class HandlerErrors : public ProgramWindows, public testing::WithParamInterface<RaisingCase> {
public:
    using ProgramWindows::Center;
    using ProgramWindows::Click;
    using ProgramWindows::ClickSquare;
    using ProgramWindows::failingCue;
    using ProgramWindows::form;
    using ProgramWindows::form2;
    using ProgramWindows::PressAndRelease;
    using ProgramWindows::Then;
    using ProgramWindows::window;

    void RaiseOnTerminate()
    {
        // The thrown text has no full stop, yet the cases expect "Cannot end.": the display's text
        // is the message with the stop added.
        form->SetTerminate([] { throw std::runtime_error("Cannot end"); });
    }
    // Returns the first of the eight knight's moves that stays on the board, with columns and rows
    // counted from 1 to 8. From (1, 1) that is (2, 3) at once; from (8, 8) the first six leave the
    // board and (7, 6) is taken.
    int KnightMove() const
    {
        const int knight = form->Game().State().KnightIndex;
        const int x = SquareX(knight), y = SquareY(knight);
        for (auto [dx, dy] : {std::pair{1, 2}, {2, 1}, {-1, 2}, {-2, 1}, {1, -2}, {2, -1}, {-1, -2}, {-2, -1}})
            if (x + dx >= 1 && x + dx <= 8 && y + dy >= 1 && y + dy <= 8)
                return SquareIndex(x + dx, y + dy);
        // Not reached from a square on the board, as even a corner has two moves.
        return -1;
    }
};

const RaisingCase kCases[] = {
    {"SquareClick", [](HandlerErrors& t) { t.failingCue = "Clk.wav"; },
     [](HandlerErrors& t) { t.ClickSquare(t.KnightMove()); }, QStringLiteral("Clk.wav cannot sound."),
     [](HandlerErrors& t) {
         EXPECT_EQ(t.form->Game().State().Score, 2) << "the score had risen before the cue";
         // The label still shows the old score, so the error struck after the state changed and
         // before the label followed.
         EXPECT_EQ(t.form->SCORE->text(), QStringLiteral("1"));
     }},
    {"MenuPress", [](HandlerErrors& t) { t.failingCue = "Clk.wav"; },
     [](HandlerErrors& t) { QTest::mousePress(t.window, Qt::LeftButton, {}, t.Center(t.form->Image5)); },
     QStringLiteral("Clk.wav cannot sound."),
     [](HandlerErrors& t) { EXPECT_FALSE(t.form->Image5->pictureShown()) << "the press had hidden the button"; }},
    {"AboutRelease", [](HandlerErrors& t) { t.failingCue = "about.wav"; },
     [](HandlerErrors& t) { t.PressAndRelease(t.form->Image6); }, QStringLiteral("about.wav cannot sound."),
     [](HandlerErrors& t) {
         // Compared as images because QPixmap has no equality operator of its own.
         EXPECT_EQ(t.form2->BACK()->picture().toImage(), t.form2->ABOUT()->picture().toImage());
         EXPECT_FALSE(t.form2->isVisible());
     }},
    {"QuitAnsweredYes",
     [](HandlerErrors& t) {
         t.RaiseOnTerminate();
         t.Then(HandlerErrors::Click("Yes"));
     },
     [](HandlerErrors& t) { t.PressAndRelease(t.form->Image7); }, QStringLiteral("Cannot end."),
     [](HandlerErrors& t) { EXPECT_TRUE(t.form->Image7->pictureShown()); }},
    {"ClosingTheMainWindow", [](HandlerErrors& t) { t.RaiseOnTerminate(); },
     [](HandlerErrors& t) { t.form->close(); }, QStringLiteral("Cannot end."),
     [](HandlerErrors& t) { EXPECT_FALSE(t.form->isVisible()) << "the close had been accepted"; }},
    {"NoExceptionAtAll", [](HandlerErrors& t) { t.form->SetTerminate([] { throw 42; }); },
     [](HandlerErrors& t) { t.form->close(); }, QStringLiteral("Unknown error."),
     [](HandlerErrors& t) { EXPECT_FALSE(t.form->isVisible()) << "the close had been accepted"; }},
};

}

TEST_P(HandlerErrors, AreShownWhereQtCalledUsAndTheLoopGoesOn)
{
    const RaisingCase& c = GetParam();
    c.arrange(*this);
    EXPECT_NO_THROW(c.act(*this)) << "the error went through Qt";
    // Fatal, because back() on an empty container is undefined.
    ASSERT_FALSE(showings.empty()) << "no error display";
    // The last showing is the one compared, as a case may bring up a card before its error.
    EXPECT_EQ(showings.back().text, c.shown) << "not the error display";
    c.check(*this);
    EXPECT_EQ(terminateRequests, 0);
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Handlers, HandlerErrors, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<RaisingCase>& info) { return std::string(info.param.name); });
