/*
 * Checks the main window from outside: its child controls and their stacking, its look at
 * start-up, and what mouse and key events sent to its QWindow do to the game state, the labels and
 * the played cues. Results are read back through form, form5 and the cues list that the
 * ProgramWindows fixture supplies, and pictures are compared as images. A modal window runs its
 * own loop inside the event that opened it, so a test that may open one sets a timer beforehand to
 * look at the window and close it.
 */
#include "assets/pictures/places.h"
#include "tests/ui/program_windows.h"
#include "ui/menu_tags.h"

#include <QApplication>
#include <QDialog>
#include <QFontInfo>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The main window of the five that start-up makes, driven through its QWindow
// like a real display would.
class MainWindow : public ProgramWindows {
protected:
    // Each test answers the windows it opens itself.
    void SetUp() override
    {
        ProgramWindows::SetUp();
        // With no answerer left, the mouse or key call that opens a modal window returns only when
        // the test's own timer has closed it.
        StopAnsweringModals();
    }

    // Read afresh from the game on each call, so a test that needs the starting square has to
    // store it before the knight moves.
    int KnightIndex() const { return form->Game().State().KnightIndex; }
    // An open square one knight move from the knight.
    int KnightMoveTarget() const { return testsupport::KnightMoveFrom(KnightIndex()); }

    // Sends half a click to the window, not to a control, so Qt itself picks the control under the
    // point. A Release has to follow, at the same point or a different one.
    void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(window, button, {}, at);
    }
    // While a button is held, Qt delivers the release to the widget that took the press, whatever
    // lies under the point.
    void Release(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(window, button, {}, at);
    }
};

// One expected child of the form. The order of the rows is checked as well: it is the stacking
// order, lowest first. The tag is compared only for controls that prove to be a PictureControl;
// for other kinds its value is never looked at.
struct ControlRow {
    const char* name;
    QRect geometry;
    int tag;
    const char* hint;  // null: no tooltip
    bool shown;
};

}

TEST_F(MainWindow, ControlsOfTheLayout)
{
    // Some rows that are not shown hold pictures the other tests compare against, such as b_K for
    // the knight's square and music_in for the music button while its panel is open.
    const ControlRow rows[] = {
        {"Image1", {0, 0, 640, 480}, 0, nullptr, true},
        {"Image2", art::kNewPlace, kNewTag, "Start a new game", true},
        {"Image3", art::kMusicPlace, kMusicTag, "Control the Music", true},
        {"Image4", art::kFamePlace, kFameTag, "The High Scores", true},
        {"Image5", art::kRulesPlace, kRulesTag, "The Simple Rules of Brambleroute", true},
        {"Image6", art::kAboutPlace, kAboutTag, "About Brambleroute", true},
        {"Image7", art::kQuitPlace, kQuitTag, "Quit Playing", true},
        {"b0", {9, 128, 42, 38}, 0, nullptr, false},
        {"b_D", {9, 169, 42, 38}, 0, nullptr, false},
        {"b_K", {8, 211, 42, 38}, 0, nullptr, false},
        {"SCORE", art::kScoreBox, -1, nullptr, true},
        {"music_in", {329, 181, 140, 42}, kMusicTag, "Control the Music", false},
        {"music_out", {328, 137, 140, 42}, kMusicTag, "Control the Music", false},
        {"b_S", {9, 253, 42, 38}, 0, nullptr, false},
        {"Label1", art::kPublisherLogo, -1, nullptr, true},
        {"InfoLabel", art::kInfoArea, -1, nullptr, true},
        {"Label2", art::kMakerLogo, -1, nullptr, true},
        {"Panel1", {199, 169, 127, 41}, -1, nullptr, false},
    };
    // Qt keeps child widgets in stacking order, the lowest first, so a larger index means nearer
    // to the viewer.
    const QObjectList& stack = form->children();
    int below = -1;
    for (const ControlRow& row : rows) {
        SCOPED_TRACE(row.name);
        // The search stops at direct children, so a control that had slipped into the panel would
        // be reported as absent here.
        auto* control = form->findChild<QWidget*>(QLatin1String(row.name), Qt::FindDirectChildrenOnly);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->geometry(), row.geometry);
        EXPECT_EQ(control->isVisible(), row.shown);
        EXPECT_EQ(control->toolTip(), row.hint ? QString::fromUtf8(row.hint) : QString());
        if (auto* picture = qobject_cast<PictureControl*>(control)) {
            EXPECT_EQ(picture->tag(), row.tag);
        }
        EXPECT_GT(stack.indexOf(control), below) << "stacking";
        below = stack.indexOf(control);
        // Going through std::string compares the letters; two plain char pointers would compare
        // addresses. Raising the bound to the last square forces Panel1, the next row, to lie
        // above the board.
        if (row.name == std::string("Label2"))
            below = stack.indexOf(form->BoardSquares[63]);  // the squares lie between the labels and the panel
    }
    // Image8 lives inside the panel, so the rows cannot cover it, and its geometry counts from the
    // panel's corner: 126 of the panel's 127 columns are filled.
    EXPECT_EQ(form->Image8->parentWidget(), form->Panel1);
    EXPECT_EQ(form->Image8->geometry(), QRect(0, 0, 126, 41));
    // The BoardSquares test shows that the squares follow one another without a gap, so square 0
    // above Label2 puts the whole board above it.
    EXPECT_GT(stack.indexOf(form->BoardSquares[0]), stack.indexOf(form->Label2));
}

