/*
 * Drives the menu buttons of the main window, first through a table of tags and then through edge
 * cases, and checks which window opens, which cues sound and what changes in the game, the music
 * panel and the event loop. A test queues an answer with Then, sends PressAndRelease, and
 * afterwards reads showings, cues and terminateRequests, which come from the ProgramWindows
 * fixture. The answer has to be queued first, because the window is opened and answered before
 * PressAndRelease returns.
 */
#include "tests/ui/program_windows.h"

namespace {

// Names the window a case must bring up; Expected turns it into the fixture's window, and Nothing
// into null.
enum class Opens {
    Nothing,
    YesNoCard,
    InfoCard,
    FameWindow
};
// The one lasting change a case may leave. The test checks that the others are absent, so Nothing
// means that game, quit count and panel stay as they were.
enum class After {
    Nothing,
    NewGame,
    Terminate,
    PanelShown
};

// One row of the table: the tag decides what the button does, the answer closes what opens, and
// the rest is the expected result. A null picture, as for the fame window, leaves out the picture
// check.
struct MenuCase {
    const char* name;
    int tag;
    Opens opens;
    const char* picture;  // the holder whose picture the card shows
    const char* answer;  // the control clicked or "Enter"; null when nothing opens
    std::vector<std::string> cues;
    After after;
};

// GoogleTest finds this function by argument lookup and prints a case by its name; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.name; }

const std::vector<std::string> kClick{"Clk.wav"};

class Menu : public ProgramWindows, public testing::WithParamInterface<MenuCase> {
protected:
    PictureControl* ButtonWithTag(int tag) const
    {
        // The real buttons are tried first, so a tag that belongs to one of them tests that button
        // itself.
        for (PictureControl* button : {form->Image2, form->Image3, form->Image4, form->Image5, form->Image6, form->Image7})
            if (button->tag() == tag)
                return button;
        // No button carries this Tag: lend it to New.
        form->Image2->setTag(tag);
        return form->Image2;
    }

    QWidget* Expected(Opens opens) const
    {
        // There is no default label, so compilers that warn about unhandled enumerators can point
        // at one added later.
        switch (opens) {
        case Opens::YesNoCard:
            return form3;
        case Opens::InfoCard:
            return form2;
        case Opens::FameWindow:
            return form4;
        case Opens::Nothing:
            break;
        }
        return nullptr;
    }

    QImage HolderPicture(const char* name) const
    {
        // Must not be called for a case that opens Nothing, since Expected would then give null. A
        // name that is not found gives a null image, which the test rejects before comparing.
        const auto* holder = Expected(GetParam().opens)->findChild<PictureControl*>(QLatin1String(name));
        return holder ? holder->picture().toImage() : QImage();
    }
};

}

