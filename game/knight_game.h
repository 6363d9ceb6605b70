#pragma once

#include "game/board_view.h"
#include "game/clock.h"
#include "game/game_state.h"

#include <functional>

// Starts a cue by its bare file name and returns at once; the rules never
// learn whether it sounded.
using CueFn = std::function<void(const char* fileName)>;

// The rules of one knight's tour: a start square drawn from the clock, every
// click judged as a knight move, and the end test after each click.
// All drawing goes through the BoardView; the end of a game is handed to the
// game-over hook, which runs inside the click that ended the game.
class KnightGame {
public:
    KnightGame(BoardView& board, CueFn playCue, Clock clock = SystemClock);

    void SetGameOver(std::function<void()> gameOver) { gameOver_ = std::move(gameOver); }

    void NewGame();
    // A click on the square whose Tag (its index) is given.
    void b0Click(int tag);

    const GameState& State() const { return state_; }

private:
    void PlaceKnightAtRandom();
    void TryMove();
    void MakeMove();
    void MarkVisited();
    void ShowKnight();
    void ShowScore();
    void CheckForGameOver();
    bool KnightCanMove() const;
    bool IsOpenSquare(int rowOffset, int columnOffset) const;

    BoardView& board_;
    CueFn playCue_;
    Clock clock_;
    std::function<void()> gameOver_;
    GameState state_;
};
