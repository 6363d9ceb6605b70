// The windows as a screen reader sees them through Qt's accessibility
// interfaces, and the press action that plays a click.

#include "tests/ui/program_windows.h"
#include "ui/menu_tags.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTreeWidget>

#include <cstdlib>

namespace {

QAccessibleInterface* Accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// Runs the press action of the control on the modal window that is up, as
// a screen reader would, and waits for the window to close.
Answer PressAccessibly(const char* child)
{
    return [child](QWindow*) {
        QWidget* modal = QApplication::activeModalWidget();
        auto* control = modal->findChild<QWidget*>(QLatin1String(child));
        ASSERT_NE(control, nullptr) << child;
        Accessible(control)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !modal->isVisible(); }, 2000)) << child << " did not close its window";
    };
}

// The open squares a knight's move away, top row first and left to right,
// as a chess player names them: "c3, d2".
QString OpenSquaresSaid(const GameState& state)
{
    QStringList said;
    for (int y = 1; y <= 8; ++y)
        for (int x = 1; x <= 8; ++x) {
            const int dx = std::abs(x - state.KnightX), dy = std::abs(y - state.KnightY);
            if (dx * dy == 2 && !state.Visited[SquareIndex(x, y)])
                said << QString(QChar(u'a' + x - 1)) + QString::number(9 - y);
        }
    return said.join(QStringLiteral(", "));
}

class Accessibility : public ProgramWindows {
protected:
    // The press action, then the event loop until the click it plays is over.
    static void Press(QWidget* control)
    {
        QAccessibleInterface* button = Accessible(control);
        ASSERT_NE(button->actionInterface(), nullptr);
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTest::qWait(300);
    }

    QString SquareName(int index) const { return Accessible(form->BoardSquares[index])->text(QAccessible::Name); }
};

}  // namespace

TEST_F(Accessibility, MenuPicturesArePushButtonsNamedInWordsWithTheirHintsAsDescriptions)
{
    const struct {
        PictureControl* TForm1::*button;
        int tag;
        const char* name;
        const char* hint;  // and, for Music, whether its panel is shown
    } rows[] = {
        // clang-format off
        {&TForm1::Image2, kNewTag, "New game", "Start a new game"},
        {&TForm1::Image3, kMusicTag, "Music", "Control the Music. The music panel is hidden."},
        {&TForm1::Image4, kFameTag, "High scores", "The High Scores"},
        {&TForm1::Image5, kRulesTag, "Rules", "The Simple Rules of Brambleroute"},
        {&TForm1::Image6, kAboutTag, "About", "About Brambleroute"},
        {&TForm1::Image7, kQuitTag, "Quit", "Quit Playing"},
        // clang-format on
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        PictureControl* button = form->*row.button;
        EXPECT_EQ(button->tag(), row.tag);
        QAccessibleInterface* a = Accessible(button);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), QAccessible::Button);
        EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8(row.name));
        EXPECT_EQ(a->text(QAccessible::Description), QString::fromUtf8(row.hint));
        EXPECT_EQ(a->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        EXPECT_TRUE(a->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()).isEmpty());
        EXPECT_FALSE(a->state().focusable) << "no new stop for the keyboard";
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
    }
    EXPECT_EQ(Accessible(form)->text(QAccessible::Name), QStringLiteral("Brambleroute"));
}

// The main window is a frame; the credit strip reads its lines as one line,
// without the empty line above the product name, whichever text it shows.
TEST_F(Accessibility, MainWindowIsAFrameAndTheCreditStripReadsWithoutItsBlankLine)
{
    EXPECT_EQ(Accessible(form)->role(), QAccessible::Window);
    EXPECT_EQ(Accessible(form->InfoLabel)->text(QAccessible::Name), QStringLiteral("Brambleroute"));
    QTest::mouseMove(window, Center(form->Label2));
    ASSERT_TRUE(form->InfoLabel->text().startsWith(QStringLiteral("Marrowfield\n")));
    EXPECT_EQ(Accessible(form->InfoLabel)->text(QAccessible::Name), QStringLiteral("Marrowfield WWW.MARROWFIELD.EXAMPLE"));
    QTest::mouseMove(window, Center(form->InfoLabel));
    EXPECT_EQ(Accessible(form->InfoLabel)->text(QAccessible::Name), QStringLiteral("Brambleroute"));
}

