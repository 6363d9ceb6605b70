// The main window while a screen reader reads it: what the knight's square
// says after a refused click, the music panel's buttons as focus stops of
// their own, and a square under the panel that a reader's click can reach.
#include "game/knight_moves.h"
#include "tests/ui/music_panel_fixture.h"
#include "ui/screen_reader_keys.h"

#include <QAccessible>

namespace {

bool ReaderOn()
{
    return true;
}

QAccessibleInterface* Accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

class ReaderBoard : public ProgramWindows {
protected:
    void BeforeShow() override { SetReaderActiveCheck(ReaderOn); }
    void TearDown() override
    {
        SetReaderActiveCheck(nullptr);
        ProgramWindows::TearDown();
    }
    QString KnightWords() const { return Accessible(form->BoardSquares[form->Game().State().KnightIndex])->text(QAccessible::Description); }
};

class ReaderPanel : public MusicPanel {
protected:
    void BeforeShow() override
    {
        SetReaderActiveCheck(ReaderOn);
        MusicPanel::BeforeShow();
    }
    void TearDown() override
    {
        SetReaderActiveCheck(nullptr);
        MusicPanel::TearDown();
    }
    QWidget* Knight() const { return form->BoardSquares[form->Game().State().KnightIndex]; }
    // The names of the focus stops Tab (or Shift+Tab) goes through from the knight's square back to it.
    std::vector<std::string> TabRound(Qt::Key key)
    {
        Knight()->setFocus();
        std::vector<std::string> stops;
        for (int i = 0; i < 8; ++i) {
            QTest::keyClick(window, key);
            QWidget* focused = QApplication::focusWidget();
            if (focused == Knight())
                return stops;
            stops.push_back(focused ? Accessible(focused)->text(QAccessible::Name).toStdString() : "(none)");
        }
        stops.push_back("(never back on the knight)");
        return stops;
    }
};

}  // namespace

// With a reader the refusal goes with the focus, to the score and back to
// the knight's square, so that every refused click changes it; the next move
// takes it to the new knight with only its own words. Without a reader the
// refusal is the knight's description and the focus stays.
TEST_F(ReaderBoard, RefusedClickGoesWithTheFocusToTheScoreAndBack)
{
    const int knight = form->Game().State().KnightIndex;
    int refused = 0;
    while (refused == knight || IsKnightMove(knight, refused))
        ++refused;
    PictureControl* knightSquare = form->BoardSquares[knight];
    const QString plain = KnightWords();
    ASSERT_TRUE(plain.startsWith(QStringLiteral("Score 1. Moves: "))) << plain.toStdString();
    const QString said = QStringLiteral("%1 is not a knight's move. ").arg(SquarePlaceName(refused)) + plain;
    const auto name = [](QWidget* w) { return Accessible(w)->text(QAccessible::Name); };

    ClickSquare(refused);
    EXPECT_EQ(QApplication::focusWidget(), form->SCORE);
    EXPECT_EQ(name(form->SCORE), said);
    EXPECT_EQ(KnightWords(), plain);
    ClickSquare(refused);
    EXPECT_EQ(QApplication::focusWidget(), knightSquare) << "the same click again: back, the words with it";
    EXPECT_EQ(KnightWords(), said);
    EXPECT_EQ(name(form->SCORE), QStringLiteral("Score 1"));
    ClickSquare(knight);
    EXPECT_EQ(QApplication::focusWidget(), form->SCORE);
    EXPECT_EQ(name(form->SCORE), QStringLiteral("%1 is not a knight's move. ").arg(SquarePlaceName(knight)) + plain);
    EXPECT_EQ(form->Game().State().KnightIndex, knight);
    EXPECT_TRUE(showings.empty());
    QTest::keyClick(window, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->SCORE) << "Tab finds no stop, as from the knight's square";

    MoveOnce();
    EXPECT_EQ(QApplication::focusWidget(), form->BoardSquares[form->Game().State().KnightIndex]);
    EXPECT_TRUE(KnightWords().startsWith(QStringLiteral("Score 2. Moves: "))) << KnightWords().toStdString();
    EXPECT_EQ(name(form->SCORE), QStringLiteral("Score 2"));

    SetReaderActiveCheck(nullptr);
    PictureControl* now = form->BoardSquares[form->Game().State().KnightIndex];
    const QString before = KnightWords();
    ClickSquare(refused);
    EXPECT_EQ(QApplication::focusWidget(), now) << "without a reader the focus stays";
    EXPECT_EQ(KnightWords(), QStringLiteral("%1 is not a knight's move. ").arg(SquarePlaceName(refused)) + before);
    EXPECT_EQ(name(form->SCORE), QStringLiteral("Score 2"));
}