TEST_F(MainWindow, BoardSquares)
{
    const QObjectList& stack = form->children();
    for (int i = 0; i < 64; ++i) {
        SCOPED_TRACE(i);
        PictureControl* square = form->BoardSquares[i];
        EXPECT_EQ(square->objectName(), QStringLiteral("Square%1").arg(i));
        EXPECT_EQ(square->geometry(), art::boardSquareRect(i));
        EXPECT_EQ(square->tag(), i);
        // The hint is the same on all squares, while the tooltip itself is found only on the
        // knight's square when the window is first shown.
        EXPECT_EQ(square->hint(), QStringLiteral("The Knight"));
        EXPECT_FALSE(square->doubleClickIsPress());
        EXPECT_TRUE(square->isEnabled());
        if (i > 0) {
            EXPECT_EQ(stack.indexOf(square), stack.indexOf(form->BoardSquares[i - 1]) + 1);
        }
    }
    // QRect corners are inclusive, so this is the last pixel of the board, not the first one
    // beyond it.
    EXPECT_EQ(form->BoardSquares[63]->geometry().bottomRight(), QPoint(631, 400));
}

TEST_F(MainWindow, StateWhenFirstShown)
{
    EXPECT_EQ(form->SCORE->text(), QStringLiteral("1"));
    EXPECT_EQ(form->InfoLabel->text(), QStringLiteral("\nBrambleroute"));
    EXPECT_FALSE(form->MusicPanelShown);
    EXPECT_FALSE(form->Panel1->isVisible());
    // The start picture equals that of music_out; the next check shows that the two holders
    // differ, without which this one would prove little.
    EXPECT_EQ(form->Image3->picture().toImage(), form->music_out->picture().toImage());
    EXPECT_NE(form->music_out->picture().toImage(), form->music_in->picture().toImage());
    EXPECT_EQ(form->Image3->size(), QSize(140, 42));
    int knights = 0;
    for (int i = 0; i < 64; ++i) {
        // Adding the bool counts the knights. A square without the knight must match b0, so none
        // may start with the look b_D of a square left behind.
        const bool knight = ShowsLook(i, form->b_K);
        knights += knight;
        EXPECT_EQ(form->BoardSquares[i]->toolTip(), knight ? QStringLiteral("The Knight") : QString()) << i;
        EXPECT_TRUE(knight || ShowsLook(i, form->b0)) << i;
    }
    EXPECT_EQ(knights, 1);
    // The count alone would also pass with the picture on a wrong square, so it is tied to the
    // square the game state names.
    EXPECT_TRUE(ShowsLook(KnightIndex(), form->b_K));
    EXPECT_TRUE(cues.empty());
}