TEST_F(Accessibility, PicturesThatTakeNoClicksArePlainPictures)
{
    for (PictureControl* picture : {form->Image1, form->b0, form->b_D, form->b_K, form->b_S, form->Image8}) {
        SCOPED_TRACE(picture->objectName().toStdString());
        QAccessibleInterface* a = Accessible(picture);
        EXPECT_EQ(a->role(), QAccessible::Graphic);
        EXPECT_FALSE(a->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }
}

TEST_F(Accessibility, NoteButtonIsNamedInWords)
{
    QAccessibleInterface* a = Accessible(form->SpeedButton1);
    EXPECT_EQ(a->role(), QAccessible::Button);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Select MIDI file"));
    EXPECT_EQ(a->text(QAccessible::Description), QStringLiteral("Select Midi file"));
}

TEST_F(Accessibility, PressActionOnTheMenuPlaysTheClickAndNamesTheCardThatComesUp)
{
    const struct {
        PictureControl* TForm1::*button;
        const char* answer;  // pressed through its action on the card that comes up
        const char* card;
        const char* words;  // part of the card's description
        std::vector<std::string> cues;
    } rows[] = {
        // clang-format off
        {&TForm1::Image2, "No", "New game?", "Do you want to start a new game?", {"Clk.wav"}},
        {&TForm1::Image4, "OK", "High scores", "eight best results", {"Clk.wav"}},
        {&TForm1::Image5, "OK_BUTTON", "Rules", "Valid moves: Moves are made using the patterns below.", {"Clk.wav"}},
        {&TForm1::Image6, "OK_BUTTON", "About Brambleroute", "Devised by the Brambleroute developers.", {"Clk.wav", "about.wav"}},
        {&TForm1::Image7, "No", "Quit?", "Do you really want to quit Brambleroute?", {"Clk.wav"}},
        // clang-format on
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.card);
        showings.clear();
        cues.clear();
        Then(PressAccessibly(row.answer));
        PictureControl* button = form->*row.button;
        Accessible(button)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_TRUE(cues.empty()) << "the action only asks for the click; the loop plays it";
        EXPECT_TRUE(QTest::qWaitFor([&] { return !button->pictureShown(); }, 1000)) << "no pressed look";
        EXPECT_TRUE(QTest::qWaitFor([&] { return showings.size() == 1 && !showings[0].window->isVisible(); }, 3000));
        ASSERT_EQ(showings.size(), 1u);
        QAccessibleInterface* card = Accessible(showings[0].window);
        EXPECT_EQ(card->text(QAccessible::Name), QString::fromUtf8(row.card));
        EXPECT_TRUE(card->text(QAccessible::Description).contains(QString::fromUtf8(row.words)))
            << card->text(QAccessible::Description).toStdString();
        EXPECT_EQ(cues, row.cues);
        EXPECT_TRUE(button->pictureShown());
    }
    EXPECT_EQ(terminateRequests, 0);
    EXPECT_EQ(form->SCORE->text(), QStringLiteral("1"));
}

TEST_F(Accessibility, YesThroughItsActionAnswersTheCard)
{
    MoveOnce();
    Then(PressAccessibly("Yes"));
    Press(form->Image2);
    ASSERT_EQ(showings.size(), 1u);
    EXPECT_EQ(form3->Tag(), 1);
    EXPECT_EQ(form->SCORE->text(), QStringLiteral("1")) << "no new game after Yes";
}

TEST_F(Accessibility, PressActionDoesNothingWhereAClickWouldNotArrive)
{
    // Behind the modal card the main window takes no clicks, nor presses.
    Then([this](QWindow* w) {
        Press(form->Image5);
        EXPECT_EQ(cues, std::vector<std::string>{"Clk.wav"}) << "the Rules button sounded behind the card";
        PressAccessibly("No")(w);
    });
    Press(form->Image7);
    EXPECT_EQ(showings.size(), 1u);

    // A visited square is disabled: its press does nothing, not even the knock.
    const int start = form->Game().State().KnightIndex;
    MoveOnce();
    ASSERT_FALSE(form->BoardSquares[start]->isEnabled());
    EXPECT_TRUE(Accessible(form->BoardSquares[start])->state().disabled);
    Press(form->BoardSquares[start]);
    EXPECT_TRUE(cues.empty());
    EXPECT_EQ(form->Game().State().Score, 2);
}

