#pragma once

#include <array>

#include <QString>

#include "scores/high_scores.h"

struct HighScoreRow {
    QString name;
    QString score;
};

// The rows the high-score window lists, best first; an empty name shows the
// product name. No table at all lists as an empty one.
std::array<HighScoreRow, kHighScorePlaces> HighScoreRows(const HighScores* table);
