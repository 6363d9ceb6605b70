#pragma once

#include <cstdint>

// Squares are numbered row by row from the top left: index = (X - 1) + 8 * (Y - 1),
// with column X and row Y both counting 1 to 8.
inline constexpr int kBoardSide = 8;
inline constexpr int kSquareCount = kBoardSide * kBoardSide;

constexpr int SquareIndex(int x, int y) { return (x - 1) + kBoardSide * (y - 1); }
constexpr int SquareX(int index) { return index % kBoardSide + 1; }
constexpr int SquareY(int index) { return index / kBoardSide + 1; }

struct GameState {
    std::int32_t Visited[kSquareCount] = {};
    std::int32_t Score = 0;
    std::int32_t ClickX = 0;
    std::int32_t ClickY = 0;
    std::int32_t KnightX = 0;
    std::int32_t KnightY = 0;
    std::int32_t ClickIndex = 0;
    std::int32_t KnightIndex = 0;
};
