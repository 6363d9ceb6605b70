#pragma once

// A knight move as offsets from the knight's square: rows downwards, columns
// to the right.
struct KnightMove {
    int row;
    int column;
};

// The eight knight moves, in the order the end test tries them.
inline constexpr KnightMove kKnightMoves[] = {
    {+2, +1}, {+2, -1}, {-2, +1}, {-2, -1}, {+1, +2}, {+1, -2}, {-1, +2}, {-1, -2}};
