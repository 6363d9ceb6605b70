/*
 * Checks that a table of names and scores survives being saved to a SQLite store and loaded back,
 * and how loads and saves fail. Tests go through the path-taking load and save functions, while
 * RawStore works on the same file directly to plant odd values or inspect what was written. A load
 * meets a missing or unusable store with an empty table but throws on a bad value. A save that
 * throws must leave the stored values as they were. The last fixture reaches the store through an
 * environment variable instead of a path.
 */
#include "scores/high_scores.h"
#include "scores/store_errors.h"
#include "tests/scores/store_fixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace {

const char* const kKeyPath = "SOFTWARE\\Marrowfield\\BRAMBLEROUTE";

class HighScoresTest : public ::testing::Test {
protected:
    // Declared before the file path, whose initializer calls it.
    fixture::TempDir folder;
    std::string file = folder.File("registry.sqlite");
};

// Rows with an error leave name and score unread, since the throwing branch compares the message
// alone.
struct StoredTextCase {
    const char* stored;
    const char* name;
    std::int32_t score;
    const char* error;  // nullptr when the text loads
};

TEST_F(HighScoresTest, LoadsEachStoredTextOrNamesTheBadScore)
{
    // The score text lies between the brackets: "Bob[12]xyz" still gives 12, while "Bob[12" has no
    // closing bracket and yields an empty text, not 12. A leading space passes and a trailing one
    // fails. "$1F" is hexadecimal, 16 + 15 = 31, and 2147483648 is one above the largest 32-bit
    // score.
    const StoredTextCase cases[] = {
        {"Bob[12]", "Bob", 12, nullptr},
        {"[0]", "", 0, nullptr},
        {"A]b[3]", "A]b", 3, nullptr},
        {"Bob[12]xyz", "Bob", 12, nullptr},
        {"Bob[ 12]", "Bob", 12, nullptr},
        {"Bob[-5]", "Bob", -5, nullptr},
        {"Bob[$1F]", "Bob", 31, nullptr},
        {"Bob[12 ]", "", 0, "'12 ' is not a valid integer value"},
        {"Bob", "", 0, "'' is not a valid integer value"},
        {"Bob[12", "", 0, "'' is not a valid integer value"},
        {"[]", "", 0, "'' is not a valid integer value"},
        {"Bob[2147483648]", "", 0, "'2147483648' is not a valid integer value"},
    };
    for (const StoredTextCase& c : cases) {
        SCOPED_TRACE(c.stored);
        RawStore(file).PutScoreText("0", c.stored);
        HighScores table;
        if (c.error == nullptr) {
            LoadHighScoresFrom(file, table);
            EXPECT_EQ(table.Names[0], c.name);
            EXPECT_EQ(table.Scores[0], c.score);
        } else {
            try {
                LoadHighScoresFrom(file, table);
                // Records the failure without leaving the test, so the remaining rows still run.
                ADD_FAILURE() << "no error";
            } catch (const EConvertError& e) {
                EXPECT_STREQ(e.what(), c.error);
            }
        }
    }
}

TEST_F(HighScoresTest, NoKeyLeavesAllPlacesEmptyAndCreatesTheKey)
{
    HighScores table;
    LoadHighScoresFrom(file, table);
    EXPECT_TRUE(SameTable(table, HighScores{}));
    RawStore raw(file);
    ASSERT_EQ(raw.Keys().size(), 3u);
    EXPECT_EQ(raw.Keys().back(), std::string("HKEY_LOCAL_MACHINE:") + kKeyPath);
    // Loading may create the key but must not write default values under it.
    EXPECT_TRUE(raw.Values().empty());
}

TEST_F(HighScoresTest, AMissingValueLeavesItsPlaceEmpty)
{
    const HighScores saved = TableOf("p", 60);
    SaveHighScoresTo(file, saved);
    RawStore(file).Exec("DELETE FROM registry_values WHERE name = '5'");

    HighScores table;
    LoadHighScoresFrom(file, table);
    // Places 6 and 7 matter here: they show that the load carries on past the gap.
    for (int place = 0; place < kHighScorePlaces; ++place) {
        EXPECT_EQ(table.Names[place], place == 5 ? "" : saved.Names[place]) << place;
        EXPECT_EQ(table.Scores[place], place == 5 ? 0 : saved.Scores[place]) << place;
    }
}

