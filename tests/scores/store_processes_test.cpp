// Several copies of the game at once, and a copy killed in the middle of a save.
#include "scores/high_scores.h"
#include "scores/store_errors.h"
#include "tests/scores/store_fixture.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

namespace {

// Runs `body` in a child process; the child's exit code is 0 when it returned
// true and 1 when it returned false or threw.
template <typename Body>
pid_t Spawn(Body body)
{
    const pid_t pid = fork();
    if (pid == 0) {
        int code = 1;
        try {
            code = body() ? 0 : 1;
        } catch (...) {
        }
        _exit(code);
    }
    return pid;
}

int ExitCode(pid_t pid)
{
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
}

// True when the stored table is exactly one of the two.
bool HoldsOneOf(const std::string& file, const HighScores& a, const HighScores& b)
{
    HighScores loaded;
    LoadHighScoresFrom(file, loaded);
    return SameTable(loaded, a) || SameTable(loaded, b);
}

TEST(StoreProcesses, TwoCopiesSavingAtOnceBothSucceedAndOneWholeTableWins)
{
    fixture::TempDir folder;
    const std::string file = folder.File("registry.sqlite");
    const HighScores first = TableOf("first", 64);
    const HighScores second = TableOf("second", 32);
    constexpr int kSaves = 40;

    int go[2];
    ASSERT_EQ(pipe(go), 0);
    auto saver = [&](const HighScores& table) {
        return [&, table] {
            close(go[1]);
            char start;
            if (read(go[0], &start, 1) != 0) return false;  // wait for the pipe to close
            for (int i = 0; i < kSaves; ++i) SaveHighScoresTo(file, table);
            return true;
        };
    };
    const pid_t a = Spawn(saver(first));
    const pid_t b = Spawn(saver(second));
    close(go[0]);
    close(go[1]);  // both start at once

    EXPECT_EQ(ExitCode(a), 0);
    EXPECT_EQ(ExitCode(b), 0);
    EXPECT_TRUE(HoldsOneOf(file, first, second));
    EXPECT_EQ(RawStore(file).Values().size(), 8u);
}

TEST(StoreProcesses, AKilledSaveLeavesTheOldOrTheNewTableWhole)
{
    fixture::TempDir folder;
    const std::string file = folder.File("registry.sqlite");
    const HighScores odd = TableOf("odd", 63);
    const HighScores even = TableOf("even", 20);
    SaveHighScoresTo(file, even);

    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> delayUs(0, 30000);
    for (int round = 0; round < 25; ++round) {
        SCOPED_TRACE(round);
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t writer = Spawn([&] {
            close(ready[0]);
            for (long i = 0;; ++i) {
                SaveHighScoresTo(file, i % 2 ? odd : even);
                if (i == 0) close(ready[1]);
            }
            return true;
        });
        close(ready[1]);
        char byte;
        ASSERT_EQ(read(ready[0], &byte, 1), 0);  // the first save is done
        close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        kill(writer, SIGKILL);
        int status = 0;
        waitpid(writer, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        EXPECT_TRUE(HoldsOneOf(file, odd, even));
        EXPECT_EQ(RawStore(file).Values().size(), 8u);
    }
}

TEST(StoreProcesses, AFirstSaveWaitsForAnotherCopysSaveInsteadOfFailing)
{
    fixture::TempDir folder;
    const std::string file = folder.File("registry.sqlite");
    ASSERT_TRUE(CreateRegistryTables(file));  // the tables, but not yet the high-score key

    // The other copy holds its write transaction for a while, as a save on a slow disk would.
    int locked[2];
    ASSERT_EQ(pipe(locked), 0);
    const pid_t other = Spawn([&] {
        close(locked[0]);
        RawStore raw(file);
        raw.Exec("BEGIN IMMEDIATE");
        raw.Put("SOFTWARE\\Other", "x", 1, std::string(1, '\0'));
        close(locked[1]);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        raw.Exec("COMMIT");
        return true;
    });
    close(locked[1]);
    char byte;
    ASSERT_EQ(read(locked[0], &byte, 1), 0);
    close(locked[0]);

    EXPECT_NO_THROW(SaveHighScoresTo(file, TableOf("waited", 40)));
    EXPECT_EQ(ExitCode(other), 0);
    HighScores loaded;
    LoadHighScoresFrom(file, loaded);
    EXPECT_TRUE(SameTable(loaded, TableOf("waited", 40)));
}

}  // namespace
