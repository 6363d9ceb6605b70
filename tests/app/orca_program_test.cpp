// A whole game played with the screen reader Orca, as a blind player plays it:
// the test hears only what Orca says (its speech module writes every
// utterance to a log) and presses only Orca's own keys (the keypad's flat
// review, with Insert as Orca's modifier) and the plain keys the game knows.
// Run under tools/with-xvfb tools/with-accessibility-bus tools/with-screen-reader.

#include "tests/app/knight_path.h"
#include "tests/support/whole_program.h"

#include <QRegularExpression>

#include <iostream>
#include <string>
#include <vector>

using namespace wholeprogram;
using knightpath::IndexOfPlace;
using knightpath::PlaceOf;

namespace {

// What Orca said, one utterance a line, read from its speech module's log.
class Speech {
public:
    explicit Speech(QString path) : path_(std::move(path)) { }

    QStringList All() const
    {
        QFile file(path_);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
    // Everything said so far is old; the waits below look only at what comes after.
    void Mark() { mark_ = All().size(); }
    QStringList New() const { return All().mid(mark_); }

    // Waits for an utterance since the mark that matches, and returns its match.
    QRegularExpressionMatch WaitFor(const QString& pattern, int timeoutMs = 15000) const
    {
        const QRegularExpression expression(pattern);
        QRegularExpressionMatch found;
        wholeprogram::WaitFor(
            [&] {
                for (const QString& line : New())
                    if ((found = expression.match(line)).hasMatch())
                        return true;
                return false;
            },
            timeoutMs);
        return found;
    }
    // The first utterance since the mark; empty when Orca stays silent.
    QString First(int timeoutMs = 5000) const
    {
        QStringList said;
        wholeprogram::WaitFor([&] { return !(said = New()).isEmpty(); }, timeoutMs);
        return said.value(0);
    }
    std::string Recent() const { return All().mid(std::max<qsizetype>(0, mark_ - 3)).join(QStringLiteral(" | ")).toStdString(); }

private:
    QString path_;
    qsizetype mark_ = 0;
};

class OrcaProgram : public WholeProgram {
protected:
    void SetUp() override
    {
        WholeProgram::SetUp();
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("BRAMBLEROUTE_SPEECH_LOG")) << "run under tools/with-screen-reader";
        // The game joins the session bus that Orca reads; Orca has switched accessibility on.
        QProcessEnvironment env = game.processEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"));
        game.setProcessEnvironment(env);
        speech.Mark();
    }

    void TearDown() override
    {
        if (HasFailure())
            std::cout << "Orca said:\n"
                      << speech.All().join(u'\n').toStdString() << '\n';
        WholeProgram::TearDown();
    }

    // Presses keys (xdotool's names) and returns the first thing Orca says.
    QString Press(const char* keys)
    {
        speech.Mark();
        EXPECT_TRUE(xdisplay::Xdotool(QStringLiteral("key ") + QLatin1String(keys))) << keys;
        return speech.First();
    }

    // Flat review from the top of the window down to the line Orca reads with `words` in it.
    bool ReviewLineWith(const QString& words)
    {
        QString line = Press("Insert+KP_Home");
        for (int step = 0; step < 24; ++step) {
            if (line.isEmpty()) {
                ADD_FAILURE() << "Orca said nothing to its review key: " << speech.Recent();
                return false;
            }
            if (line.contains(words))
                return true;
            line = Press("KP_Page_Up");
        }
        ADD_FAILURE() << "no line with \"" << words.toStdString() << "\": " << speech.Recent();
        return false;
    }

    // Along the reviewed line to the word `word`.
    bool ReviewWord(const QString& word)
    {
        QString said = Press("KP_Begin");
        for (int step = 0; step < 24; ++step) {
            if (said == word)
                return true;
            said = Press("KP_Right");
        }
        ADD_FAILURE() << "no word \"" << word.toStdString() << "\": " << speech.Recent();
        return false;
    }

    // Reviews to the square and clicks it with Orca's left click.
    void ClickSquare(int index)
    {
        const QString place = QString::fromStdString(PlaceOf(index)) + u',';
        ASSERT_TRUE(ReviewLineWith(place));
        ASSERT_TRUE(ReviewWord(place));
        speech.Mark();
        ASSERT_TRUE(xdisplay::Xdotool(QStringLiteral("key KP_Divide")));
    }

    // A button's line, then its first word (Orca reviews "High scores" as two).
    void ClickButton(const QString& name)
    {
        ASSERT_TRUE(ReviewLineWith(name));
        ASSERT_TRUE(ReviewWord(name.section(u' ', 0, 0)));
        speech.Mark();
        ASSERT_TRUE(xdisplay::Xdotool(QStringLiteral("key KP_Divide")));
    }

    // The knight's square as Orca says it when the square takes the focus.
    int HeardKnight()
    {
        const QRegularExpressionMatch knight = speech.WaitFor(QStringLiteral(R"(^([a-h][1-8]), knight push button)"));
        EXPECT_TRUE(knight.hasMatch()) << "the knight's square was not said: " << speech.Recent();
        return knight.hasMatch() ? IndexOfPlace(knight.captured(1).toStdString()) : -1;
    }
    bool Heard(const QString& pattern)
    {
        const bool heard = speech.WaitFor(pattern).hasMatch();
        EXPECT_TRUE(heard) << "Orca did not say /" << pattern.toStdString() << "/: " << speech.Recent();
        return heard;
    }

    Speech speech{qEnvironmentVariable("BRAMBLEROUTE_SPEECH_LOG")};
};

}  // namespace

