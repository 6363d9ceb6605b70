/*
 * Checks where the scores are stored and how loading and saving treat what is already at that
 * place. StoreLocationTest feeds ChooseStoreLocation made-up settings and compares the path it
 * returns; SharedFolderTest builds a sticky folder first, as the choice depends on that folder
 * being there and writable. Several of its tests then put a link or an older store at the chosen
 * path, load and save through the location, and check modes, bytes and the folder's listing
 * afterwards.
 */
#include "scores/store_errors.h"
#include "scores/store_location.h"
#include "tests/scores/store_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include <sys/stat.h>
#include <unistd.h>

namespace {

class StoreLocationTest : public ::testing::Test {
protected:
    fixture::TempDir folder;
    std::string missingShared = folder.File("no-such-folder");

    // nullopt stands for a variable that is not set, "" for one set but empty; the shared folder
    // must be given each time.
    StoreLocationInputs Inputs(std::optional<std::string> variable, std::optional<std::string> xdg,
                               std::optional<std::string> home, std::string shared)
    {
        return {std::move(variable), std::move(xdg), std::move(home), std::move(shared)};
    }
};

TEST_F(StoreLocationTest, ChoosesByPrecedence)
{
    // The test's own folder exists and can be written, so it passes for the shared one.
    const std::string shared = folder.Path().string();
    // A relative XDG path such as rel is passed over for the home folder, and with nothing to go
    // by the path is empty.
    struct Case {
        const char* what;
        StoreLocationInputs inputs;
        std::string file;
        bool shared;
    } cases[] = {
        {"variable first", Inputs("/x/r.db", "/xdg", "/home/p", shared), "/x/r.db", false},
        {"empty variable is unset", Inputs("", "/xdg", "/home/p", shared), shared + "/registry.sqlite", true},
        {"writable shared folder", Inputs(std::nullopt, "/xdg", "/home/p", shared), shared + "/registry.sqlite", true},
        {"no shared folder: XDG", Inputs(std::nullopt, "/xdg", "/home/p", missingShared),
         "/xdg/brambleroute/registry.sqlite", false},
        {"empty XDG: home", Inputs(std::nullopt, "", "/home/p", missingShared),
         "/home/p/.local/share/brambleroute/registry.sqlite", false},
        {"relative XDG: home", Inputs(std::nullopt, "rel", "/home/p", missingShared),
         "/home/p/.local/share/brambleroute/registry.sqlite", false},
        {"nothing to go by", Inputs(std::nullopt, std::nullopt, std::nullopt, missingShared), "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const StoreLocation location = ChooseStoreLocation(c.inputs);
        EXPECT_EQ(location.filePath, c.file);
        EXPECT_EQ(location.shared, c.shared);
    }
}

TEST_F(StoreLocationTest, ASharedPathThatIsAFileIsNotTheSharedFolder)
{
    const std::string notFolder = folder.File("plain");
    std::ofstream(notFolder) << "x";
    EXPECT_FALSE(ChooseStoreLocation(Inputs(std::nullopt, "/xdg", std::nullopt, notFolder)).shared);
}

TEST_F(StoreLocationTest, ASharedFolderThePlayerMayNotWriteIsPassedOver)
{
    const std::string shared = ReadOnlyFolder(folder);
    EXPECT_TRUE(AsOrdinaryPlayer([&] {
        return !ChooseStoreLocation(Inputs(std::nullopt, "/xdg", std::nullopt, shared)).shared;
    }));
}

TEST_F(StoreLocationTest, PreparingCreatesThePerUserFolders)
{
    const std::string xdg = folder.File("deep/data");
    const StoreLocation location = ChooseStoreLocation(Inputs(std::nullopt, xdg, std::nullopt, missingShared));
    const std::string file = PrepareStoreLocation(location);
    EXPECT_TRUE(std::filesystem::is_directory(xdg + "/brambleroute"));
    RegistryStore store(file);
    EXPECT_TRUE(store.OpenKey("K"));
}

mode_t ModeOf(const std::string& path)
{
    struct stat info { };
    // lstat reports on a link itself, not on its target. A failure gives 0, which matches none of
    // the modes the tests expect.
    return lstat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

std::string BytesOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> Listing(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    // Directory iteration has no fixed order; sorting lets a test compare the whole list.
    std::sort(names.begin(), names.end());
    return names;
}

// The machine-wide folder as the package makes it (sticky, the group's), made
// by the test, so that every other player could put a file there.
class SharedFolderTest : public StoreLocationTest {
protected:
    void SetUp() override
    {
        std::filesystem::create_directory(shared);
        // Set by chmod because the umask can cut the mode of a folder as it is made. 03775 is
        // setgid, sticky and rwxrwxr-x.
        ASSERT_EQ(chmod(shared.c_str(), 03775), 0);
        // Has to follow the two steps above: the choice looks at the folder on disk.
        location = ChooseStoreLocation(Inputs(std::nullopt, "/xdg", std::nullopt, shared));
        ASSERT_TRUE(location.shared);
    }

    std::string shared = folder.File("shared");
    std::string store = shared + "/registry.sqlite";
    StoreLocation location;

    // Loads an empty table and fails to save at "0", as on a store that cannot be opened.
    bool ActsAsAStoreThatCannotBeOpened()
    {
        HighScores table;
        LoadHighScoresAt(location, table);
        if (!SameTable(table, HighScores{})) return false;
        try {
            SaveHighScoresAt(location, TableOf("n", 9));
        } catch (const ERegistryException& e) {
            // A save that fails at any other value, or not at all, makes the result false.
            return std::string(e.what()) == "Failed to set data for '0'";
        }
        return false;
    }
};

TEST_F(SharedFolderTest, ALinkAsTheStoreChangesAndRevealsNothingOfItsTarget)
{
    // Another player's private file, here one that SQLite could read.
    const std::string target = folder.File("private");
    // A real store with a full table: if the link were followed, loading would show private0 and
    // saving would change the bytes.
    SaveHighScoresTo(target, TableOf("private", 20));
    ASSERT_EQ(chmod(target.c_str(), 0600), 0);
    const std::string bytes = BytesOf(target);
    ASSERT_EQ(symlink(target.c_str(), store.c_str()), 0);

    EXPECT_TRUE(ActsAsAStoreThatCannotBeOpened());
    EXPECT_EQ(ModeOf(target), 0600u);
    EXPECT_EQ(BytesOf(target), bytes);
    // Only the link itself remains: no journal or replacement file was left beside it.
    EXPECT_EQ(Listing(shared), std::vector<std::string>{"registry.sqlite"});
}

TEST_F(SharedFolderTest, ADanglingLinkAsTheStoreCreatesNothingAtItsTarget)
{
    const std::string target = folder.File("planted");
    // An open that may create files would follow this link and make the target, though nothing is
    // there yet.
    ASSERT_EQ(symlink(target.c_str(), store.c_str()), 0);

    EXPECT_TRUE(ActsAsAStoreThatCannotBeOpened());
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(target)));
    EXPECT_EQ(Listing(shared), std::vector<std::string>{"registry.sqlite"});
}

TEST_F(SharedFolderTest, ANewStoreIsGroupWritableWhateverTheUmask)
{
    // A umask of 022 would take group write away, turning 0664 into 0644. It belongs to the whole
    // process, so it is put back before the checks.
    const mode_t before = umask(022);
    SaveHighScoresAt(location, TableOf("first", 30));
    umask(before);

    EXPECT_EQ(ModeOf(store), 0664u);
    // The journal stays, emptied, for the next save of any member.
    EXPECT_EQ(ModeOf(store + "-journal"), 0664u);
    HighScores loaded;
    LoadHighScoresAt(location, loaded);
    EXPECT_TRUE(SameTable(loaded, TableOf("first", 30)));
    EXPECT_EQ(Listing(shared), (std::vector<std::string>{"registry.sqlite", "registry.sqlite-journal"}));
}

// The mode goes to the file made, through its descriptor, never to whatever
// its name leads to by the time the mode is set.
TEST_F(SharedFolderTest, TheModeGoesToTheFileMadeThoughItsNameBecameALink)
{
    const std::string target = folder.File("private");
    std::ofstream(target) << "private";
    ASSERT_EQ(chmod(target.c_str(), 0600), 0);
    const std::string made = shared + "/made";
    const mode_t before = umask(022);
    CreateSharedStoreFile(store, [&] {
        // Changes the name between the making of the file and the setting of its mode. The rename
        // leaves an open descriptor on the same file, now called made, which is where 0664 must
        // arrive.
        std::filesystem::rename(store, made);
        std::filesystem::create_symlink(target, store);
    });
    umask(before);
    EXPECT_EQ(ModeOf(target), 0600u);
    EXPECT_EQ(ModeOf(made), 0664u);
}

TEST_F(SharedFolderTest, AnExistingStoreKeepsItsMode)
{
    SaveHighScoresTo(store, TableOf("old", 30));
    // 0644 differs from the 0664 given to a new store, so a save that set the mode again would
    // show.
    ASSERT_EQ(chmod(store.c_str(), 0644), 0);

    SaveHighScoresAt(location, TableOf("new", 40));
    HighScores loaded;
    LoadHighScoresAt(location, loaded);
    EXPECT_TRUE(SameTable(loaded, TableOf("new", 40)));
    EXPECT_EQ(ModeOf(store), 0644u);
}

TEST_F(StoreLocationTest, AStoreInAFolderReachedThroughALinkIsUsed)
{
    const std::string real = folder.File("real");
    std::filesystem::create_directory(real);
    std::filesystem::create_directory_symlink(real, folder.File("linked"));
    // Here the link is a folder on the way to the store, not the store itself, and it is followed.
    const std::string store = folder.File("linked") + "/registry.sqlite";

    SaveHighScoresTo(store, TableOf("linked", 25));
    HighScores loaded;
    LoadHighScoresFrom(store, loaded);
    EXPECT_TRUE(SameTable(loaded, TableOf("linked", 25)));
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(real + "/registry.sqlite")));
}

}  // namespace
