/*
 * Runs RegistryStore against a real SQLite file and checks what it leaves there, either through a
 * second RegistryStore or through RawStore, which queries the tables directly. Many tests put the
 * first store in a block of its own, so that its destructor has closed the file before the next
 * connection reads it. ChangeCounter looks below SQL and tells how many commits a step cost, which
 * the tables cannot show. ExpectUnusable gathers what is expected of a store whose file cannot be
 * opened: opening keys and reading fail quietly, while writing throws.
 */
#include "scores/registry_store.h"
#include "scores/store_errors.h"
#include "tests/scores/store_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace {

using ::testing::Test;

class RegistryStoreTest : public Test {
protected:
    fixture::TempDir folder;
    // Must stay below folder: members are initialised in the order they are declared, and this one
    // calls folder.File.
    std::string file = folder.File("registry.sqlite");
};

TEST_F(RegistryStoreTest, OpenCreatesTheKeyAndEveryKeyAbove)
{
    {
        RegistryStore store(file);
        ASSERT_TRUE(store.OpenKey("SOFTWARE\\Marrowfield\\BRAMBLEROUTE\\"));
    }
    RawStore raw(file);
    EXPECT_EQ(raw.Keys(), (std::vector<std::string>{
                              "HKEY_LOCAL_MACHINE:SOFTWARE",
                              "HKEY_LOCAL_MACHINE:SOFTWARE\\Marrowfield",
                              "HKEY_LOCAL_MACHINE:SOFTWARE\\Marrowfield\\BRAMBLEROUTE",
                          }));
    EXPECT_TRUE(raw.Values().empty());
}

// SQLite counts every committed write in the file's header.
std::uint32_t ChangeCounter(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    // The counter is the four big-endian bytes at offset 24, so 00 00 00 02 gives 2. The zeros
    // stay in place when the file is missing or empty, so such a store counts as 0 writes.
    unsigned char bytes[28] = {};
    in.read(reinterpret_cast<char*>(bytes), sizeof bytes);
    return std::uint32_t(bytes[24]) << 24 | std::uint32_t(bytes[25]) << 16 | std::uint32_t(bytes[26]) << 8 | bytes[27];
}

TEST_F(RegistryStoreTest, OpeningAKeyThatExistsWritesNothing)
{
    {
        RegistryStore store(file);
        ASSERT_TRUE(store.OpenKey("SOFTWARE\\Marrowfield\\BRAMBLEROUTE\\"));
        store.WriteString("0", "Bob[12]");
    }
    const std::uint32_t before = ChangeCounter(file);
    RegistryStore store(file);
    // Lower case and no closing backslash: the key has to be recognised as the existing one in
    // this spelling too, or a new row would move the counter.
    ASSERT_TRUE(store.OpenKey("software\\marrowfield\\brambleroute"));
    EXPECT_EQ(store.ReadString("0"), "Bob[12]");
    store.CloseKey();
    EXPECT_EQ(ChangeCounter(file), before);
}

TEST_F(RegistryStoreTest, ANewStoreIsWrittenOnceWithItsTablesAndFirstKey)
{
    {
        RegistryStore store(file);
        EXPECT_EQ(store.ReadString("0"), "");
    }
    EXPECT_EQ(ChangeCounter(file), 0u) << "a store only opened and read was written";
    {
        RegistryStore store(file);
        ASSERT_TRUE(store.OpenKey("SOFTWARE\\Marrowfield\\BRAMBLEROUTE"));
        store.WriteString("0", "Ann[30]");
    }
    // Making the tables in one commit and the key in another would give 3 here.
    EXPECT_EQ(ChangeCounter(file), 2u);  // the tables with the key, then the value
    RegistryStore store(file);
    ASSERT_TRUE(store.OpenKey("SOFTWARE\\Marrowfield\\BRAMBLEROUTE"));
    EXPECT_EQ(store.ReadString("0"), "Ann[30]");
}

TEST_F(RegistryStoreTest, AStoreMissingATableHasItMadeAgain)
{
    {
        RegistryStore store(file);
        ASSERT_TRUE(store.OpenKey("SOFTWARE\\Marrowfield\\BRAMBLEROUTE"));
    }
    // The temporary RawStore closes at the end of this statement. The key's row survives in
    // registry_keys, so finding the key is no proof that registry_values is there to write to.
    RawStore(file).Exec("DROP TABLE registry_values");
    RegistryStore store(file);
    ASSERT_TRUE(store.OpenKey("SOFTWARE\\Marrowfield\\BRAMBLEROUTE"));
    store.WriteString("0", "Ann[30]");
    EXPECT_EQ(store.ReadString("0"), "Ann[30]");
}