TEST_F(HighScoresTest, ANumberTypedValueStopsTheLoadThere)
{
    SaveHighScoresTo(file, TableOf("p", 60));
    // Scores are stored as type 1, so type 4 is refused. The explicit length keeps the zero bytes,
    // which would otherwise end the string.
    RawStore(file).Put(kKeyPath, "3", 4, std::string("\x0c\0\0\0", 4));

    HighScores table;
    try {
        LoadHighScoresFrom(file, table);
        FAIL() << "no error";
    } catch (const ERegistryException& e) {
        EXPECT_STREQ(e.what(), "Invalid data type for '3'");
    }
    // The table is filled in place, so places read before the exception keep their values.
    EXPECT_EQ(table.Names[2], "p2");
    EXPECT_EQ(table.Names[4], "");  // the load stopped before place 4
}

TEST_F(HighScoresTest, StoredOrderIsKeptAndNamesRoundTripUnchanged)
{
    HighScores saved;
    // Outer spaces, an empty name, a lone space, a "]" and a non-ASCII letter must all come back
    // unchanged. No name has a "[", which would start the score text.
    const char* names[] = {"  lead", "trail  ", " both ", "", "x]y", " ", "Edit1", "Zoë"};
    // Unsorted, with repeats and a negative, so sorting on either save or load would show up.
    const std::int32_t scores[] = {3, 64, 0, 0, -7, 12, 1, 64};
    for (int place = 0; place < kHighScorePlaces; ++place) {
        saved.Names[place] = names[place];
        saved.Scores[place] = scores[place];
    }
    SaveHighScoresTo(file, saved);

    HighScores loaded;
    LoadHighScoresFrom(file, loaded);
    EXPECT_TRUE(SameTable(loaded, saved));
    const auto values = RawStore(file).Values();
    ASSERT_EQ(values.size(), 8u);
    // The stored data includes its terminating zero: six characters of name, three of "[3]" and
    // the zero make 10.
    EXPECT_EQ(values[0].data, std::string("  lead[3]\0", 10));
    EXPECT_EQ(values[3].data, std::string("[0]\0", 4));
}

TEST_F(HighScoresTest, SaveWritesAllEightValuesAndTouchesNothingElse)
{
    RawStore raw(file);
    raw.PutScoreText("other", "keep me");
    raw.PutScoreText("7", "old[1]");
    SaveHighScoresTo(file, HighScores{});

    const auto values = raw.Values();
    ASSERT_EQ(values.size(), 9u);
    for (int place = 0; place < kHighScorePlaces; ++place)
        EXPECT_EQ(values[place], (StoredValue{kKeyPath, std::to_string(place), 1, std::string("[0]\0", 4)}));
    // "other" went in first but is expected last, so this index relies on Values() listing by
    // name.
    EXPECT_EQ(values[8].data, std::string("keep me\0", 8));
}

// Loads an empty table and fails to save at "0"; true when all of that held.
bool LoadsEmptyAndFailsToSaveAtZero(const std::string& store)
{
    HighScores table;
    LoadHighScoresFrom(store, table);
    if (!SameTable(table, HighScores{})) return false;
    try {
        SaveHighScoresTo(store, TableOf("n", 9));
    } catch (const ERegistryException& e) {
        return std::string(e.what()) == "Failed to set data for '0'";
    }
    // Reached when the save did not throw, which counts as a failure here.
    return false;
}