TEST_P(Menu, PressAndReleaseActByTag)
{
    const MenuCase& c = GetParam();
    // One move first, so that a new game can be told from an untouched one by score, squares and
    // knight.
    MoveOnce();
    // Taken after the move: this is the square the knight stands on when the button is pressed.
    const int startSquare = form->Game().State().KnightIndex;
    const QImage image3Before = form->Image3->picture().toImage();
    if (c.answer)
        Then(std::string(c.answer) == "Enter" ? Key(Qt::Key_Return) : Click(c.answer));

    PressAndRelease(ButtonWithTag(c.tag));

    EXPECT_EQ(cues, c.cues);
    if (c.opens == Opens::Nothing) {
        EXPECT_TRUE(showings.empty());
    } else {
        ASSERT_EQ(showings.size(), 1u);
        const Showing& shown = showings[0];
        EXPECT_EQ(shown.window, Expected(c.opens));
        EXPECT_TRUE(shown.placedOverMainWindow);
        if (c.picture) {
            // Two null images compare equal, so the holder must first prove to have a picture.
            EXPECT_FALSE(HolderPicture(c.picture).isNull());
            EXPECT_EQ(shown.picture, HolderPicture(c.picture));
        }
        EXPECT_EQ(shown.cues, c.cues) << "every cue starts before the window opens";
        // The queued answer must have been used up by the window that opened.
        EXPECT_TRUE(answers.empty());
    }

    const bool newGame = c.after == After::NewGame;
    EXPECT_EQ(form->SCORE->text(), newGame ? QStringLiteral("1") : QStringLiteral("2"));
    // The move switched off one square, 64 - 1 = 63. A new game enables all of them again; any
    // other outcome keeps the 63.
    EXPECT_EQ(EnabledSquares(), newGame ? 64 : 63);
    // Compares two truth values: after a new game the knight must be off startSquare, otherwise it
    // must still be on it.
    EXPECT_EQ(form->Game().State().KnightIndex == startSquare, !newGame);
    EXPECT_EQ(terminateRequests, c.after == After::Terminate ? 1 : 0);
    const bool panel = c.after == After::PanelShown;
    EXPECT_EQ(form->MusicPanelShown, panel);
    EXPECT_EQ(form->Panel1->isVisible(), panel);
    EXPECT_EQ(form->Image3->picture().toImage(), panel ? form->music_in->picture().toImage() : image3Before);
    for (PictureControl* button : {form->Image2, form->Image3, form->Image4, form->Image5, form->Image6, form->Image7})
        EXPECT_TRUE(button->pictureShown()) << button->objectName().toStdString();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Tags, Menu, testing::Values(
    MenuCase{"NewYes", 0, Opens::YesNoCard, "NEW", "Yes", kClick, After::NewGame},
    MenuCase{"NewNo", 0, Opens::YesNoCard, "NEW", "No", kClick, After::Nothing},
    MenuCase{"Music", 1, Opens::Nothing, nullptr, nullptr, kClick, After::PanelShown},
    MenuCase{"Fame", 2, Opens::FameWindow, nullptr, "OK", kClick, After::Nothing},
    MenuCase{"Rules", 3, Opens::InfoCard, "RULES", "Enter", kClick, After::Nothing},
    MenuCase{"About", 4, Opens::InfoCard, "ABOUT", "Enter", {"Clk.wav", "about.wav"}, After::Nothing},
    MenuCase{"QuitYes", 7, Opens::YesNoCard, "QUIT", "Yes", kClick, After::Terminate},
    MenuCase{"QuitNo", 7, Opens::YesNoCard, "QUIT", "No", kClick, After::Nothing},
    MenuCase{"Tag5", 5, Opens::Nothing, nullptr, nullptr, kClick, After::Nothing},
    MenuCase{"Tag6", 6, Opens::Nothing, nullptr, nullptr, kClick, After::Nothing},
    MenuCase{"Tag8", 8, Opens::Nothing, nullptr, nullptr, kClick, After::Nothing},
    MenuCase{"TagMinus1", -1, Opens::Nothing, nullptr, nullptr, kClick, After::Nothing}),
    [](const testing::TestParamInfo<MenuCase>& info) { return std::string(info.param.name); });
// clang-format on

using MenuEdges = ProgramWindows;

TEST_F(MenuEdges, NewGameInTheMiddleDropsTheGameWithoutTouchingTheTable)
{
    MoveOnce();
    // Any save would make the file again.
    QFile::remove(QString::fromStdString(store));

    Then(Click("Yes"));
    PressAndRelease(form->Image2);

    EXPECT_EQ(form->SCORE->text(), QStringLiteral("1"));
    EXPECT_EQ(EnabledSquares(), 64);
    // The one showing is the Yes/No card itself.
    ASSERT_EQ(showings.size(), 1u) << "no name entry for a dropped game";
    for (int place = 0; place < kHighScorePlaces; ++place) {
        EXPECT_EQ(HighScoreTable.Scores[place], 0);
        EXPECT_EQ(HighScoreTable.Names[place], "");
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(store))) << "the store was written";
}

// The card keeps its Tag from one showing to the next, and Escape or Space leaves it alone. So the
// first Quit finds -1 and does nothing, Y on New sets 1, and the second Quit still finds that 1
// and asks to end the program.
TEST_F(MenuEdges, OtherKeyOnQuitCountsAsNoUntilAnEarlierYes)
{
    Then(Key(Qt::Key_Escape));
    PressAndRelease(form->Image7);
    EXPECT_EQ(form3->Tag(), -1);
    EXPECT_EQ(terminateRequests, 0) << "in a fresh program the card starts with no answer";

    Then(Key(Qt::Key_Y));
    PressAndRelease(form->Image2);
    ASSERT_EQ(form3->Tag(), 1);

    Then(Key(Qt::Key_Space));
    PressAndRelease(form->Image7);
    EXPECT_EQ(terminateRequests, 1) << "the earlier Yes still stands";
    EXPECT_EQ(showings.size(), 3u);
}

TEST_F(MenuEdges, ReleaseAwayFromTheButtonStillActs)
{
    Then(Key(Qt::Key_Return));
    PressAndRelease(form->Image5, Qt::RightButton, QPoint(700, 470));  // beyond the window's right edge
    ASSERT_EQ(showings.size(), 1u);
    EXPECT_EQ(showings[0].window, form2);
    // The rules and about cards share form2, so the window alone does not tell which was opened;
    // the picture does.
    EXPECT_EQ(showings[0].picture, form2->RULES()->picture().toImage());
    EXPECT_TRUE(form->Image5->pictureShown());

    PressAndRelease(form->Image3, Qt::MiddleButton, CenterOfSquare(40));
    EXPECT_TRUE(form->Panel1->isVisible());
    EXPECT_EQ(cues, std::vector<std::string>(2, "Clk.wav"));
    EXPECT_EQ(form->SCORE->text(), QStringLiteral("1")) << "the release over the board moved nothing";
}

