/*
 * Checks GameOver, which ends a game: it shows the play-again card, enters a good enough result in
 * the high scores under the name typed, saves them, and starts a new game or quits.
 * RecordingWindows and RecordingBoard log the calls made to them, so the tests compare whole
 * sequences as well as results. The table is changed in place, and the tests look at both the
 * caller's table and the copy that was saved.
 */
#include "scores/end_of_game.h"
#include "scores/store_errors.h"

#include "tests/support/recording_board.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <vector>

namespace {

// Plays the user and the store. The fields answer, name and failSave are set before the call;
// calls and saved are read after it. The two getters leave no trace in calls.
class RecordingWindows : public EndOfGameWindows {
public:
    std::vector<std::string> calls;
    int answer = 1;
    std::string name = "Edit1";
    std::optional<HighScores> saved;
    bool failSave = false;

    void PlayCue(const char* fileName) override { calls.push_back(std::string("cue ") + fileName); }
    void PutPlayAgainPicture() override { calls.push_back("picture"); }
    void CenterOnMainForm(Window w) override { calls.push_back(std::string("place ") + Name(w)); }
    void ShowModal(Window w) override { calls.push_back(std::string("show ") + Name(w)); }
    int Answer() const override { return answer; }
    std::string EnteredName() const override { return name; }
    void SaveHighScores(const HighScores& table) override
    {
        // Logged before the throw, so a failed save still shows as attempted while saved stays
        // empty.
        calls.push_back("save");
        if (failSave)
            throw ERegistryException(ErrorId::StoreNotWritten, {"0"});
        saved = table;
    }
    void NewGame() override { calls.push_back("new game"); }
    void Terminate() override { calls.push_back("terminate"); }

