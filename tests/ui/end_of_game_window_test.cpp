#include "tests/support/start_square.h"
#include "tests/ui/program_windows.h"

#include <QAccessible>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTreeWidget>

namespace {

const int kStart = SquareIndex(2, 3);
// From column 2 row 3: 4,4 then 3,2 then 1,1, where every knight move is used up.
const int kMoves[] = {SquareIndex(4, 4), SquareIndex(3, 2), SquareIndex(1, 1)};

class EndOfGame : public ProgramWindows {
protected:
    void SetUp() override { Start(testsupport::ClockForStartSquare(kStart, testsupport::kFakeNow)); }

    void PlayToTheEnd()
    {
        ASSERT_EQ(form->Game().State().KnightIndex, kStart);
        for (int square : kMoves)
            ClickSquare(square);
    }

    HighScores Stored() const
    {
        HighScores table;
        LoadHighScoresFrom(store, table);
        return table;
    }

    static void ExpectOnlyEntry(const HighScores& table, const std::string& name, int score)
    {
        EXPECT_EQ(table.Names[0], name);
        EXPECT_EQ(table.Scores[0], score);
        for (int place = 1; place < kHighScorePlaces; ++place) {
            EXPECT_EQ(table.Names[place], "") << place;
            EXPECT_EQ(table.Scores[place], 0) << place;
        }
    }
};

const std::vector<std::string> kCuesBeforeTheCard{"Clk.wav", "Clk.wav", "Clk.wav", "GameOvr.wav"};

}

TEST_F(EndOfGame, YesEntersTheNameSavesAndStartsTheNextGame)
{
    Then(Click("Yes"));
    Then(Type("Ada"));
    PlayToTheEnd();

    ASSERT_EQ(showings.size(), 2u);
    EXPECT_EQ(showings[0].window, form3);
    EXPECT_TRUE(showings[0].placedOverMainWindow);
    EXPECT_EQ(showings[0].picture, form3->PLAYAGAIN()->picture().toImage());
    EXPECT_EQ(showings[0].cues, kCuesBeforeTheCard);
    EXPECT_EQ(showings[1].window, form5);
    EXPECT_TRUE(showings[1].placedOverMainWindow);
    EXPECT_EQ(showings[1].enabledSquares, 0) << "the board freezes once the card closes";

    ExpectOnlyEntry(HighScoreTable, "Ada", 4);
    ExpectOnlyEntry(Stored(), "Ada", 4);
    EXPECT_EQ(terminateRequests, 0);
    EXPECT_EQ(form->SCORE->text(), QStringLiteral("1"));
    EXPECT_EQ(EnabledSquares(), 64);
    EXPECT_EQ(cues, kCuesBeforeTheCard);
}

// The card opens over the last move, before a screen reader has said it: the
// question tells how the game ended, each time afresh.
TEST_F(EndOfGame, PlayAgainCardTellsAScreenReaderWhereTheKnightEndedAndTheScore)
{
    QStringList described;
    const auto describe = [&](QWindow* w) {
        described << QAccessible::queryAccessibleInterface(form3)->text(QAccessible::Description);
        Click("Yes")(w);
    };
    Then(describe);
    Then(Type("Ada"));
    PlayToTheEnd();
    EXPECT_EQ(described.value(0),
              QStringLiteral("GAME OVER. Would you like to play Brambleroute again? The knight ended on a8. Score 4. No move left. Y for yes, N for no."));

    // The other questions are asked without it, their keys said all the same.
    QString newGame;
    Then([&](QWindow* w) {
        newGame = QAccessible::queryAccessibleInterface(form3)->text(QAccessible::Description);
        Click("No")(w);
    });
    PressAndRelease(form->Image2);
    EXPECT_EQ(newGame, QStringLiteral("Do you want to start a new game? Y for yes, N for no."));
}

// The name entry says the score and the place it reaches; the next game's
// knight says the result was saved, once.
TEST_F(EndOfGame, NameEntryTellsThePlaceAndTheNextGameTheSave)
{
    HighScoreTable.Names[0] = "Kim";
    HighScoreTable.Scores[0] = 64;
    HighScoreTable.Names[1] = "Lu";
    HighScoreTable.Scores[1] = 3;
    QString entryWords;
    Then(Click("Yes"));
    Then([&](QWindow* w) {
        entryWords = QAccessible::queryAccessibleInterface(form5)->text(QAccessible::Description);
        Type("Ada")(w);
    });
    PlayToTheEnd();

    EXPECT_EQ(entryWords, QStringLiteral("High Score: type your name for the table. Score 4, place 2 of 8."));
    const auto knightWords = [this] {
        return QAccessible::queryAccessibleInterface(form->BoardSquares[form->Game().State().KnightIndex])->text(QAccessible::Description);
    };
    EXPECT_TRUE(knightWords().startsWith(QStringLiteral("Ada saved in place 2 of 8. Score 1. Moves: "))) << knightWords().toStdString();
    MoveOnce();
    EXPECT_TRUE(knightWords().startsWith(QStringLiteral("Score 2. Moves: "))) << knightWords().toStdString();
}

TEST_F(EndOfGame, NoSavesTheEntryBeforeTheEnd)
{
    bool savedBeforeTheEnd = false;
    form->SetTerminate([this, &savedBeforeTheEnd] {
        ++terminateRequests;
        savedBeforeTheEnd = Stored().Scores[0] == 4;
    });
    Then(Click("No"));
    Then(Type("Bo"));
    PlayToTheEnd();

    EXPECT_EQ(showings.size(), 2u);
    EXPECT_EQ(terminateRequests, 1);
    EXPECT_TRUE(savedBeforeTheEnd);
    ExpectOnlyEntry(Stored(), "Bo", 4);
    EXPECT_EQ(form->SCORE->text(), QStringLiteral("4"));
    EXPECT_EQ(EnabledSquares(), 0);
    EXPECT_TRUE(ShowsLook(kMoves[2], form->b_K));
}

