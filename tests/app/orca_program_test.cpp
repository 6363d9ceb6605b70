// A whole game played with the screen reader Orca, as a blind player plays it,
// and the keys it takes a player who keeps nothing of the board in mind.

#include "tests/app/orca_moves.h"
#include "tests/app/orca_program.h"

#include <algorithm>
#include <numeric>

using namespace orcaprogram;

namespace {

// Keys a player needs for a move, counted over a game.
struct KeysPerMove {
    std::vector<int> counts;
    double Mean() const { return counts.empty() ? 0.0 : std::accumulate(counts.begin(), counts.end(), 0.0) / static_cast<double>(counts.size()); }
    std::string Text() const
    {
        std::string text;
        for (int count : counts)
            text += (text.empty() ? "" : " ") + std::to_string(count);
        return text + " (mean " + std::to_string(Mean()) + ")";
    }
};

constexpr char kMovesFromB6[] = R"(Moves: a8, c8, d7, d5, a4, c4\.)";

}  // namespace

class OrcaGame : public OrcaMoves {
protected:
    // A move as a player who keeps nothing of the board in mind: told the
    // open moves (Orca said them with the knight's square), to the chosen one
    // and its click; and, for comparison, as the same player who is not told
    // them: reading the lines around the knight first, then back to it.
    void MoveTo(int knight, int target)
    {
        SCOPED_TRACE("the move to " + PlaceOf(target));
        const std::vector<int> told = HeardMoves();
        int reading = 0, going = 0;
        // Flat review left or started on the focus, the knight's square, whatever was reviewed before.
        Press("KP_Subtract");
        EXPECT_EQ(ReadAround(knight, reading), told) << "the lines and the knight's square differ on the open moves";
        Key("KP_Subtract", reading);  // flat review left: the next review key starts on the knight's square
        ASSERT_NE(std::find(told.begin(), told.end(), target), told.end()) << PlaceOf(target) << " was not said open";
        ASSERT_TRUE(GoAndClick(knight, target, going));
        told_.counts.push_back(going);
        notTold_.counts.push_back(reading + going);
    }

    // The square the knight reached, as Orca says it after the click with the
    // score and the open moves. Now and then Orca says nothing: its own click
    // pressed the very square that takes the focus, and it takes the move as
    // seen. A player who hears nothing asks where the focus is (Keypad
    // Enter), which says the square, the score and the moves at once.
    int HeardMove(int score)
    {
        const QString square = QStringLiteral(R"(^([a-h][1-8]), knight push button)");
        QRegularExpressionMatch knight = speech.WaitFor(square, 3000);
        bool asked = false;
        if (!knight.hasMatch()) {
            speech.Mark();
            EXPECT_TRUE(xdisplay::Xdotool(QStringLiteral("key KP_Enter")));
            told_.counts.back() += 1;
            notTold_.counts.back() += 1;
            knight = speech.WaitFor(square);
            asked = true;
        }
        EXPECT_TRUE(knight.hasMatch()) << "the knight's square was not said: " << speech.Recent();
        const QString scoreSaid = QStringLiteral(R"(%1Score %2\. Moves: )").arg(asked ? QString() : QStringLiteral("^")).arg(score);
        EXPECT_TRUE(speech.WaitFor(scoreSaid).hasMatch()) << "Orca did not say the score " << score << ": " << speech.Recent();
        return knight.hasMatch() ? IndexOfPlace(knight.captured(1).toStdString()) : -1;
    }

    void TearDown() override
    {
        std::cout << "keys per move, told the open moves: " << told_.Text() << "\n"
                  << "keys per move, reading the board instead: " << notTold_.Text() << '\n';
        OrcaMoves::TearDown();
    }

    KeysPerMove told_, notTold_;
};