    static const char* Name(Window w) { return w == YesNoCard ? "card" : "name"; }
};

struct Entry {
    const char* name;
    int score;
};

// Fills places from the top and leaves the rest as a new HighScores has them. It does not sort,
// and there is room for kHighScorePlaces entries at most.
HighScores Table(std::initializer_list<Entry> entries)
{
    HighScores table;
    int place = 0;
    for (const Entry& e : entries) {
        table.Names[place] = e.name;
        table.Scores[place] = e.score;
        ++place;
    }
    return table;
}

void ExpectTable(const HighScores& actual, const HighScores& want, const std::string& where)
{
    for (int k = 0; k < kHighScorePlaces; ++k) {
        EXPECT_EQ(actual.Names[k], want.Names[k]) << where << ", place " << k;
        EXPECT_EQ(actual.Scores[k], want.Scores[k]) << where << ", place " << k;
    }
}

TEST(GameOver, FillsTheTable)
{
    // Places count from 0. In the tie, 12 meets "c" at place 2 and goes in above it: "c" to "g"
    // each move down one and "h" with 7 drops out. At place 7 there is nothing below, so an equal
    // 5 simply replaces "h".
    const struct {
        const char* what;
        HighScores before;
        int score;
        int answer;
        HighScores after;
    } cases[] = {
        {"empty table", Table({}), 7, 1, Table({{"Edit1", 7}})},
        {"tie at place 2",
         Table({{"a", 30}, {"b", 20}, {"c", 12}, {"d", 11}, {"e", 10}, {"f", 9}, {"g", 8}, {"h", 7}}), 12, 1,
         Table({{"a", 30}, {"b", 20}, {"Edit1", 12}, {"c", 12}, {"d", 11}, {"e", 10}, {"f", 9}, {"g", 8}})},
        {"equal score at place 7",
         Table({{"a", 30}, {"b", 29}, {"c", 28}, {"d", 27}, {"e", 26}, {"f", 25}, {"g", 24}, {"h", 5}}), 5, 1,
         Table({{"a", 30}, {"b", 29}, {"c", 28}, {"d", 27}, {"e", 26}, {"f", 25}, {"g", 24}, {"Edit1", 5}})},
        {"perfect tour above an earlier one", Table({{"a", 64}, {"b", 10}}), 64, 1,
         Table({{"Edit1", 64}, {"a", 64}, {"b", 10}})},
        {"no with a qualifying result", Table({{"a", 9}}), 10, 0, Table({{"Edit1", 10}, {"a", 9}})},
        // A stored table may hold a named entry at 0: it never moves down, so
        // the place below it keeps what it held and the entry above covers it.
        {"named zero is not moved", Table({{"a", 9}, {"zero", 0}, {"b", 4}}), 10, 1,
         Table({{"Edit1", 10}, {"a", 9}, {"b", 4}, {"b", 4}})},
    };
    for (const auto& c : cases) {
        RecordingWindows windows;
        windows.answer = c.answer;
        RecordingBoard board;
        HighScores table = c.before;
        GameOver(c.score, table, board, windows);

        ExpectTable(table, c.after, c.what);
        ASSERT_TRUE(windows.saved.has_value()) << c.what;
        ExpectTable(*windows.saved, c.after, std::string(c.what) + " (saved)");
        // The answer decides only the last step; a qualifying result is named and saved even when
        // the player says no.
        const std::vector<std::string> sequence = {
            "cue GameOvr.wav", "picture", "place card", "show card", "place name", "show name", "save",
            c.answer == 1 ? "new game" : "terminate"};
        EXPECT_EQ(windows.calls, sequence) << c.what;
        EXPECT_EQ(board.calls.size(), 64u) << c.what;
    }
}

TEST(GameOver, ResultBelowTheWholeTableAsksNothingAndSavesNothing)
{
    // -1 is a card closed without an answer. It ends the program just as 0 does; only 1 starts a
    // new game.
    for (int answer : {1, 0, -1}) {
        RecordingWindows windows;
        windows.answer = answer;
        RecordingBoard board;
        HighScores table = Table({{"a", 9}, {"b", 9}, {"c", 9}, {"d", 9}, {"e", 9}, {"f", 9}, {"g", 9}, {"h", 9}});
        const HighScores before = table;
        // 8 is below all eight scores of 9, so the name window and the save are both skipped. A 9
        // would have gone in above the first entry.
        GameOver(8, table, board, windows);
        ExpectTable(table, before, "untouched");
        EXPECT_FALSE(windows.saved.has_value());
        const std::vector<std::string> sequence = {
            "cue GameOvr.wav", "picture", "place card", "show card", answer == 1 ? "new game" : "terminate"};
        EXPECT_EQ(windows.calls, sequence) << "answer " << answer;
    }
}

TEST(GameOver, FreezesEveryBoardSquareAfterTheCardCloses)
{
    RecordingWindows windows;
    RecordingBoard board;
    // One square gets a look of its own, to show that freezing switches squares off without
    // redrawing them.
    board.squares[5].look = SquareLook::KnightLook;
    HighScores table;
    GameOver(3, table, board, windows);
    for (int i = 0; i < kSquareCount; ++i) {
        EXPECT_FALSE(board.squares[i].enabled) << i;
        // The first 64 calls must be these, in square order, with nothing else mixed in.
        EXPECT_EQ(board.calls[i], "enabled " + std::to_string(i) + " off");
    }
    EXPECT_EQ(board.squares[5].look, SquareLook::KnightLook);
}

TEST(GameOver, NameIsTakenAsTyped)
{
    // Nothing is trimmed or replaced: an empty name, outer spaces and a non-ASCII letter are
    // stored as they are. 28 is also the most the entry field accepts.
    for (const std::string& name : std::vector<std::string>{"", "  Ann  ", "Zoë", std::string(28, 'x')}) {
        RecordingWindows windows;
        windows.name = name;
        RecordingBoard board;
        HighScores table;
        GameOver(5, table, board, windows);
        EXPECT_EQ(table.Names[0], name);
        EXPECT_EQ(table.Scores[0], 5);
    }
}

TEST(GameOver, FailingSaveNeitherRestartsNorEnds)
{
    RecordingWindows windows;
    windows.failSave = true;
    RecordingBoard board;
    HighScores table = Table({{"a", 9}});
    EXPECT_THROW(GameOver(10, table, board, windows), ERegistryException);
    // The save being the last call shows that the exception left GameOver before either a new game
    // or the end.
    EXPECT_EQ(windows.calls.back(), "save");
    // The new entry is made before the save and is not taken back, so the table in memory keeps it
    // although the store was not written.
    EXPECT_EQ(table.Names[0], "Edit1");
    EXPECT_EQ(table.Scores[0], 10);
    EXPECT_EQ(table.Names[1], "a");
    for (int i = 0; i < kSquareCount; ++i)
        EXPECT_FALSE(board.squares[i].enabled) << i;
}

}