TEST_F(MainWindow, Window)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Brambleroute"));
    EXPECT_EQ(form->size(), QSize(639, 479));
    // Equal limits are what fix the size. Image1 measures 640 by 480, one pixel more each way than
    // the window, so its last row and column are cut off.
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(form->palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_FALSE(form->windowIcon().isNull());
    const QRect screen = form->screen()->geometry();
    // One pixel of slack is allowed because halving odd and even widths rounds differently.
    EXPECT_LE(std::abs(form->frameGeometry().center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(form->frameGeometry().center().y() - screen.center().y()), 1);
}

TEST_F(MainWindow, Fonts)
{
    // QFontInfo reports the font really used, while QFont gives the one asked for, so a font that
    // Qt had to replace would be noticed here.
    const QFontInfo score(form->SCORE->font());
    EXPECT_EQ(score.family(), QStringLiteral("Blankenburg_UNZ1A"));
    EXPECT_EQ(score.pixelSize(), 37);
    EXPECT_TRUE(form->SCORE->font().bold());
    EXPECT_EQ(form->SCORE->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    EXPECT_EQ(form->SCORE->alignment(), Qt::AlignCenter);
    const QFontInfo info(form->InfoLabel->font());
    EXPECT_EQ(info.family(), QStringLiteral("DejaVu Sans"));
    EXPECT_TRUE(info.bold());
    EXPECT_EQ(form->InfoLabel->palette().color(QPalette::WindowText), QColor(0, 128, 128));
    EXPECT_EQ(form->InfoLabel->alignment(), Qt::AlignCenter);
}

TEST_F(MainWindow, ClickOnTheSameSquareMovesTheKnight)
{
    const int from = KnightIndex();
    const int to = KnightMoveTarget();
    Press(CenterOfSquare(to));
    // The release lies 15 pixels right of the press and 12 below it but within the same square, so
    // it still completes a click.
    Release(CenterOfSquare(to) + QPoint(15, 12));
    EXPECT_EQ(cues, std::vector<std::string>{"Clk.wav"});
    EXPECT_EQ(KnightIndex(), to);
    EXPECT_EQ(form->SCORE->text(), QStringLiteral("2"));
    EXPECT_TRUE(ShowsLook(to, form->b_K));
    EXPECT_TRUE(ShowsLook(from, form->b_D));
    EXPECT_FALSE(form->BoardSquares[from]->isEnabled());
}

TEST_F(MainWindow, ReleaseOnAnotherSquareIsNoClick)
{
    const int to = KnightMoveTarget();
    // The neighbour just before is taken, 16 for 17 for example; square 0 has none before it and
    // takes 1. It need not be a legal move, since no click may come about at all.
    const int other = to == 0 ? 1 : to - 1;
    Press(CenterOfSquare(to));
    Release(CenterOfSquare(other));
    Press(CenterOfSquare(to));
    // A square 38 pixels high, such as 163 to 200, has its centre at 181; 21 further down is 202,
    // two pixels past its last row.
    Release(CenterOfSquare(to) + QPoint(0, 21));  // the gap below the square
    EXPECT_TRUE(cues.empty());
    EXPECT_EQ(form->SCORE->text(), QStringLiteral("1"));
}

TEST_F(MainWindow, DoubleClickCallsNothingTheSecondTime)
{
    const int to = KnightMoveTarget();
    // The first click of the pair has to make the move alone; both land on the same point.
    QTest::mouseDClick(window, Qt::LeftButton, {}, CenterOfSquare(to));
    // The second click on the knight's new square would be a bad move.
    EXPECT_EQ(cues, std::vector<std::string>{"Clk.wav"});
    EXPECT_EQ(KnightIndex(), to);
}

TEST_F(MainWindow, RightClickOpensWhereOnlyOnAnEnabledSquareCarryingIt)
{
    const int knight = KnightIndex();
    const int to = KnightMoveTarget();
    QTest::mouseClick(window, Qt::RightButton, {}, CenterOfSquare(to));
    EXPECT_FALSE(form->where->isVisible()) << "square without the menu";

    QTest::mouseClick(window, Qt::RightButton, {}, CenterOfSquare(knight));
    ASSERT_TRUE(form->where->isVisible());
    const QList<QAction*> items = form->where->actions();
    // Stops the test if the count is off, since the lines below index both entries.
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->text(), QStringLiteral("Sugest Move"));
    EXPECT_EQ(items[1]->text(), QStringLiteral("This is for future creation :)"));
    EXPECT_FALSE(items[0]->isEnabled());
    EXPECT_FALSE(items[1]->isEnabled());
    // The menu does not hold up the click that opens it, so it can be examined above. It has to be
    // closed before the next click, which an open popup would otherwise take.
    form->where->close();
    EXPECT_TRUE(cues.empty()) << "a right click is no move";

    QTest::mouseClick(window, Qt::LeftButton, {}, CenterOfSquare(to));
    // Without a completed move the old square would still be enabled, and the last check would
    // fail for a different reason.
    ASSERT_EQ(KnightIndex(), to);
    // The square left behind keeps the menu but is disabled now.
    EXPECT_EQ(form->BoardSquares[knight]->popupMenu(), form->where);
    QTest::mouseClick(window, Qt::RightButton, {}, CenterOfSquare(knight));
    EXPECT_FALSE(form->where->isVisible());
}

TEST_F(MainWindow, DisabledSquarePassesNothing)
{
    const int from = KnightIndex();
    QTest::mouseClick(window, Qt::LeftButton, {}, CenterOfSquare(KnightMoveTarget()));
    // Drops the cue of the move that disabled the square, so an empty list afterwards speaks for
    // the two kinds of click alone.
    cues.clear();
    const QImage look = form->BoardSquares[from]->picture().toImage();
    QTest::mouseClick(window, Qt::LeftButton, {}, CenterOfSquare(from));
    QTest::mouseDClick(window, Qt::LeftButton, {}, CenterOfSquare(from));
    EXPECT_TRUE(cues.empty());
    EXPECT_EQ(form->BoardSquares[from]->picture().toImage(), look);
}

TEST_F(MainWindow, MenuPicturePressShowsThePressedLookUntilTheRelease)
{
    // The release acts; whatever window it opens is closed unanswered.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        // The cast gives null when nothing is open or the modal window is no dialog, and the timer
        // then simply waits for its next turn.
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->done(QDialog::Rejected);
    });
    // An interval of 0 fires on each pass of the event loop, also within a dialog's own loop,
    // where the release is waiting to return.
    closer.start(0);
    for (PictureControl* button : {form->Image2, form->Image3, form->Image4, form->Image5, form->Image6, form->Image7}) {
        SCOPED_TRACE(button->objectName().toStdString());
        cues.clear();
        // These pictures react to the right button too, whereas on a board square a right click is
        // no move. The cue already sounds at the press.
        Press(Center(button), Qt::RightButton);
        EXPECT_FALSE(button->pictureShown());
        EXPECT_EQ(cues, std::vector<std::string>{"Clk.wav"});
        Release(QPoint(400, 200), Qt::RightButton);  // far away, over the board
        EXPECT_TRUE(button->pictureShown());
        EXPECT_EQ(cues.size(), button == form->Image6 ? 2u : 1u);  // About adds its own cue
    }
}

