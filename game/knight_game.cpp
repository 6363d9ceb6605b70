/*
 * Runs the tour on one GameState: NewGame clears it and places the knight, then b0Click records
 * the clicked square and TryMove measures it against the knight's. An accepted move draws both
 * squares while the state still holds the old position, then updates it. Accepted or refused, the
 * click ends in the game-over test, which relies on the visited marks.
 */
#include "game/knight_game.h"

#include "game/cue_names.h"
#include "game/game_random.h"
#include "game/knight_moves.h"

#include <cstdlib>
#include <string>

KnightGame::KnightGame(BoardView& board, CueFn playCue, Clock clock)
    : board_(board), playCue_(std::move(playCue)), clock_(std::move(clock))
{
}

void KnightGame::NewGame()
{
    for (int i = 0; i < kSquareCount; ++i) {
        board_.SetSquareEnabled(i, true);
        board_.SetSquareLook(i, SquareLook::EmptyLook);
        board_.SetSquareHintShown(i, false);
        state_.Visited[i] = 0;
    }
    PlaceKnightAtRandom();
    state_.Score = 1;
    ShowKnight();
    ShowScore();
}

void KnightGame::PlaceKnightAtRandom()
{
    const std::uint32_t now = clock_();
    // Halving drops the lowest bit: seconds 100 and 101 both seed 50 and give the same start
    // square.
    GameRandom::Seed(now >> 1);
    const int column0 = GameRandom::Draw() % kBoardSide;
    const int row0 = GameRandom::Draw() % kBoardSide;

    // Draws of column 2 and row 1 give index 10, with X 3 and Y 2.
    state_.ClickIndex = column0 + kBoardSide * row0;
    state_.Visited[state_.ClickIndex] = 1;
    state_.ClickX = column0 + 1;
    state_.ClickY = row0 + 1;
    state_.KnightY = state_.ClickY;
    state_.KnightX = state_.ClickX;
    state_.KnightIndex = state_.ClickIndex;
}

void KnightGame::b0Click(int tag)
{
    state_.ClickIndex = tag;
    state_.ClickX = SquareX(tag);
    state_.ClickY = SquareY(tag);
    TryMove();
}

// Only the distance is tested, not Visited; squares already left are kept out by MarkVisited
// disabling them.
void KnightGame::TryMove()
{
    const int dX = std::abs(state_.KnightX - state_.ClickX);
    const int dY = std::abs(state_.KnightY - state_.ClickY);
    if ((dX == 1 && dY == 2) || (dX == 2 && dY == 1))
        MakeMove();
    else
        playCue_(kBadClickCue);
    CheckForGameOver();
}

// The knight fields still name the square being left until the last steps.
void KnightGame::MakeMove()
{
    ++state_.Score;
    playCue_(kClickCue);
    MarkVisited();
    ShowKnight();
    ShowScore();
    state_.KnightX = state_.ClickX;
    state_.KnightY = state_.ClickY;
    state_.KnightIndex = state_.ClickIndex;
    state_.Visited[state_.ClickIndex] = 1;
}

void KnightGame::MarkVisited()
{
    board_.SetSquareLook(state_.KnightIndex, SquareLook::VisitedLook);
    board_.SetSquareHintShown(state_.KnightIndex, false);
    board_.SetSquareEnabled(state_.KnightIndex, false);
    ShowKnight();
}

// During a move this attaches the menu to the square being left, which has
// just stopped taking clicks; only after a new game does it reach the knight.
void KnightGame::ShowKnight()
{
    board_.SetSquareLook(state_.ClickIndex, SquareLook::KnightLook);
    board_.SetSquareHintShown(state_.ClickIndex, true);
    board_.AttachSquareMenu(state_.KnightIndex);
}

void KnightGame::ShowScore()
{
    board_.SetScoreText(std::to_string(state_.Score));
}

// This also runs after a refused click, so a stuck knight calls the hook again.
void KnightGame::CheckForGameOver()
{
    if (!KnightCanMove() && gameOver_)
        gameOver_();
}

// From X 1, Y 1 only indexes 17 and 10 lie on the board; once both are visited, the result is
// false.
bool KnightGame::KnightCanMove() const
{
    for (const KnightMove& move : kKnightMoves)
        if (IsOpenSquare(move.row, move.column))
            return true;
    return false;
}

bool KnightGame::IsOpenSquare(int rowOffset, int columnOffset) const
{
    const int row0 = state_.KnightY + rowOffset - 1;
    const int column0 = state_.KnightX + columnOffset - 1;
    if (row0 < 0 || row0 > 7)
        return false;
    // Without this test, column 8 of row 0 would give index 8, the first square of the next row.
    if (column0 < 0 || column0 > 7)
        return false;
    return state_.Visited[column0 + kBoardSide * row0] == 0;
}
