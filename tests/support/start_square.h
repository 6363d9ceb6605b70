#pragma once

#include "game/board_view.h"
#include "game/knight_game.h"

#include <cstdint>
#include <string>

namespace testsupport {

// The clock reading the tests start the game at, the windows' and the whole program's alike.
inline constexpr std::uint32_t kFakeNow = 1700000000;

// A board that draws nothing, for asking the rules where a game starts.
struct NoBoard : BoardView {
    void SetSquareLook(int, SquareLook) override { }
    void SetSquareEnabled(int, bool) override { }
    void SetSquareHintShown(int, bool) override { }
    void AttachSquareMenu(int) override { }
    void SetScoreText(const std::string&) override { }
};

// The square a new game starts on when the clock reads `now`.
inline int StartSquareAt(std::uint32_t now)
{
    NoBoard board;
    KnightGame game(
        board, [](const char*) {}, [now] { return now; });
    game.NewGame();
    return game.State().KnightIndex;
}

// An even clock reading, from `from` on, at which a new game starts on
// `index`; even, so that the next second starts on the same square too.
inline std::uint32_t ClockForStartSquare(int index, std::uint32_t from = 0)
{
    for (std::uint32_t now = from & ~1u;; now += 2)
        if (StartSquareAt(now) == index)
            return now;
}

}
