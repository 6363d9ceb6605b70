// The main window as a screen reader follows it: its kind, and the focus
// that stays with the knight.
#include "ui/unit1.h"

#include "ui/main_window_logic.h"
#include "ui/panel_accessible.h"
#include "ui/screen_reader_keys.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <algorithm>
#include <utility>

namespace {

// A screen reader names the main window's kind: a frame, as for any window
// with a title bar. A plain widget would be a "filler".
QAccessibleInterface* MainWindowAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("TForm1") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

}  // namespace

void TForm1::ShowAsFrameToScreenReaders()
{
    // Before the controls are built: setting a name makes Qt look up its interface.
    static const bool installed = [] {
        QAccessible::installFactory(MainWindowAccessible);
        QAccessible::installFactory(MusicPanelAccessibleFactory);
        return true;
    }();
    (void)installed;
}

void TForm1::SetScoreText(const std::string& text)
{
    SCORE->setText(QString::fromStdString(text));
    SCORE->setAccessibleName(ScoreAccessibleName(SCORE->text()));
    // The score comes last in a move and in a new game, with the knight
    // already drawn: the knight's square takes the focus, and the score as its
    // description, so a screen reader says both without being asked.
    if (knightSquare_ >= 0) {
        // A square that took the focus for a refused click tells of it no more.
        if (QWidget* focused = focusWidget(); focused && focused != BoardSquares[knightSquare_]
            && std::find(BoardSquares.begin(), BoardSquares.end(), focused) != BoardSquares.end())
            focused->setAccessibleDescription(QString());
        DescribeKnightSquare(std::exchange(nextGameWords_, QString()));
        FocusBoard();
    }
}

// A screen reader says the focused square's description again whenever it
// changes, so the same words twice (the same refused square) are cleared first.
void TForm1::DescribeKnightSquare(const QString& first)
{
    QString words = KnightSquareWords(SCORE->accessibleName(), OpenMovesWords(knightSquare_, game_.State().Visited));
    if (!first.isEmpty())
        words = first + u' ' + words;
    PictureControl* square = BoardSquares[knightSquare_];
    if (square->accessibleDescription() == words)
        square->setAccessibleDescription(QString());
    square->setAccessibleDescription(words);
}

// A screen reader hears of no change of a name or a description from Qt
// that it can say, but says what takes the focus. So with a reader the
// refusal goes with the focus, to be said at every click: to the score,
// named by it until the next move, or back to the knight's square, in its
// description, when the score has the focus already. (A square that took
// the focus would be no news to the reader: its own click has just taken
// its attention there.) Nothing of it shows, and the keys go where they went.
void TForm1::TellRefusedMove(int clicked)
{
    const QString refused = RefusedMoveWords(clicked);
    PictureControl* knight = BoardSquares[knightSquare_];
    QWidget* focused = focusWidget();
    if (!ReaderActive() || (focused != knight && focused != SCORE)) {
        DescribeKnightSquare(refused);
        return;
    }
    if (focused == SCORE) {
        SCORE->setAccessibleName(ScoreAccessibleName(SCORE->text()));
        DescribeKnightSquare(refused);
        knight->setFocus(Qt::OtherFocusReason);
        return;
    }
    DescribeKnightSquare();
    SCORE->setAccessibleName(refused + u' ' + knight->accessibleDescription());
    SCORE->setFocus(Qt::OtherFocusReason);
}

// A control the player reached with Tab (the music bar) keeps the keys; the
// board's squares take none, so the window's own key handling stays as it is.
void TForm1::FocusBoard()
{
    if (!FocusOnTheWindow())
        return;
    BoardSquares[knightSquare_]->setFocus(Qt::OtherFocusReason);
}

bool TForm1::FocusOnTheWindow() const
{
    QWidget* current = focusWidget();
    // The score takes the focus while a screen reader hears of a refused click.
    const bool onBoard = current == SCORE || std::find(BoardSquares.begin(), BoardSquares.end(), current) != BoardSquares.end();
    return !current || current == this || onBoard;
}