TEST_F(MainWindow, HoverTextsOfTheCreditStrip)
{
    QTest::mouseMove(window, Center(form->Label2));
    EXPECT_EQ(form->InfoLabel->text(), QStringLiteral("Marrowfield\nWWW.MARROWFIELD.EXAMPLE"));
    // Leaving a label does not reset the text: it stays while the pointer is over the board and
    // changes when Label1 is entered.
    QTest::mouseMove(window, CenterOfSquare(20));
    EXPECT_EQ(form->InfoLabel->text(), QStringLiteral("Marrowfield\nWWW.MARROWFIELD.EXAMPLE"));
    QTest::mouseMove(window, Center(form->Label1));
    EXPECT_EQ(form->InfoLabel->text(), QStringLiteral("EMBERLINE\nWWW.EMBERLINE.EXAMPLE"));
    // The info area brings back its own start-up text.
    QTest::mouseMove(window, Center(form->InfoLabel));
    EXPECT_EQ(form->InfoLabel->text(), QStringLiteral("\nBrambleroute"));
}

TEST_F(MainWindow, TypedCharacterOpensTheNameEntryOverTheWindow)
{
    QPoint placedAt;
    bool wasModal = false;
    // Set before the key is sent, since keyClick does not return while the name entry is open. The
    // shot fires inside that window's loop, where its position can be read before it is rejected.
    QTimer::singleShot(0, [&] {
        wasModal = QApplication::activeModalWidget() == form5;
        placedAt = form5->pos();
        form5->reject();
    });
    QTest::keyClick(window, Qt::Key_K);
    EXPECT_TRUE(wasModal);
    // Both sizes include the window frames, as does pos(), so the two positions can be compared
    // directly.
    const QPoint expected = CenteredPosition(form->frameGeometry(), form5->frameGeometry().size(),
                                             QGuiApplication::primaryScreen()->size());
    EXPECT_EQ(placedAt, expected);
    EXPECT_FALSE(form5->isVisible());
}