TEST_F(RegistryStoreTest, AKeyThatExistsOpensWhileAnotherCopyHoldsTheWriteLock)
{
    {
        RegistryStore store(file);
        ASSERT_TRUE(store.OpenKey("K"));
        store.WriteString("0", "Bob[12]");
    }
    RawStore writer(file);
    // BEGIN IMMEDIATE takes SQLite's write lock but still lets others read. Only the ROLLBACK
    // below, in this same thread, gives it back, so an OpenKey that needed to write could not get
    // through by waiting.
    writer.Exec("BEGIN IMMEDIATE");
    RegistryStore store(file);
    EXPECT_TRUE(store.OpenKey("K"));
    EXPECT_EQ(store.ReadString("0"), "Bob[12]");
    writer.Exec("ROLLBACK");
}

TEST_F(RegistryStoreTest, AMissingKeyAboveIsMadeAgainWhenTheKeyItselfExists)
{
    {
        RegistryStore store(file);
        ASSERT_TRUE(store.OpenKey("A\\B\\C"));
    }
    RawStore raw(file);
    // Leaves A and A\B\C with a gap between them, which a check of the full path alone would miss.
    raw.Exec("DELETE FROM registry_keys WHERE path = 'A\\B'");
    {
        RegistryStore store(file);
        ASSERT_TRUE(store.OpenKey("A\\B\\C"));
    }
    EXPECT_EQ(raw.Keys(), (std::vector<std::string>{"HKEY_LOCAL_MACHINE:A", "HKEY_LOCAL_MACHINE:A\\B", "HKEY_LOCAL_MACHINE:A\\B\\C"}));
}

TEST_F(RegistryStoreTest, ClosingBackslashAndCaseNameTheSameKey)
{
    {
        RegistryStore store(file);
        ASSERT_TRUE(store.OpenKey("A\\B\\"));
        store.WriteString("v", "one");
    }
    RegistryStore store(file);
    ASSERT_TRUE(store.OpenKey("a\\b"));
    EXPECT_EQ(store.ReadString("V"), "one");
    store.WriteString("V", "two");
    EXPECT_EQ(store.ReadString("v"), "two");
    EXPECT_EQ(RawStore(file).Keys().size(), 2u);
    EXPECT_EQ(RawStore(file).Values().size(), 1u);
}

TEST_F(RegistryStoreTest, RootsAreKeptApart)
{
    {
        RegistryStore user(file, "HKEY_CURRENT_USER");
        ASSERT_TRUE(user.OpenKey("K"));
        user.WriteString("v", "user");
    }
    RegistryStore machine(file);
    ASSERT_TRUE(machine.OpenKey("K"));
    EXPECT_EQ(machine.ReadString("v"), "");
}

TEST_F(RegistryStoreTest, RejectsKeyPathsWithAnEmptyPart)
{
    RegistryStore store(file);
    // One closing backslash is allowed, as in A\B\, but A followed by two of them still has an
    // empty part once the closing one is dropped.
    for (const char* path : {"", "\\", "\\\\", "A\\\\B", "\\\\A", "A\\\\"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(store.OpenKey(path));
        EXPECT_EQ(store.ReadString("v"), "");
    }
    EXPECT_TRUE(RawStore(file).Keys().empty());
}

TEST_F(RegistryStoreTest, WritesTextWithItsTerminatingZero)
{
    {
        RegistryStore store(file);
        ASSERT_TRUE(store.OpenKey("K"));
        store.WriteString("0", "Bob[12]");
    }
    const auto values = RawStore(file).Values();
    ASSERT_EQ(values.size(), 1u);
    // Seven characters and the zero make 8 bytes. The length is given because a std::string built
    // from the bare literal would stop before the zero.
    EXPECT_EQ(values[0], (StoredValue{"K", "0", 1, std::string("Bob[12]\0", 8)}));
}

struct ReadCase {
    const char* what;
    int type;
    std::string data;
    const char* expected;  // nullptr: "Invalid data type"
};

TEST_F(RegistryStoreTest, ReadStringByTypeAndData)
{
    // Each label doubles as the value's name. Empty data reads as empty text even for type 4,
    // while four bytes of the same type are refused.
    const ReadCase cases[] = {
        {"text", 1, std::string("abc\0", 4), "abc"},
        {"text without zero", 1, "abc", "abc"},
        {"cut at first zero", 1, std::string("ab\0cd\0", 6), "ab"},
        {"expandable, not expanded", 2, std::string("%HOME%\0", 7), "%HOME%"},
        {"only a zero", 1, std::string("\0", 1), ""},
        {"empty data", 1, "", ""},
        {"empty number", 4, "", ""},
        {"number", 4, std::string("\x0c\0\0\0", 4), nullptr},
        {"binary", 3, "abc", nullptr},
        {"multi-text", 7, std::string("a\0b\0\0", 5), nullptr},
        {"64-bit number", 11, std::string(8, '\1'), nullptr},
        {"unknown type", 99, "abc", nullptr},
    };
    RawStore raw(file);
    // Put adds value rows but no key row; the OpenKey below makes the key, and the values are
    // found by their path.
    for (const ReadCase& c : cases) raw.Put("K", c.what, c.type, c.data);

    RegistryStore store(file);
    ASSERT_TRUE(store.OpenKey("K"));
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.expected) {
            EXPECT_EQ(store.ReadString(c.what), c.expected);
        } else {
            try {
                store.ReadString(c.what);
                ADD_FAILURE() << "no error";
            } catch (const ERegistryException& e) {
                EXPECT_EQ(std::string(e.what()), std::string("Invalid data type for '") + c.what + "'");
            }
        }
    }
    EXPECT_EQ(store.ReadString("missing"), "");
}

