#pragma once

#include <array>

#include <QString>

#include "scores/high_scores.h"

struct HighScoreRow {
    QString name;
    QString score;
    // The row as a screen reader reads it, with its place: "1. Kim 64", "3. empty".
    QString spoken;
};

// The rows the high-score window lists, best first; an empty name shows the
// product name. No table at all lists as an empty one.
std::array<HighScoreRow, kHighScorePlaces> HighScoreRows(const HighScores* table);
