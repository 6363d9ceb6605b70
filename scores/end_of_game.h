#pragma once

#include "game/board_view.h"
#include "scores/high_scores.h"

#include <string>

// The windows and actions the end of a game needs from the program around it.
class EndOfGameWindows {
public:
    enum Window {
        YesNoCard,
        NameEntry
    };

    virtual ~EndOfGameWindows() = default;
    virtual void PlayCue(const char* fileName) = 0;
    virtual void PutPlayAgainPicture() = 0;
    virtual void CenterOnMainForm(Window window) = 0;
    virtual void ShowModal(Window window) = 0;
    // The yes/no card's last answer: 1 is Yes, anything else No.
    virtual int Answer() const = 0;
    // What the name field holds now.
    virtual std::string EnteredName() const = 0;
    virtual void SaveHighScores(const HighScores& table) = 0;
    virtual void NewGame() = 0;
    virtual void Terminate() = 0;
};

// The first place whose score the result reaches, or -1 when none does.
int QualifyingPlace(const HighScores& table, int score);

// Asks whether to play again, freezes the board, enters a qualifying result
// under the name the player types, saves the table, then starts the next game
// or ends the program. A failing save leaves by exception before either.
void GameOver(int score, HighScores& table, BoardView& board, EndOfGameWindows& windows);
