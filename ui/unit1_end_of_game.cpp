/*
 * Carries out the steps of a game's end on the real windows, handing each call to the main window,
 * the yes/no card or the name entry. The caller decides the order of the steps; what is kept
 * between them is the place worked out before the name entry opens, which the saving step needs
 * for its words.
 */
#include "ui/unit1_end_of_game.h"

#include "ui/forms.h"
#include "ui/high_score_rows.h"
#include "ui/main_window_logic.h"
#include "ui/picture_control.h"
#include "ui/unit1.h"
#include "ui/unit3.h"
#include "ui/unit5.h"

#include <QLineEdit>

// The cue player and the terminate request are held by reference, so both must outlive this
// object.
MainWindowEndOfGame::MainWindowEndOfGame(
    TForm1& mainWindow, const CueFn& playCue, const std::function<void()>& terminate)
    : mainWindow_(mainWindow), playCue_(playCue), terminate_(terminate)
{
}

void MainWindowEndOfGame::PlayCue(const char* fileName)
{
    playCue_(fileName);
}

void MainWindowEndOfGame::PutPlayAgainPicture()
{
    Form3->INFO()->setPicture(Form3->PLAYAGAIN()->picture());
    const GameState& state = mainWindow_.Game().State();
    Form3->SetGameResult(GameResultWords(state.KnightIndex, state.Score));
}

void MainWindowEndOfGame::CenterOnMainForm(Window window)
{
    mainWindow_.CenterOnMainForm(Dialog(window));
}

void MainWindowEndOfGame::ShowModal(Window window)
{
    // This comes before exec(), which returns only once the window has closed.
    if (window == NameEntry) {
        const int score = mainWindow_.Game().State().Score;
        place_ = QualifyingPlace(HighScoreTable, score);
        Form5->SetResultWords(NameEntryWords(score, place_));
    }
    Dialog(window)->exec();
}

int MainWindowEndOfGame::Answer() const
{
    return Form3->Tag();
}

std::string MainWindowEndOfGame::EnteredName() const
{
    return Form5->Edit1()->text().toStdString();
}

void MainWindowEndOfGame::SaveHighScores(const HighScores& table)
{
    ::SaveHighScores(table);
    // While place_ is still -1, no name entry has opened and the next game gets no saved words.
    if (place_ >= 0 && place_ < kHighScorePlaces)
        mainWindow_.SetNextGameWords(SavedWords(HighScoreRows(&table)[place_].name, place_));
}

void MainWindowEndOfGame::NewGame()
{
    mainWindow_.Game().NewGame();
}

void MainWindowEndOfGame::Terminate()
{
    terminate_();
}

QDialog* MainWindowEndOfGame::Dialog(Window window)
{
    if (window == YesNoCard)
        return Form3;
    return Form5;
}