TEST_F(OrcaGame, AWholeGameHeardAndPlayedWithOrcasKeys)
{
    StartAt(testsupport::ClockForStartSquare(SquareIndex(2, 3), kFakeNow));

    // The window and the knight's square with the score and its open moves, as the game comes up.
    ASSERT_TRUE(Heard(QStringLiteral(R"(^Brambleroute frame\.$)")));
    int knight = HeardKnight();
    ASSERT_EQ(knight, SquareIndex(2, 3)) << "b6";
    ASSERT_TRUE(Heard(QStringLiteral(R"(^Score 1\. %1$)").arg(QLatin1String(kMovesFromB6))));

    // A refused click is said: the focus goes to the score, which says it.
    ClickSquare(SquareIndex(1, 3));
    ASSERT_TRUE(Heard(QStringLiteral(R"(^a6 is not a knight's move\. Score 1\. %1 label\.$)").arg(QLatin1String(kMovesFromB6))));

    // The New game card answered with Space on its focused Yes: a new game,
    // and the focus on its knight's square, no longer on the score.
    ClickButton(QStringLiteral("New game"));
    ASSERT_TRUE(Heard(QStringLiteral(R"(^Yes push button\.)")));
    speech.Mark();
    ASSERT_TRUE(xdisplay::Xdotool(QStringLiteral("key space")));
    ASSERT_EQ(HeardKnight(), knight) << "Space on Yes starts a new game";
    ASSERT_TRUE(Heard(QStringLiteral(R"(^Score 1\. %1$)").arg(QLatin1String(kMovesFromB6))));

    std::uint64_t closed = std::uint64_t{1} << knight;
    const std::vector<int> path = knightpath::QuickestEnd(knight, closed);
    ASSERT_EQ(path.size(), 3u) << "the game from b6 ends after three moves at the soonest";
    // Each move decided from what was said, and said in turn: the square, the score and the open moves.
    // The last move ends the game in the same click: the play-again card that
    // comes up over it says where the knight ended and the score. Orca says
    // the card as a dialog, or, when its own click kept it busy until the card
    // was up, its words with the focused Yes button.
    speech.Mark();
    for (std::size_t k = 0; k + 1 < path.size(); ++k) {
        MoveTo(knight, path[k]);
        knight = HeardMove(static_cast<int>(k) + 2);
        ASSERT_EQ(knight, path[k]);
        closed |= std::uint64_t{1} << knight;
    }
    MoveTo(knight, path.back());
    const QRegularExpressionMatch end = speech.WaitFor(QStringLiteral(
        R"(^Play again\? (?:dialog )?GAME OVER\. Would you like to play Brambleroute again\? )"
        R"(The knight ended on ([a-h][1-8])\. Score (\d+)\. No move left\. Y for yes, N for no\.$)"));
    ASSERT_TRUE(end.hasMatch()) << "no play-again card with the end of the game: " << speech.Recent();
    knight = IndexOfPlace(end.captured(1).toStdString());
    ASSERT_EQ(knight, path.back());
    EXPECT_EQ(end.captured(2), QStringLiteral("4"));
    closed |= std::uint64_t{1} << knight;
    ASSERT_TRUE(knightpath::OpenMovesFrom(knight, closed).empty());
    ASSERT_TRUE(Heard(QStringLiteral(R"(^Yes push button\.$)")));
    EXPECT_LT(told_.Mean(), 10.0) << told_.Text();
    EXPECT_GT(notTold_.Mean(), told_.Mean()) << notTold_.Text();

    // Orca's own keys read the card and answer nothing: it stays, with its
    // buttons. Tab goes between them; Space answers with the focused one.
    EXPECT_EQ(Press("KP_Up"), QStringLiteral("Yes No"));
    EXPECT_EQ(Press("KP_Begin"), QStringLiteral("Yes"));
    EXPECT_EQ(Press("KP_Right"), QStringLiteral("No"));
    EXPECT_EQ(Press("Tab"), QStringLiteral("No push button."));
    EXPECT_TRUE(Press("shift+Tab").startsWith(QStringLiteral("Yes push button.")));
    speech.Mark();
    ASSERT_TRUE(xdisplay::Xdotool(QStringLiteral("key space")));

    // The name entry with the place reached, its field read as "Your name"; Orca's keys type nothing into it.
    ASSERT_TRUE(Heard(QStringLiteral(R"(^Enter your name dialog High Score: type your name for the table\. Score 4, place 1 of 8\.$)")));
    ASSERT_TRUE(Heard(QStringLiteral(R"(^Your name text\.$)")));
    Press("KP_Up");
    speech.Mark();
    ASSERT_TRUE(xdisplay::Xdotool(QStringLiteral("type Ada")));
    ASSERT_TRUE(xdisplay::Xdotool(QStringLiteral("key Return")));

    // A new game, the main window said again, and the save with the new knight.
    ASSERT_TRUE(Heard(QStringLiteral(R"(^Brambleroute frame\.$)")));
    HeardKnight();
    ASSERT_TRUE(Heard(QStringLiteral(R"(^Ada saved in place 1 of 8\. Score 1\. %1$)").arg(QLatin1String(kMovesFromB6))));

    // The High scores button under review, read whole with Insert+Keypad 5:
    // its hover hint comes as its description. Then Orca's click on it.
    ASSERT_TRUE(ReviewLineWith(QStringLiteral("High scores")));
    ASSERT_TRUE(ReviewWord(QStringLiteral("High")));
    EXPECT_EQ(Press("Insert+KP_Begin"), QStringLiteral("High scores push button."));
    EXPECT_TRUE(Heard(QStringLiteral(R"(^The High Scores\.$)")));
    speech.Mark();
    ASSERT_TRUE(xdisplay::Xdotool(QStringLiteral("key KP_Divide")));

    // The high-score window, its list said as a list of eight, its first row
    // the new entry; the arrow keys go down and back up to it; closed with Escape.
    ASSERT_TRUE(Heard(QStringLiteral(R"(^High scores (?:dialog )?The eight best results on this machine, best first, each with its name and score\.$)")));
    ASSERT_TRUE(Heard(QStringLiteral(R"(^High scores\.$)")));
    ASSERT_TRUE(Heard(QStringLiteral(R"(^List with 8 items\.$)")));
    EXPECT_FALSE(speech.New().join(u' ').contains(QStringLiteral("tree"))) << speech.Recent();
    EXPECT_EQ(Press("Insert+KP_Home"), QStringLiteral("1. Ada 4"));
    // Orca says the row the focus reaches, the second and then the first again.
    EXPECT_EQ(Press("Down"), QStringLiteral("2. empty."));
    EXPECT_EQ(Press("Up"), QStringLiteral("1. Ada 4."));
    speech.Mark();
    ASSERT_TRUE(xdisplay::Xdotool(QStringLiteral("key Escape")));
    HeardKnight();
    ASSERT_TRUE(Heard(QStringLiteral(R"(Score 1\. Moves: )")));

    // The Quit card: Escape is No, though the last answer was Yes; Orca's keys
    // on it end nothing; then Y ends the game.
    ClickButton(QStringLiteral("Quit"));
    ASSERT_TRUE(Heard(QStringLiteral(R"(^Quit\? (?:dialog )?Do you really want to quit Brambleroute\? Y for yes, N for no\.$)")));
    ASSERT_TRUE(Heard(QStringLiteral(R"(^Yes push button\.$)")));
    speech.Mark();
    ASSERT_TRUE(xdisplay::Xdotool(QStringLiteral("key Escape")));
    HeardKnight();
    ASSERT_EQ(game.state(), QProcess::Running) << "Escape on the Quit card ended the game";
    ClickButton(QStringLiteral("Quit"));
    ASSERT_TRUE(Heard(QStringLiteral(R"(^Yes push button\.$)")));
    EXPECT_EQ(Press("KP_Up"), QStringLiteral("Yes No"));
    EXPECT_EQ(Press("KP_Begin"), QStringLiteral("Yes"));
    ASSERT_EQ(game.state(), QProcess::Running) << "the game ended before the Quit card's Yes";
    ASSERT_TRUE(xdisplay::Xdotool(QStringLiteral("key y")));
    ASSERT_TRUE(game.waitForFinished(10000)) << "the game did not end after Yes on the Quit card";
    EXPECT_EQ(game.exitCode(), 0);

    HighScores stored;
    LoadHighScoresFrom(store.toStdString(), stored);
    EXPECT_EQ(stored.Names[0], "Ada");
    EXPECT_EQ(stored.Scores[0], 4);
    for (int place = 1; place < kHighScorePlaces; ++place)
        EXPECT_EQ(stored.Scores[place], 0) << "one game, one entry: place " << place;
}