TEST_F(MainWindow, KeysTypingNoCharacterDoNothing)
{
    bool modalSeen = false;
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget()) {
            modalSeen = true;
            QApplication::activeModalWidget()->close();
        }
    });
    // Repeats instead of firing once, so a window opened by one of the seven keys is closed and
    // the next key still gets its turn; otherwise the test would hang.
    guard.start(0);
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_F5, Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_Tab, Qt::Key_Delete})
        QTest::keyClick(window, key);
    // Gives a window that opens late 20 milliseconds to appear and be seen by the guard.
    QTest::qWait(20);
    EXPECT_FALSE(modalSeen);
}

// The music bar reached with Tab lets the keys it does not take go on to the
// window; a character typed there is no character typed to the window itself.
TEST_F(MainWindow, ACharacterTypedOnTheMusicBarOpensNoNameEntry)
{
    std::vector<QWidget*> opened;
    QTimer guard;  // a window opened by a key runs its loop inside that key's delivery
    QObject::connect(&guard, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // Notes the windows in the order they open, so the final comparison also rejects an
            // additional or a different one.
            opened.push_back(modal);
            modal->close();
        }
    });
    guard.start(0);
    PressAndRelease(form->Image3);
    QTest::keyClick(window, Qt::Key_Tab);
    // If Tab had not reached the bar, the keys below would go to the window and the test would not
    // show what it claims.
    ASSERT_EQ(form->focusWidget(), form->MediaPlayer1);
    QTest::keyClick(window, Qt::Key_K);
    QTest::keyClick(window, Qt::Key_K, Qt::ShiftModifier);
    QTest::keyClick(window, Qt::Key_5);
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_TRUE(opened.empty()) << "a window opened over the bar";
    // Hidden again, the panel gives the keys back to the window.
    PressAndRelease(form->Image3);
    QTest::keyClick(window, Qt::Key_K);
    EXPECT_EQ(opened, std::vector<QWidget*>{form5});
}

// Enter, Escape, Backspace and Ctrl with a letter type control codes, so they
// open the name entry too. Only Enter's release, which then arrives at the
// name entry, closes it again at once.
TEST_F(MainWindow, ControlCodeKeysOpenTheNameEntryAndOnlyEntersReleaseClosesIt)
{
    // The text is the control code the event carries. For Ctrl with a letter it is the letter's
    // place in the alphabet: A gives 1, Z gives 26, which is 1a in hexadecimal.
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
        bool releaseCloses;
    } cases[] = {
        {"Enter", Qt::Key_Return, {}, "\r", true},
        {"Escape", Qt::Key_Escape, {}, "\x1b", false},
        {"Backspace", Qt::Key_Backspace, {}, "\b", false},
        {"Ctrl+A", Qt::Key_A, Qt::ControlModifier, "\x01", false},
        {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier, "\x1a", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString text = QString::fromLatin1(c.text);
        bool opened = false;
        bool closedByRelease = false;
        QTimer answer;  // goes with this case, even if nothing opened
        QObject::connect(&answer, &QTimer::timeout, [&] {
            if (QApplication::activeModalWidget() != form5)
                return;  // the modifier's own press may come first
            // One answer per case is enough; once stopped, the timer stays quiet while the wait
            // below runs the event loop.
            answer.stop();
            opened = true;
            // The release goes to the name entry and is sent only when that window is on screen.
            // If the wait fails, closedByRelease stays false.
            if (QTest::qWaitForWindowExposed(form5)) {
                QTest::sendKeyEvent(QTest::Release, form5->windowHandle(), c.key, text, c.modifiers);
                closedByRelease = !form5->isVisible();
            }
            // Where the release closed nothing, this ends the modal loop; without it the press
            // below would never return.
            if (form5->isVisible())
                form5->reject();
        });
        answer.start(0);
        // Returns after form5 has closed again, so both flags are settled when they are checked.
        QTest::sendKeyEvent(QTest::Press, window, c.key, text, c.modifiers);
        EXPECT_TRUE(opened);
        EXPECT_EQ(closedByRelease, c.releaseCloses);
        EXPECT_FALSE(form5->isVisible());
        // The key went to the main window, not into the field.
        EXPECT_EQ(form5->Edit1()->text(), QStringLiteral("Edit1"));
    }
}
