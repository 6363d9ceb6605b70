#pragma once

#include "game/game_state.h"

// A knight move as offsets from the knight's square: rows downwards, columns
// to the right.
struct KnightMove {
    int row;
    int column;
};

// The eight knight moves, in the order the end test tries them.
inline constexpr KnightMove kKnightMoves[] = {
    {+2, +1}, {+2, -1}, {-2, +1}, {-2, -1}, {+1, +2}, {+1, -2}, {-1, +2}, {-1, -2}};

// Whether a knight on square `from` reaches square `to` in one move.
constexpr bool IsKnightMove(int from, int to)
{
    const int dX = SquareX(from) > SquareX(to) ? SquareX(from) - SquareX(to) : SquareX(to) - SquareX(from);
    const int dY = SquareY(from) > SquareY(to) ? SquareY(from) - SquareY(to) : SquareY(to) - SquareY(from);
    return (dX == 1 && dY == 2) || (dX == 2 && dY == 1);
}
