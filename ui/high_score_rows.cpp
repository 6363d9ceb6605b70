/*
 * Turns the high-score table into ready-made display and spoken texts, place by place in the
 * table's own order; it neither sorts the table nor changes it.
 */
#include "ui/high_score_rows.h"

#include <QCoreApplication>

std::array<HighScoreRow, kHighScorePlaces> HighScoreRows(const HighScores* table)
{
    static const HighScores empty;
    const HighScores& shown = table ? *table : empty;
    std::array<HighScoreRow, kHighScorePlaces> rows;
    for (int k = 0; k < kHighScorePlaces; ++k) {
        const QString name = QString::fromStdString(shown.Names[k]);
        rows[k].name = name.isEmpty() ? QStringLiteral("Brambleroute") : name;
        rows[k].score = QString::number(shown.Scores[k]);
        // A place never filled shows the product name and 0, which reads as an entry.
        const bool empty = name.isEmpty() && shown.Scores[k] == 0;
        // Name and score go in by one arg call, so a name holding "%3" is kept as typed.
        rows[k].spoken = empty ? QCoreApplication::translate("HighScores", "%1. empty").arg(k + 1)
                               : QStringLiteral("%1. %2 %3").arg(k + 1).arg(rows[k].name, rows[k].score);
    }
    return rows;
}