TEST_F(ReaderPanel, PanelAndItsButtonsAreNamedAndTheNoteButtonTakesTheFocus)
{
    QAccessibleInterface* panel = Accessible(form->Panel1);
    EXPECT_EQ(panel->role(), QAccessible::Grouping);
    EXPECT_EQ(panel->text(QAccessible::Name), QStringLiteral("Music panel"));
    EXPECT_FALSE(panel->state().invisible);
    QAccessibleInterface* bar = Accessible(form->MediaPlayer1);
    EXPECT_EQ(bar->role(), QAccessible::ToolBar);
    EXPECT_EQ(bar->text(QAccessible::Name), QStringLiteral("Music player"));
    EXPECT_EQ(Accessible(form->Image3)->text(QAccessible::Description), QStringLiteral("Control the Music. The music panel is shown."));
    EXPECT_EQ(QApplication::focusWidget(), form->SpeedButton1) << "the reader says the panel's first button";

    const struct {
        QWidget* button;
        const char* name;
        bool enabled;
    } buttons[] = {
        {form->SpeedButton1, "Select MIDI file", true},
        {Bar(BarButton::Play), "Play", false},
        {Bar(BarButton::Pause), "Pause", false},
        {Bar(BarButton::Stop), "Stop", false},
    };
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.name);
        QAccessibleInterface* a = Accessible(b.button);
        EXPECT_EQ(a->role(), QAccessible::Button);
        EXPECT_EQ(a->text(QAccessible::Name), QLatin1String(b.name));
        EXPECT_TRUE(a->state().focusable);
        EXPECT_EQ(a->state().disabled, !b.enabled);
    }
    EXPECT_EQ(TabRound(Qt::Key_Tab), (std::vector<std::string>{"Select MIDI file"})) << "nothing open: only the note button";
}

// Tab goes round the knight's square and the enabled buttons; Space and Enter
// press the focused one, and a button that goes grey hands the focus on.
TEST_F(ReaderPanel, TabGoesRoundTheKnightAndTheButtonsThatCanBePressed)
{
    Choose(QStringLiteral("/music/tune.mid"));
    EXPECT_EQ(Accessible(form->SpeedButton1)->text(QAccessible::Description), QStringLiteral("tune.mid is ready to play."));
    EXPECT_EQ(TabRound(Qt::Key_Tab), (std::vector<std::string>{"Select MIDI file", "Play"}));
    EXPECT_EQ(TabRound(Qt::Key_Backtab), (std::vector<std::string>{"Play", "Select MIDI file"}));

    Bar(BarButton::Play)->setFocus();
    device->calls.clear();
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_EQ(Buttons(), (Enabled{false, true, true}));
    EXPECT_EQ(QApplication::focusWidget(), Bar(BarButton::Pause)) << "Play went grey under the focus";
    EXPECT_EQ(TabRound(Qt::Key_Tab), (std::vector<std::string>{"Select MIDI file", "Pause", "Stop"}));
    Bar(BarButton::Stop)->setFocus();
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_EQ(device->calls, (std::vector<std::string>{"Play", "Stop"}));
    EXPECT_EQ(QApplication::focusWidget(), Bar(BarButton::Play));
    QTest::keyClick(window, Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), Bar(BarButton::Play)) << "Pause and Stop are grey";
    EXPECT_TRUE(showings.empty()) << "no key here opened the name entry";

    // Hiding the panel from its own focus puts the focus back on the knight.
    PressAndRelease(form->Image3);
    EXPECT_FALSE(form->Panel1->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), Knight());
    EXPECT_EQ(Accessible(form->Image3)->text(QAccessible::Description), QStringLiteral("Control the Music. The music panel is hidden."));
}

// A square the panel partly covers is told where it shows, so a reader's
// click there reaches the square and not the panel.
TEST_F(ReaderPanel, SquareUnderThePanelIsToldWhereItShows)
{
    for (int index : {SquareIndex(1, 3), SquareIndex(2, 3), SquareIndex(1, 4), SquareIndex(2, 4)}) {
        SCOPED_TRACE(SquarePlaceName(index).toStdString());
        PictureControl* square = form->BoardSquares[index];
        const QRect told = Accessible(square)->rect();
        EXPECT_TRUE(QRect(square->mapToGlobal(QPoint(0, 0)), square->size()).contains(told));
        EXPECT_FALSE(told.isEmpty());
        EXPECT_EQ(form->childAt(form->mapFromGlobal(told.center())), square);
    }
    PressAndRelease(form->Image3);
    PictureControl* a6 = form->BoardSquares[SquareIndex(1, 3)];
    EXPECT_EQ(Accessible(a6)->rect(), QRect(a6->mapToGlobal(QPoint(0, 0)), a6->size())) << "hidden, it covers nothing";
}
