#include "store_fixture.h"
#include "store_location.h"

#include <gtest/gtest.h>

#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

namespace {

class StoreLocationTest : public ::testing::Test {
protected:
    TempFolder folder;
    std::string missingShared = folder.File("no-such-folder");

    StoreLocationInputs Inputs(std::optional<std::string> variable, std::optional<std::string> xdg,
                               std::optional<std::string> home, std::string shared)
    {
        return {std::move(variable), std::move(xdg), std::move(home), std::move(shared)};
    }
};

TEST_F(StoreLocationTest, ChoosesByPrecedence)
{
    const std::string shared = folder.Path().string();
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

TEST_F(StoreLocationTest, ASharedStoreFileBecomesGroupWritable)
{
    const std::string file = folder.File("registry.sqlite");
    std::ofstream(file) << "";
    chmod(file.c_str(), 0644);
    ShareStoreFileWithGroup(file);
    struct stat info { };
    ASSERT_EQ(stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0664u);
}

}  // namespace