TEST_F(MenuEdges, MusicTwiceRestoresThePictureAndHidesThePanel)
{
    const QImage out = form->music_out->picture().toImage();
    const QImage in = form->music_in->picture().toImage();
    PressAndRelease(form->Image3);
    EXPECT_EQ(form->Image3->picture().toImage(), in);
    EXPECT_TRUE(form->Panel1->isVisible());
    PressAndRelease(form->Image3);
    EXPECT_EQ(form->Image3->picture().toImage(), out);
    EXPECT_FALSE(form->Panel1->isVisible());
    EXPECT_FALSE(form->MusicPanelShown);

    // A double-click is two presses and two releases.
    QTest::mouseDClick(window, Qt::LeftButton, {}, Center(form->Image3));
    EXPECT_EQ(form->Image3->picture().toImage(), out);
    EXPECT_FALSE(form->Panel1->isVisible());
    // The two toggles of the double-click cancel out, so only the cues show that they happened:
    // two from the single clicks and two from the double-click make 4.
    EXPECT_EQ(cues, std::vector<std::string>(4, "Clk.wav"));
    EXPECT_TRUE(showings.empty());
}

namespace {

// Counts the presses that reach the widgets it is installed on. Returning false lets each event go
// on, so the widgets behave as they would without it. The second press of a double-click has an
// event type of its own and is not counted.
struct PressCounter : QObject {
    int presses = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        presses += event->type() == QEvent::MouseButtonPress;
        return false;
    }
};

}

TEST_F(MenuEdges, ShownPanelTakesThePressesOnTheSquarePartsItCovers)
{
    // Qt drops an event filter when the filter object is destroyed, so the counters may live on
    // the stack.
    PressCounter square16, panel;
    form->BoardSquares[16]->installEventFilter(&square16);
    for (QWidget* part : form->Panel1->findChildren<QWidget*>())  // Image8 and the controls on it
        part->installEventFilter(&panel);
    // The panel covers x 199 to 325 and y 169 to 209. The point at y 190 lies in both it and
    // square 16; the one at y 165 lies in the square but above the panel.
    const QPoint covered(290, 190);  // square 16 spans top 163 to 200; the panel starts at 169
    const QPoint uncovered(290, 165);
    ASSERT_TRUE(form->BoardSquares[16]->geometry().contains(covered));

    // A right click is a press like any other to the counters but makes no move, so the board
    // stays the same between the steps.
    QTest::mouseClick(window, Qt::RightButton, {}, covered);
    EXPECT_EQ(square16.presses, 1) << "a hidden panel covers nothing";

    PressAndRelease(form->Image3);
    ASSERT_TRUE(form->Panel1->isVisible());
    QTest::mouseClick(window, Qt::RightButton, {}, covered);
    EXPECT_EQ(square16.presses, 1);
    EXPECT_EQ(panel.presses, 1);
    QTest::mouseClick(window, Qt::RightButton, {}, uncovered);
    EXPECT_EQ(square16.presses, 2);
    for (int covers : {17, 24, 25})
        EXPECT_TRUE(form->Panel1->geometry().intersects(form->BoardSquares[covers]->geometry())) << covers;
}

TEST_F(MenuEdges, QuitAnsweredYesEndsTheLoopOnceTheHandlerIsDone)
{
    bool handlerDone = false;
    const int result = RunInLoop([&] {
        Then(Click("Yes"));
        PressAndRelease(form->Image7);
        // Reached only when PressAndRelease has returned, so a true flag shows that the request to
        // quit did not cut the handler short.
        handlerDone = true;
    });
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(handlerDone);
    EXPECT_EQ(showings.size(), 1u);
}

TEST_F(MenuEdges, QuitAnsweredNoKeepsTheLoopRunning)
{
    const int result = RunInLoop([&] {
        Then(Click("No"));
        PressAndRelease(form->Image7);
    });
    EXPECT_EQ(result, kStillRunning);
    // Shows that the question was really asked; the loop would also keep running if no card had
    // opened.
    EXPECT_EQ(showings.size(), 1u);
}

TEST_F(MenuEdges, ClosingTheMainWindowMidGameEndsTheLoopTouchingNothing)
{
    MoveOnce();
    QFile::remove(QString::fromStdString(store));
    // Closed from within the running loop, because it is the end of that loop that the close has
    // to bring about.
    const int result = RunInLoop([&] { form->close(); });
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(showings.empty()) << "no question on close";
    EXPECT_FALSE(QFile::exists(QString::fromStdString(store)));
}