// Off-screen Qt announces no change; app.accessible_program hears them on the bus.
TEST_F(Accessibility, SquaresAreNamedByTheirPlaceAndState)
{
    const int start = form->Game().State().KnightIndex;
    for (int i = 0; i < 64; ++i) {
        QAccessibleInterface* a = Accessible(form->BoardSquares[i]);
        EXPECT_EQ(a->role(), QAccessible::Button);
        EXPECT_EQ(a->text(QAccessible::Name), SquarePlaceName(i) + (i == start ? QStringLiteral(", knight") : QStringLiteral(", open")));
        EXPECT_FALSE(a->state().disabled);
    }
    EXPECT_EQ(SquareName(0), QStringLiteral("a8, ") + (start == 0 ? "knight" : "open"));
    EXPECT_EQ(Accessible(form->SCORE)->text(QAccessible::Name), QStringLiteral("Score 1"));

    // A square that is no knight's move: the knock, and nothing changes.
    const auto knightMove = [start](int i) {
        const int dx = std::abs(SquareX(i) - SquareX(start)), dy = std::abs(SquareY(i) - SquareY(start));
        return (dx == 1 && dy == 2) || (dx == 2 && dy == 1);
    };
    int wrong = 0;
    while (wrong == start || knightMove(wrong))
        ++wrong;
    Press(form->BoardSquares[wrong]);
    EXPECT_EQ(cues, std::vector<std::string>{"Badclk.wav"});
    EXPECT_EQ(SquareName(wrong), SquarePlaceName(wrong) + QStringLiteral(", open"));
    cues.clear();

    const int to = testsupport::KnightMoveFrom(start);
    Press(form->BoardSquares[to]);
    EXPECT_EQ(cues, std::vector<std::string>{"Clk.wav"});
    EXPECT_EQ(SquareName(to), SquarePlaceName(to) + QStringLiteral(", knight"));
    EXPECT_EQ(SquareName(start), SquarePlaceName(start) + QStringLiteral(", visited"));
    EXPECT_TRUE(Accessible(form->BoardSquares[start])->state().disabled);
    EXPECT_EQ(Accessible(form->SCORE)->text(QAccessible::Name), QStringLiteral("Score 2"));
}

// The list is read as a list, not as Qt's tree of cells: its items are the
// rows, best first, each named by its name and score, in the place it is drawn.
TEST_F(Accessibility, HighScoreListReadsAsAListOfItsEightRows)
{
    const char* names[] = {"Ada", "Bo", "", "Cy", "Di", "Ed", "Flo", ""};
    const int scores[] = {12, 11, 9, 8, 7, 5, 2, 0};
    QStringList expected;
    for (int place = 0; place < kHighScorePlaces; ++place) {
        HighScoreTable.Names[place] = names[place];
        HighScoreTable.Scores[place] = scores[place];
        expected << QString::number(place + 1) + QStringLiteral(". ")
                + (*names[place] ? QString::fromLatin1(names[place]) : QStringLiteral("Brambleroute")) + u' ' + QString::number(scores[place]);
    }
    expected.back() = QStringLiteral("8. empty");  // no name and no score: a place never filled
    Then([&](QWindow* w) {
        QAccessibleInterface* list = Accessible(form4->ListView1());
        EXPECT_EQ(list->role(), QAccessible::List);
        EXPECT_EQ(list->text(QAccessible::Name), QStringLiteral("High scores"));
        EXPECT_EQ(list->tableInterface(), nullptr) << "a list of rows, not a table of cells";
        ASSERT_EQ(list->childCount(), 8);
        QStringList read;
        int below = list->rect().top();
        for (int row = 0; row < 8; ++row) {
            SCOPED_TRACE(row);
            QAccessibleInterface* item = list->child(row);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->role(), QAccessible::ListItem);
            EXPECT_EQ(item->parent(), list);
            EXPECT_EQ(list->indexOfChild(item), row);
            EXPECT_EQ(list->child(row), item) << "one item for a row, asked twice";
            read << item->text(QAccessible::Name);
            const QRect place = item->rect();
            EXPECT_TRUE(list->rect().contains(place)) << "flat review reads it where it is drawn";
            EXPECT_GE(place.top(), below) << "above the row before it";
            below = place.bottom();
            EXPECT_EQ(list->childAt(place.center().x(), place.center().y()), item);
            EXPECT_FALSE(item->state().invisible);
            EXPECT_FALSE(item->state().selected);
        }
        EXPECT_EQ(read, expected);
        EXPECT_EQ(list->child(8), nullptr);

        // The arrow keys move the selection; the focused row is the one reached.
        ASSERT_TRUE(list->state().focused);
        for (const auto& [key, row] : {std::pair{Qt::Key_Down, 1}, std::pair{Qt::Key_Down, 2}, std::pair{Qt::Key_Up, 1}}) {
            QTest::keyClick(w, key);
            ASSERT_EQ(form4->ListView1()->currentItem(), form4->ListView1()->topLevelItem(row));
            EXPECT_EQ(list->focusChild(), list->child(row));
            for (int other = 0; other < 8; ++other) {
                SCOPED_TRACE(other);
                EXPECT_EQ(list->child(other)->state().selected, other == row);
                EXPECT_EQ(list->child(other)->state().focused, other == row);
            }
        }
        PressAccessibly("OK")(w);
    });
    Press(form->Image4);
    ASSERT_EQ(showings.size(), 1u);
}

