/*
 * Works out positions and wording for the main window in free functions that keep no state and
 * touch no widget. Squares come in as indices from 0 to 63, row by row from the top left, and
 * SquarePlaceName turns them into the chess names the other sentences use. The sentences and menu
 * names are translated at each call, so they follow the translator installed at that moment; the
 * credit texts are fixed.
 */
#include "ui/main_window_logic.h"

#include "game/board_view.h"
#include "game/game_state.h"
#include "game/knight_moves.h"
#include "scores/high_scores.h"
#include "ui/menu_tags.h"

#include <QCoreApplication>
#include <QStringList>

namespace {
constexpr char kMakerAddress[] = "WWW.MARROWFIELD.EXAMPLE";
constexpr char kPublisherAddress[] = "WWW.EMBERLINE.EXAMPLE";
}

QPoint SquareTopLeft(int index)
{
    return art::boardSquareRect(index).topLeft();
}

bool TypesCharacter(const QString& text)
{
    if (text.isEmpty())
        return false;
    const char16_t code = text.front().unicode();
    // Enter, Escape, Backspace and Ctrl with a letter type control codes and
    // count as characters. Tab stays with the focus chain; Delete types nothing.
    if (code >= 0x01 && code < 0x20)
        return code != u'\t';
    // This category holds Delete's 0x7F and the codes 0x80 to 0x9F, and also 0, which the range
    // above leaves out.
    return text.front().category() != QChar::Other_Control;
}

QPoint CenteredOnScreen(const QSize& outer, const QRect& screen)
{
    // Adding the screen's own corner keeps the window on the right monitor when that one does not
    // start at 0. A window wider than the screen sticks out equally on both sides: 1000 on 800
    // gives an offset of -100.
    return {screen.left() + (screen.width() - outer.width()) / 2,
            screen.top() + (screen.height() - outer.height()) / 2};
}

QString ProductInfoText()
{
    return QStringLiteral("\nBrambleroute");
}

QString MakerInfoText()
{
    return QStringLiteral("Marrowfield\n") + QString::fromLatin1(kMakerAddress);
}

QString PublisherInfoText()
{
    return QStringLiteral("EMBERLINE\n") + QString::fromLatin1(kPublisherAddress);
}

QString SpokenInfoText(const QString& shown)
{
    return shown.split(u'\n', Qt::SkipEmptyParts).join(u' ');
}

QString SquarePlaceName(int index)
{
    if (index < 0 || index >= 64)
        return {};
    // Index 28 gives column 28 % 8 = 4, "e", and row 28 / 8 = 3 from the top, "5": "e5".
    const char place[] = {static_cast<char>('a' + index % 8), static_cast<char>('8' - index / 8), '\0'};
    return QString::fromLatin1(place);
}

QString SquareStateWord(SquareLook look)
{
    // There is no default case, so a compiler can warn of a look added to the enum without a word
    // here; such a look would read as "open".
    switch (look) {
    case SquareLook::KnightLook:
        return QCoreApplication::translate("Board", "knight");
    case SquareLook::VisitedLook:
        return QCoreApplication::translate("Board", "visited");
    case SquareLook::EmptyLook:
        break;
    }
    return QCoreApplication::translate("Board", "open");
}

QString SquareAccessibleName(int index, SquareLook look)
{
    return SquarePlaceName(index) + QStringLiteral(", ") + SquareStateWord(look);
}

QString GameResultWords(int knightIndex, int score)
{
    return QCoreApplication::translate("Board", "The knight ended on %1. Score %2. No move left.")
        .arg(SquarePlaceName(knightIndex))
        .arg(score);
}

QString OpenMovesWords(int knightIndex, const std::int32_t (&visited)[64])
{
    if (knightIndex < 0 || knightIndex >= kSquareCount)
        return {};
    // Marked first and listed afterwards, because the moves come in the order of kKnightMoves
    // while the text needs index order. From a8 the targets are c7 (index 10) and b6 (index 17),
    // read as "c7, b6".
    bool open[kSquareCount] = {};
    for (const KnightMove& move : kKnightMoves) {
        const int x = SquareX(knightIndex) + move.column, y = SquareY(knightIndex) + move.row;
        // Columns and rows count from 1 here. The bounds come first, so that visited is not read
        // for a target off the board; any value but 0 there counts as visited.
        if (x >= 1 && x <= kBoardSide && y >= 1 && y <= kBoardSide && visited[SquareIndex(x, y)] == 0)
            open[SquareIndex(x, y)] = true;
    }
    QStringList places;
    for (int i = 0; i < kSquareCount; ++i)
        if (open[i])
            places << SquarePlaceName(i);
    if (places.isEmpty())
        return QCoreApplication::translate("Board", "No move left.");
    return QCoreApplication::translate("Board", "Moves: %1.").arg(places.join(QStringLiteral(", ")));
}

QString KnightSquareWords(const QString& scoreName, const QString& openMoves)
{
    // OpenMovesWords gives an empty text for a knight index off the board; the score then stands
    // alone, without a full stop.
    return openMoves.isEmpty() ? scoreName : scoreName + QStringLiteral(". ") + openMoves;
}

QString RefusedMoveWords(int clickedIndex)
{
    return QCoreApplication::translate("Board", "%1 is not a knight's move.").arg(SquarePlaceName(clickedIndex));
}

QString NameEntryWords(int score, int place)
{
    return QCoreApplication::translate("Board", "Score %1, place %2 of %3.").arg(score).arg(place + 1).arg(kHighScorePlaces);
}

QString SavedWords(const QString& name, int place)
{
    return QCoreApplication::translate("Board", "%1 saved in place %2 of %3.").arg(name).arg(place + 1).arg(kHighScorePlaces);
}

QString ScoreAccessibleName(const QString& shown)
{
    return QCoreApplication::translate("Board", "Score %1").arg(shown);
}

QString MenuButtonName(int tag)
{
    switch (tag) {
    case kNewTag:
        return QCoreApplication::translate("Menu", "New game");
    case kMusicTag:
        return QCoreApplication::translate("Menu", "Music");
    case kFameTag:
        return QCoreApplication::translate("Menu", "High scores");
    case kRulesTag:
        return QCoreApplication::translate("Menu", "Rules");
    case kAboutTag:
        return QCoreApplication::translate("Menu", "About");
    case kQuitTag:
        return QCoreApplication::translate("Menu", "Quit");
    default:
        return {};
    }
}
