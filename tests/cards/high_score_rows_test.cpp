/*
 * Checks how a HighScores table, or none at all, becomes the text rows of the list, and how left
 * brackets are taken out of a name. The rows are plain strings, so no window is needed.
 */
#include <gtest/gtest.h>

#include "ui/high_score_rows.h"
#include "ui/name_edit.h"

namespace {

TEST(HighScoreRows, EmptyTableListsTheProductNameWithZero)
{
    const HighScores empty;
    // A null table must read just like an empty one.
    for (const auto* table : {&empty, static_cast<const HighScores*>(nullptr)}) {
        for (const HighScoreRow& row : HighScoreRows(table)) {
            EXPECT_EQ(row.name, "Brambleroute");
            EXPECT_EQ(row.score, "0");
        }
    }
}

TEST(HighScoreRows, KeepsPlaceOrderAndShowsScoresInDecimal)
{
    HighScores table;
    table.Names[0] = "Ann";
    table.Scores[0] = 64;
    // A missing name is replaced, but the score beside it is kept. The largest score sits in the
    // last place to show that nothing is sorted.
    table.Scores[1] = 12;  // no name
    table.Names[6] = "A]b";
    table.Scores[6] = -5;
    table.Names[7] = "Zoë";
    table.Scores[7] = 2147483647;

    const auto rows = HighScoreRows(&table);
    EXPECT_EQ(rows[0].name, "Ann");
    EXPECT_EQ(rows[0].score, "64");
    EXPECT_EQ(rows[1].name, "Brambleroute");
    EXPECT_EQ(rows[1].score, "12");
    EXPECT_EQ(rows[6].name, "A]b");
    EXPECT_EQ(rows[6].score, "-5");
    EXPECT_EQ(rows[7].name, QString::fromUtf8("Zoë"));
    EXPECT_EQ(rows[7].score, "2147483647");
}

TEST(HighScoreRows, BrokenTextShowsWithoutFailing)
{
    HighScores table;
    // Neither byte can occur in valid UTF-8. Only some visible text is required, not a particular
    // replacement.
    table.Names[0] = std::string("\xff\xfe", 2);
    EXPECT_FALSE(HighScoreRows(&table)[0].name.isEmpty());
}

TEST(WithoutNameStoppers, TakesOutEveryLeftBracket)
{
    EXPECT_EQ(WithoutNameStoppers("Bob"), "Bob");
    EXPECT_EQ(WithoutNameStoppers("[Bo[b]["), "Bob]");
    EXPECT_EQ(WithoutNameStoppers("[[["), "");
}

}  // namespace
