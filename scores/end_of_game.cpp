/*
 * Runs the end of a game as a fixed sequence around the score table. QualifyingPlace picks the
 * slot while the table is unchanged, then GameOver moves entries down and fills it. The yes/no
 * card is shown first, but its answer is read only after any save.
 */
#include "scores/end_of_game.h"

#include "game/cue_names.h"
#include "game/game_state.h"

int QualifyingPlace(const HighScores& table, int score)
{
    // A tie takes the higher place: 20 against 30, 20, 10 returns 1.
    for (int place = 0; place < kHighScorePlaces; ++place)
        if (table.Scores[place] <= score)
            return place;
    return -1;
}

void GameOver(int score, HighScores& table, BoardView& board, EndOfGameWindows& windows)
{
    windows.PlayCue(kGameOverCue);
    windows.PutPlayAgainPicture();
    windows.CenterOnMainForm(EndOfGameWindows::YesNoCard);
    windows.ShowModal(EndOfGameWindows::YesNoCard);

    for (int i = 0; i < kSquareCount; ++i)
        board.SetSquareEnabled(i, false);

    const int place = QualifyingPlace(table, score);
    if (place >= 0) {
        windows.CenterOnMainForm(EndOfGameWindows::NameEntry);
        windows.ShowModal(EndOfGameWindows::NameEntry);

        // Only real results move down; a place holding 0 or less keeps its
        // entry and the one below it keeps what it had.
        for (int j = kHighScorePlaces - 1; j > place; --j) {
            // Going from the last place upwards copies each entry before it is overwritten.
            if (table.Scores[j - 1] > 0) {
                table.Names[j] = table.Names[j - 1];
                table.Scores[j] = table.Scores[j - 1];
            }
        }
        table.Names[place] = windows.EnteredName();
        table.Scores[place] = score;
        windows.SaveHighScores(table);
    }

    if (windows.Answer() == 1)
        windows.NewGame();
    else
        windows.Terminate();
}