TEST_F(HighScoresTest, AStoreThatIsAFolderLoadsEmptyAndFailsToSaveAtZero)
{
    EXPECT_TRUE(LoadsEmptyAndFailsToSaveAtZero(folder.Path().string()));
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST_F(HighScoresTest, AStoreInAFolderThePlayerMayNotWriteLoadsEmptyAndFailsToSaveAtZero)
{
    const std::string store = ReadOnlyFolder(folder) + "/registry.sqlite";
    // Permission bits do not hold back root, so the attempt has to run as an ordinary user.
    EXPECT_TRUE(AsOrdinaryPlayer([&] { return LoadsEmptyAndFailsToSaveAtZero(store); }));
    EXPECT_FALSE(std::filesystem::exists(store));
}

TEST_F(HighScoresTest, AStoreFileThePlayerMayNotWriteKeepsItsTable)
{
    const std::string store = ReadOnlyFolder(folder) + "/registry.sqlite";
    // The folder is opened up so that the first save can create the file. The file's own 0644 then
    // bars other users from writing, yet lets them read; the load is still expected to come back
    // empty for them.
    std::filesystem::permissions(store.substr(0, store.rfind('/')), std::filesystem::perms(0755));
    SaveHighScoresTo(store, TableOf("kept", 30));
    std::filesystem::permissions(store, std::filesystem::perms(0644));
    EXPECT_TRUE(AsOrdinaryPlayer([&] { return LoadsEmptyAndFailsToSaveAtZero(store); }));
    HighScores loaded;
    LoadHighScoresFrom(store, loaded);
    EXPECT_TRUE(SameTable(loaded, TableOf("kept", 30)));
}

TEST_F(HighScoresTest, AFailingWriteLeavesTheStoreExactlyAsItWas)
{
    SaveHighScoresTo(file, TableOf("old", 50));
    RawStore raw(file);
    // The trigger lives in the database file, so it also fires on the connection the save opens.
    // Places 0 to 3 are written before it aborts, and the comparison below shows they were undone.
    raw.Exec("CREATE TRIGGER refuse_four BEFORE INSERT ON registry_values"
             " WHEN NEW.name = '4' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const auto before = raw.Values();

    try {
        SaveHighScoresTo(file, TableOf("new", 60));
        FAIL() << "no error";
    } catch (const ERegistryException& e) {
        EXPECT_STREQ(e.what(), "Failed to set data for '4'");
    }
    EXPECT_EQ(raw.Values(), before);
    HighScores loaded;
    LoadHighScoresFrom(file, loaded);
    EXPECT_TRUE(SameTable(loaded, TableOf("old", 50)));
}

// While armed, every commit of every connection the process opens is turned
// into a rollback, as when the disk refuses the journal's last write. SQLite
// runs this on each connection as it is opened.
bool refuseCommits = false;

int RefuseCommit(void*)
{
    return refuseCommits ? 1 : 0;
}

int WatchCommits(sqlite3* db, char**, const sqlite3_api_routines*)
{
    // The hook stays with a connection until it closes, so it consults the flag at each commit
    // rather than always refusing.
    sqlite3_commit_hook(db, RefuseCommit, nullptr);
    return SQLITE_OK;
}

// Arms the refusal for one scope. Connections opened before it carry no hook, so the save under
// test must open its own inside that scope.
class CommitsRefused {
public:
    CommitsRefused()
    {
        // SQLite declares this parameter as a function without arguments but calls it with the
        // three that WatchCommits takes, hence the cast.
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(WatchCommits));
        refuseCommits = true;
    }
    ~CommitsRefused()
    {
        refuseCommits = false;
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(WatchCommits));
    }
    // A copy's destructor would disarm the refusal while the first object was still in scope.
    CommitsRefused(const CommitsRefused&) = delete;
    CommitsRefused& operator=(const CommitsRefused&) = delete;
};

// Every value written and then the commit refused: the save fails from its
// first value on, and the store keeps the table it had (none for a new store).
TEST_F(HighScoresTest, ASaveWhoseCommitFailsFailsAtZeroAndLeavesTheOldTable)
{
    for (const bool earlier : {true, false}) {
        SCOPED_TRACE(earlier ? "a store with a table" : "a new store");
        const std::string store = folder.File(earlier ? "kept.sqlite" : "new.sqlite");
        if (earlier)
            SaveHighScoresTo(store, TableOf("old", 50));
        // Stays empty for the new store, which is not opened here because that could create the
        // file beforehand.
        std::vector<StoredValue> before;
        if (earlier)
            before = RawStore(store).Values();
        {
            // The inner block ends the refusal before the checks below open the store again.
            const CommitsRefused refused;
            try {
                SaveHighScoresTo(store, TableOf("new", 60));
                ADD_FAILURE() << "no error";
            } catch (const ERegistryException& e) {
                EXPECT_STREQ(e.what(), "Failed to set data for '0'");
            }
        }
        EXPECT_EQ(RawStore(store).Values(), before);
        HighScores loaded;
        LoadHighScoresFrom(store, loaded);
        EXPECT_TRUE(SameTable(loaded, earlier ? TableOf("old", 50) : HighScores{}));
    }
}

class PlayerStoreTest : public HighScoresTest {
protected:
    // The file path is set when the fixture is constructed, so it is ready here; the final 1
    // replaces a value already in the environment.
    void SetUp() override { setenv("BRAMBLEROUTE_REGISTRY", file.c_str(), 1); }
    void TearDown() override { unsetenv("BRAMBLEROUTE_REGISTRY"); }
};

TEST_F(PlayerStoreTest, TheVariableNamesTheStoreFile)
{
    SaveHighScores(TableOf("env", 40));
    HighScores loaded;
    // Reading by explicit path proves where the save went; the second load then proves that
    // reading follows the variable too.
    LoadHighScoresFrom(file, loaded);
    EXPECT_TRUE(SameTable(loaded, TableOf("env", 40)));
    HighScores again;
    LoadHighScores(again);
    EXPECT_TRUE(SameTable(again, loaded));
}

}  // namespace
