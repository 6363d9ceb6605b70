#pragma once

#include "game/knight_game.h"
#include "scores/end_of_game.h"

#include <functional>

class QDialog;
class TForm1;

// The end of a game as the running program shows it: the yes/no card Form3
// and the name-entry window Form5 over the main window, the player's store,
// and the main window's game and terminate request.
class MainWindowEndOfGame : public EndOfGameWindows {
public:
    MainWindowEndOfGame(TForm1& mainWindow, const CueFn& playCue, const std::function<void()>& terminate);

    void PlayCue(const char* fileName) override;
    void PutPlayAgainPicture() override;
    void CenterOnMainForm(Window window) override;
    void ShowModal(Window window) override;
    int Answer() const override;
    std::string EnteredName() const override;
    void SaveHighScores(const HighScores& table) override;
    void NewGame() override;
    void Terminate() override;

private:
    static QDialog* Dialog(Window window);

    TForm1& mainWindow_;
    const CueFn& playCue_;
    const std::function<void()>& terminate_;
    int place_ = -1;  // the place the result reaches, known once the name entry opens
};