TEST_F(RegistryStoreTest, NamesAndTextsNeverBecomeSql)
{
    // Holds no backslash, so it is a single key part. Pasted into a quoted SQL literal, its quote
    // would end the text and the DROP would run.
    const std::string hostile = "x'); DROP TABLE registry_values; --";
    {
        RegistryStore store(file);
        ASSERT_TRUE(store.OpenKey("K\\" + hostile));
        store.WriteString(hostile, hostile);
        EXPECT_EQ(store.ReadString(hostile), hostile);
    }
    EXPECT_EQ(RawStore(file).Values().size(), 1u);
}

TEST_F(RegistryStoreTest, TheEmptyNameIsAValueLikeAnyOther)
{
    RegistryStore store(file);
    ASSERT_TRUE(store.OpenKey("K"));
    // A default string_view has a null data pointer, which SQLite would bind as NULL instead of as
    // empty text. Reading back through a non-null empty literal shows that both name one value.
    store.WriteString(std::string_view(), "default");
    EXPECT_EQ(store.ReadString(""), "default");
}

TEST_F(RegistryStoreTest, UpdateNotCommittedIsRolledBackOnClose)
{
    {
        RegistryStore store(file);
        ASSERT_TRUE(store.OpenKey("K"));
        store.WriteString("kept", "old");
        ASSERT_TRUE(store.BeginUpdate());
        store.WriteString("kept", "new");
        store.WriteString("added", "new");
    }
    // The first store was destroyed with its update still open, so both the overwritten and the
    // added value must be gone.
    RegistryStore store(file);
    ASSERT_TRUE(store.OpenKey("K"));
    EXPECT_EQ(store.ReadString("kept"), "old");
    EXPECT_EQ(store.ReadString("added"), "");
}

void ExpectUnusable(const std::string& path)
{
    RegistryStore store(path);
    EXPECT_FALSE(store.OpenKey("K"));
    EXPECT_FALSE(store.HasOpenKey());
    EXPECT_EQ(store.ReadString("0"), "");
    EXPECT_FALSE(store.BeginUpdate());
    try {
        store.WriteString("0", "x");
        ADD_FAILURE() << "no error";
    } catch (const ERegistryException& e) {
        EXPECT_STREQ(e.what(), "Failed to set data for '0'");
    }
}

// Through a linked folder, as the store itself is reached: the tables are
// made in the folder the link leads to, and the store uses them.
TEST_F(RegistryStoreTest, TablesAreMadeThroughALinkedFolder)
{
    const std::string real = folder.File("real");
    std::filesystem::create_directory(real);
    std::filesystem::create_directory_symlink(real, folder.File("linked"));
    const std::string linked = folder.File("linked") + "/registry.sqlite";
    ASSERT_TRUE(CreateRegistryTables(linked));
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(real + "/registry.sqlite")));
    {
        RegistryStore store(linked);
        ASSERT_TRUE(store.OpenKey("SOFTWARE\\Marrowfield\\BRAMBLEROUTE\\"));
        store.WriteString("0", "linked[25]");
    }
    RawStore raw(real + "/registry.sqlite");
    EXPECT_EQ(raw.Values().size(), 1u);
}

TEST_F(RegistryStoreTest, AFolderInPlaceOfTheFileIsAStoreThatCannotBeOpened)
{
    ExpectUnusable(folder.Path().string());
}

TEST_F(RegistryStoreTest, AGarbageFileIsAStoreThatCannotBeOpened)
{
    std::ofstream(file) << std::string(4096, 'G');
    ExpectUnusable(file);
    std::ifstream in(file);
    // A store must not turn a file it cannot read into a new, empty one.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), std::string(4096, 'G'));
}

TEST_F(RegistryStoreTest, AnEmptyFileNameIsAStoreThatCannotBeOpened)
{
    // SQLite itself takes an empty name as a request for a private temporary database, so the
    // store has to refuse it rather than count on the open failing.
    ExpectUnusable("");
}

}  // namespace