TEST_F(Accessibility, NameEntryFieldIsAnEditableTextThatRefusesTheBracket)
{
    EXPECT_EQ(Accessible(form5)->text(QAccessible::Name), QStringLiteral("Enter your name"));
    QAccessibleInterface* field = Accessible(form5->Edit1());
    EXPECT_EQ(field->role(), QAccessible::EditableText);
    EXPECT_EQ(field->text(QAccessible::Name), QStringLiteral("Your name"));
    QAccessibleEditableTextInterface* editable = field->editableTextInterface();
    ASSERT_NE(editable, nullptr);
    editable->replaceText(0, static_cast<int>(form5->Edit1()->text().size()), QStringLiteral("A[da"));
    EXPECT_EQ(form5->Edit1()->text(), QStringLiteral("Ada"));
}

// A screen reader follows the keyboard focus: the knight's square holds it,
// with the score as its description, and each window that opens gives it to
// its first control; none of them becomes a stop for Tab.
TEST_F(Accessibility, FocusFollowsTheKnightAndEveryWindowThatOpens)
{
    int knight = form->Game().State().KnightIndex;
    EXPECT_EQ(form->focusWidget(), form->BoardSquares[knight]);
    EXPECT_EQ(Accessible(form->BoardSquares[knight])->text(QAccessible::Description),
              QStringLiteral("Score 1. Moves: %1.").arg(OpenSquaresSaid(form->Game().State())));

    const int from = knight;
    MoveOnce();
    knight = form->Game().State().KnightIndex;
    EXPECT_EQ(form->focusWidget(), form->BoardSquares[knight]);
    EXPECT_TRUE(Accessible(form->BoardSquares[knight])->state().focused);
    EXPECT_EQ(Accessible(form->BoardSquares[knight])->text(QAccessible::Description),
              QStringLiteral("Score 2. Moves: %1.").arg(OpenSquaresSaid(form->Game().State())));
    EXPECT_EQ(Accessible(form->BoardSquares[from])->text(QAccessible::Description), QString());

    // A short window's words come again with its first control, for a reader
    // that reached the window unheard.
    const struct {
        PictureControl* TForm1::*button;
        const char* focused;  // on the window that opens
        const char* answer;
        const char* repeated;  // the control's description
    } rows[] = {
        // clang-format off
        {&TForm1::Image2, "Yes", "No", "New game? Do you want to start a new game? Y for yes, N for no."},
        {&TForm1::Image4, "ListView1", "OK", "High scores The eight best results on this machine, best first, each with its name and score."},
        {&TForm1::Image5, "OK_BUTTON", "OK_BUTTON", ""},
        {&TForm1::Image6, "OK_BUTTON", "OK_BUTTON", ""},
        {&TForm1::Image7, "Yes", "No", "Quit? Do you really want to quit Brambleroute? Y for yes, N for no."},
        // clang-format on
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.focused);
        QString focused, repeated;
        Then([&](QWindow* w) {
            QWidget* modal = QApplication::activeModalWidget();
            focused = modal->focusWidget() ? modal->focusWidget()->objectName() : QString();
            repeated = modal->focusWidget() ? Accessible(modal->focusWidget())->text(QAccessible::Description) : QString();
            PressAccessibly(row.answer)(w);
        });
        Press(form->*row.button);
        EXPECT_EQ(focused, QLatin1String(row.focused));
        EXPECT_EQ(repeated, QLatin1String(row.repeated));
        EXPECT_EQ(form->focusWidget(), form->BoardSquares[knight]) << "the board's focus waits for the window to close";
    }
    for (QWidget* button : std::initializer_list<QWidget*>{form2->OK_BUTTON(), form3->Yes(), form3->No(), form->BoardSquares[knight]})
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus) << button->objectName().toStdString();

    // The name entry opened by a key, and a new game: the field, then the new knight.
    QString focused;
    Then([&](QWindow* w) {
        focused = QApplication::activeModalWidget()->focusWidget()->objectName();
        QTest::keyClick(w, Qt::Key_Return);
    });
    QTest::keyClick(window, Qt::Key_A);
    EXPECT_EQ(focused, QStringLiteral("Edit1"));
    Then(PressAccessibly("Yes"));
    Press(form->Image2);
    ASSERT_EQ(form->SCORE->text(), QStringLiteral("1"));
    EXPECT_EQ(form->focusWidget(), form->BoardSquares[form->Game().State().KnightIndex]);
}

// A control the player reached with Tab keeps the keys while the knight moves.
TEST_F(Accessibility, MusicBarKeepsTheFocusThroughAMove)
{
    PressAndRelease(form->Image3);
    QTest::keyClick(window, Qt::Key_Tab);
    ASSERT_EQ(form->focusWidget(), form->MediaPlayer1);
    MoveOnce();
    EXPECT_EQ(form->focusWidget(), form->MediaPlayer1);
}