TEST_F(OrcaProgram, AWholeGameHeardAndPlayedWithOrcasKeys)
{
    StartAt(testsupport::ClockForStartSquare(SquareIndex(2, 3), kFakeNow));

    // The window and the knight's square with the score, as the game comes up.
    ASSERT_TRUE(Heard(QStringLiteral(R"(^Brambleroute frame\.$)")));
    int knight = HeardKnight();
    ASSERT_EQ(knight, SquareIndex(2, 3)) << "b6";
    ASSERT_TRUE(Heard(QStringLiteral(R"(^Score 1\.$)")));

    // Each move decided from what was said, and said in turn: the square and the score.
    std::uint64_t closed = std::uint64_t{1} << knight;
    const std::vector<int> path = knightpath::QuickestEnd(knight, closed);
    ASSERT_EQ(path.size(), 3u) << "the game from b6 ends after three moves at the soonest";
    // The last move ends the game in the same click: the play-again card that
    // comes up over it says where the knight ended and the score. Orca says
    // the card as a dialog, or, when its own click kept it busy until the card
    // was up, its words with the focused Yes button.
    for (std::size_t k = 0; k + 1 < path.size(); ++k) {
        SCOPED_TRACE("the move to " + PlaceOf(path[k]));
        ClickSquare(path[k]);
        knight = HeardKnight();
        ASSERT_EQ(knight, path[k]);
        ASSERT_TRUE(Heard(QStringLiteral(R"(^Score %1\.$)").arg(k + 2)));
        closed |= std::uint64_t{1} << knight;
    }
    ClickSquare(path.back());
    const QRegularExpressionMatch end = speech.WaitFor(QStringLiteral(
        R"(^Play again\? (?:dialog )?GAME OVER\. Would you like to play Brambleroute again\? )"
        R"(The knight ended on ([a-h][1-8])\. Score (\d+)\. Y for yes, N for no\.$)"));
    ASSERT_TRUE(end.hasMatch()) << "no play-again card with the end of the game: " << speech.Recent();
    knight = IndexOfPlace(end.captured(1).toStdString());
    ASSERT_EQ(knight, path.back());
    EXPECT_EQ(end.captured(2), QStringLiteral("4"));
    closed |= std::uint64_t{1} << knight;
    ASSERT_TRUE(knightpath::OpenMovesFrom(knight, closed).empty());
    ASSERT_TRUE(Heard(QStringLiteral(R"(^Yes push button\.$)")));
    // Orca's own keys read the card and answer nothing: it stays, with its buttons.
    EXPECT_EQ(Press("KP_Up"), QStringLiteral("Yes No"));
    EXPECT_EQ(Press("KP_Begin"), QStringLiteral("Yes"));
    EXPECT_EQ(Press("KP_Right"), QStringLiteral("No"));
    speech.Mark();
    ASSERT_TRUE(xdisplay::Xdotool(QStringLiteral("key y")));

    // The name entry, its field read as "Your name"; Orca's keys type nothing into it.
    ASSERT_TRUE(Heard(QStringLiteral(R"(^Enter your name dialog High Score: type your name for the table\.$)")));
    ASSERT_TRUE(Heard(QStringLiteral(R"(^Your name text\.$)")));
    Press("KP_Up");
    speech.Mark();
    ASSERT_TRUE(xdisplay::Xdotool(QStringLiteral("type Ada")));
    ASSERT_TRUE(xdisplay::Xdotool(QStringLiteral("key Return")));

    // A new game, and the main window said again.
    ASSERT_TRUE(Heard(QStringLiteral(R"(^Brambleroute frame\.$)")));
    HeardKnight();
    ASSERT_TRUE(Heard(QStringLiteral(R"(^Score 1\.$)")));

    // The High scores button under review, read whole with Insert+Keypad 5:
    // its hover hint comes as its description. Then Orca's click on it.
    ASSERT_TRUE(ReviewLineWith(QStringLiteral("High scores")));
    ASSERT_TRUE(ReviewWord(QStringLiteral("High")));
    EXPECT_EQ(Press("Insert+KP_Begin"), QStringLiteral("High scores push button."));
    EXPECT_TRUE(Heard(QStringLiteral(R"(^The High Scores\.$)")));
    speech.Mark();
    ASSERT_TRUE(xdisplay::Xdotool(QStringLiteral("key KP_Divide")));

    // The high-score window, its list said as a list of eight, its first row
    // the new entry; the arrow keys go down and back up to it; closed with its OK.
    ASSERT_TRUE(Heard(QStringLiteral(R"(^High scores (?:dialog )?The eight best results on this machine, best first, each with its name and score\.$)")));
    ASSERT_TRUE(Heard(QStringLiteral(R"(^High scores\.$)")));
    ASSERT_TRUE(Heard(QStringLiteral(R"(^List with 8 items\.$)")));
    EXPECT_FALSE(speech.New().join(u' ').contains(QStringLiteral("tree"))) << speech.Recent();
    EXPECT_EQ(Press("Insert+KP_Home"), QStringLiteral("Ada 4"));
    // Orca says the row the focus reaches, the second and then the first again.
    EXPECT_EQ(Press("Down"), QStringLiteral("Brambleroute 0."));
    EXPECT_EQ(Press("Up"), QStringLiteral("Ada 4."));
    ClickButton(QStringLiteral("OK"));
    HeardKnight();
    ASSERT_TRUE(Heard(QStringLiteral(R"(^Score 1\.$)")));

    // Quit through its card; Orca's keys on it first end nothing.
    ClickButton(QStringLiteral("Quit"));
    ASSERT_TRUE(Heard(QStringLiteral(R"(^Quit\? (?:dialog )?Do you really want to quit Brambleroute\? Y for yes, N for no\.$)")));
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
