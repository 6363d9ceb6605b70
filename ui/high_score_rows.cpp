#include "ui/high_score_rows.h"

std::array<HighScoreRow, kHighScorePlaces> HighScoreRows(const HighScores* table)
{
    static const HighScores empty;
    const HighScores& shown = table ? *table : empty;
    std::array<HighScoreRow, kHighScorePlaces> rows;
    for (int k = 0; k < kHighScorePlaces; ++k) {
        const QString name = QString::fromStdString(shown.Names[k]);
        rows[k].name = name.isEmpty() ? QStringLiteral("Brambleroute") : name;
        rows[k].score = QString::number(shown.Scores[k]);
    }
    return rows;
}
