// Two real members of the group games on one shared, sticky folder: one
// member's save killed halfway leaves nothing the other cannot use.
#include "scores/high_scores.h"
#include "scores/store_errors.h"
#include "scores/store_location.h"
#include "tests/scores/store_fixture.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>

namespace {

// A user made for the test, a member of games, gone again at its end.
class TestUser {
public:
    explicit TestUser(const std::string& stem) : name_(stem + std::to_string(getpid()))
    {
        const std::string add = "useradd --no-create-home --no-user-group --groups games --shell /usr/sbin/nologin " + name_;
        made_ = std::system(add.c_str()) == 0;
        if (const passwd* entry = made_ ? getpwnam(name_.c_str()) : nullptr) {
            uid_ = entry->pw_uid;
            gid_ = entry->pw_gid;
        } else {
            made_ = false;
        }
    }
    ~TestUser()
    {
        if (made_) std::system(("userdel " + name_).c_str());
    }
    TestUser(const TestUser&) = delete;
    TestUser& operator=(const TestUser&) = delete;

    bool Made() const { return made_; }
    uid_t Uid() const { return uid_; }

    // Starts `body` in a child that is this user, with the user's groups; the
    // child exits 0 when it returned true, and says what it threw.
    pid_t Start(const std::function<bool()>& body) const
    {
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child != 0) return child;
        if (initgroups(name_.c_str(), gid_) != 0 || setgid(gid_) != 0 || setuid(uid_) != 0) _exit(2);
        bool passed = false;
        try {
            passed = body();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s: %s\n", name_.c_str(), error.what());
        }
        _exit(passed ? 0 : 1);
    }
    bool Run(const std::function<bool()>& body) const
    {
        int status = 0;
        return waitpid(Start(body), &status, 0) > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    std::string name_;
    bool made_ = false;
    uid_t uid_ = 0;
    gid_t gid_ = 0;
};

// The store the game would choose for a member, in the test's shared folder.
StoreLocation SharedIn(const std::string& folder)
{
    StoreLocationInputs inputs;
    inputs.sharedFolder = folder;
    return ChooseStoreLocation(inputs);
}

bool Shows(const std::string& folder, const HighScores& expected)
{
    HighScores loaded;
    LoadHighScoresAt(SharedIn(folder), loaded);
    const bool same = SameTable(loaded, expected);
    if (!same) std::fprintf(stderr, "the table starts with \"%s\"\n", loaded.Names[0].c_str());
    return same && SharedIn(folder).shared;
}

TEST(SharedFolderUsers, AMembersSaveKilledHalfwayLeavesTheOtherMembersSaveWorking)
{
    if (geteuid() != 0) GTEST_SKIP() << "needs root to make two users (CI runs as root)";
    const group* games = getgrnam("games");
    if (games == nullptr) GTEST_SKIP() << "no group games on this system";
    TestUser ann("brann");
    TestUser bob("brbob");
    ASSERT_TRUE(ann.Made() && bob.Made()) << "useradd failed";

    // As the package makes it: root's, the group's, setgid and sticky.
    fixture::TempDir parent;
    std::filesystem::permissions(parent.Path(), std::filesystem::perms(0755));
    const std::string folder = parent.File("brambleroute");
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    ASSERT_EQ(chown(folder.c_str(), 0, games->gr_gid), 0);
    ASSERT_EQ(chmod(folder.c_str(), 03775), 0);

    const HighScores before = TableOf("ann", 20);
    const HighScores halfway = TableOf("cut", 50);
    const HighScores after = TableOf("bob", 40);
    ASSERT_TRUE(ann.Run([&] {
        SaveHighScoresAt(SharedIn(folder), before);
        return true;
    }));

    // Ann's next save stops after its fourth value and is killed there.
    int held[2];
    ASSERT_EQ(pipe(held), 0);
    const pid_t saving = ann.Start([&] {
        close(held[0]);
        SaveHighScoresAt(SharedIn(folder), halfway, [&](int place) {
            if (place != 3) return;
            close(held[1]);
            for (;;) pause();
        });
        return true;
    });
    close(held[1]);
    char byte;
    ASSERT_EQ(read(held[0], &byte, 1), 0);
    close(held[0]);
    ASSERT_EQ(kill(saving, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(saving, &status, 0), saving);
    ASSERT_TRUE(WIFSIGNALED(status));

    // Bob finds Ann's table whole, saves his own, and both then see his.
    EXPECT_TRUE(bob.Run([&] { return Shows(folder, before); })) << "Bob's start does not show Ann's last table";
    EXPECT_TRUE(bob.Run([&] {
        SaveHighScoresAt(SharedIn(folder), after);
        return true;
    })) << "Bob's save failed";
    EXPECT_TRUE(bob.Run([&] { return Shows(folder, after); }));
    EXPECT_TRUE(ann.Run([&] { return Shows(folder, after); }));

    // What stays in the folder beside the store is the group's to write, as the store is.
    struct stat store { };
    ASSERT_EQ(stat((folder + "/" + kStoreFileName).c_str(), &store), 0);
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        struct stat file { };
        ASSERT_EQ(stat(entry.path().c_str(), &file), 0);
        EXPECT_EQ(file.st_mode & 07777, 0664u) << entry.path();
        EXPECT_EQ(file.st_gid, games->gr_gid) << entry.path();
    }
}

}  // namespace
