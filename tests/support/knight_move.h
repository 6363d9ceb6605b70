#pragma once

#include "game/game_state.h"
#include "game/knight_moves.h"

namespace testsupport {

// The first square, in the order of the game's move table, that a knight on
// `index` reaches without leaving the board; whether it is open is not asked.
inline int KnightMoveFrom(int index)
{
    const int x = SquareX(index), y = SquareY(index);
    for (const KnightMove& move : kKnightMoves) {
        const int toX = x + move.column, toY = y + move.row;
        if (toX >= 1 && toX <= kBoardSide && toY >= 1 && toY <= kBoardSide)
            return SquareIndex(toX, toY);
    }
    return -1;
}

}
