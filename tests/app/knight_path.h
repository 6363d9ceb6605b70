#pragma once

// The quickest way to the end of a game, from the board as a screen reader's
// user has heard it: the knight's square and the squares that are closed.

#include "game/game_state.h"
#include "game/knight_moves.h"

#include <cstdint>
#include <string>
#include <vector>

namespace knightpath {

// "e4" for square 36: columns a to h from the left, rows 8 to 1 from the top.
inline std::string PlaceOf(int index)
{
    return {static_cast<char>('a' + index % 8), static_cast<char>('8' - index / 8)};
}

// The square of a place such as "e4"; -1 for anything else.
inline int IndexOfPlace(const std::string& place)
{
    if (place.size() != 2 || place[0] < 'a' || place[0] > 'h' || place[1] < '1' || place[1] > '8')
        return -1;
    return (place[0] - 'a') + 8 * ('8' - place[1]);
}

inline std::vector<int> OpenMovesFrom(int square, std::uint64_t closed)
{
    std::vector<int> moves;
    for (const KnightMove& move : kKnightMoves) {
        const int x = SquareX(square) + move.column, y = SquareY(square) + move.row;
        if (x >= 1 && x <= kBoardSide && y >= 1 && y <= kBoardSide && !(closed >> SquareIndex(x, y) & 1))
            moves.push_back(SquareIndex(x, y));
    }
    return moves;
}

inline bool EndWithin(int square, std::uint64_t closed, int movesLeft, std::vector<int>& path)
{
    const std::vector<int> moves = OpenMovesFrom(square, closed);
    if (moves.empty())
        return true;
    if (movesLeft == 0)
        return false;
    for (int next : moves) {
        path.push_back(next);
        if (EndWithin(next, closed | std::uint64_t{1} << next, movesLeft - 1, path))
            return true;
        path.pop_back();
    }
    return false;
}

// The squares to move to, in order, for the quickest end; `closed` holds the
// visited squares and the knight's.
inline std::vector<int> QuickestEnd(int knight, std::uint64_t closed)
{
    std::vector<int> path;
    for (int moves = 1; moves <= 8; ++moves)
        if (EndWithin(knight, closed, moves, path))
            return path;
    return {};
}

}  // namespace knightpath