TEST_F(EndOfGame, ResultThatDoesNotQualifyAsksNoNameAndWritesNothing)
{
    HighScores full;
    for (int place = 0; place < kHighScorePlaces; ++place) {
        full.Names[place] = "p" + std::to_string(place);
        full.Scores[place] = 20 - place;
    }
    HighScoreTable = full;
    QFile::remove(QString::fromStdString(store));
    Then(Click("Yes"));
    PlayToTheEnd();

    ASSERT_EQ(showings.size(), 1u);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(store)));
    EXPECT_EQ(HighScoreTable.Names[7], "p7");
    EXPECT_EQ(form->SCORE->text(), QStringLiteral("1"));
}

// The end is asked for after two nested modal loops have run in the click.
TEST_F(EndOfGame, AnswerOtherThanYesEndsTheLoopAfterTheSave)
{
    const int result = RunInLoop([&] {
        Then(Key(Qt::Key_N));
        Then(Type("Di"));
        PlayToTheEnd();
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(showings.size(), 2u);
    ExpectOnlyEntry(Stored(), "Di", 4);
}

// The error reaches the standard error display around the click; the game
// neither restarts nor ends, and the menu's New starts the next one.
TEST_F(EndOfGame, FailingSaveShowsTheErrorAndLeavesTheBoardFrozen)
{
    qputenv("BRAMBLEROUTE_REGISTRY", dir.path().toLocal8Bit());  // a folder: every save fails
    Then(Click("Yes"));
    Then(Type("Cy"));
    Then(Accept());
    PlayToTheEnd();

    ASSERT_EQ(showings.size(), 3u);
    EXPECT_EQ(showings[2].text, QStringLiteral("Failed to set data for '0'")) << "no full stop after a quote";
    EXPECT_EQ(terminateRequests, 0);
    EXPECT_EQ(form->SCORE->text(), QStringLiteral("4"));
    EXPECT_EQ(EnabledSquares(), 0);
    ExpectOnlyEntry(HighScoreTable, "Cy", 4);

    QString firstRow;
    Then([&](QWindow* w) {
        const QTreeWidgetItem* row = form4->ListView1()->topLevelItem(0);
        firstRow = row ? row->text(0) + u' ' + row->text(1) : QString();
        QTest::mouseClick(w, Qt::LeftButton, {}, form4->OK()->geometry().center());
    });
    PressAndRelease(form->Image4);
    EXPECT_EQ(firstRow, QStringLiteral("Cy 4"));

    Then(Click("Yes"));
    PressAndRelease(form->Image2);
    EXPECT_EQ(form->SCORE->text(), QStringLiteral("1"));
    EXPECT_EQ(EnabledSquares(), 64);
    EXPECT_EQ(terminateRequests, 0);
}

// The name entry opens with "Edit1" all selected; a "[" typed over it is
// refused and leaves the field exactly as it was, selection and undo included.
TEST_F(EndOfGame, LeftBracketTypedOverTheOfferedNameLeavesItAsItWas)
{
    QString text, selected;
    bool undoAvailable = true;
    Then(Click("Yes"));
    Then([&](QWindow* w) {
        QTest::keyClick(w, '[');
        text = form5->Edit1()->text();
        selected = form5->Edit1()->selectedText();
        undoAvailable = form5->Edit1()->isUndoAvailable();
        QTest::keyClick(w, Qt::Key_Return);
    });
    PlayToTheEnd();

    EXPECT_EQ(text, QStringLiteral("Edit1"));
    EXPECT_EQ(selected, QStringLiteral("Edit1"));
    EXPECT_FALSE(undoAvailable);
    ExpectOnlyEntry(Stored(), "Edit1", 4);
}

// A screen reader's press on the last square holds it down for a moment; a
// click that comes meanwhile ends the game, and the press's release, which
// then arrives with the play-again card up, ends nothing more: one entry.
TEST_F(EndOfGame, PressActionAndAClickOnTheLastSquareAtOnceEndTheGameOnce)
{
    ClickSquare(kMoves[0]);
    ClickSquare(kMoves[1]);
    PictureControl* last = form->BoardSquares[kMoves[2]];

    // The card stays up until the press's release has come and gone.
    StopAnsweringModals();
    int cards = 0, entries = 0;
    QTimer player;
    QObject::connect(&player, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->windowHandle() || !modal->windowHandle()->isExposed())
            return;
        if (modal == form3 && !last->assistedClickPending()) {
            ++cards;
            Click("No")(modal->windowHandle());
        } else if (modal == form5) {
            ++entries;
            Type("Ada")(modal->windowHandle());
        }
    });
    player.start(0);

    cues.clear();
    QSignalSpy pressed(last, &PictureControl::mousePressed);
    QAccessible::queryAccessibleInterface(last)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(pressed.wait(2000));
    ASSERT_TRUE(last->assistedClickPending()) << "the release is still to come";
    ClickSquare(kMoves[2]);
    player.stop();

    EXPECT_EQ(cues, (std::vector<std::string>{"Clk.wav", "GameOvr.wav"})) << "the release clicked the knight's square";
    EXPECT_EQ(cards, 1);
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(terminateRequests, 1);
    ExpectOnlyEntry(Stored(), "Ada", 4);
}
