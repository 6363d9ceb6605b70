// A throw-away store file and direct SQL access to it, to arrange and inspect
// what the code under test cannot or should not write itself.
#pragma once

#include "scores/high_scores.h"
#include "scores/registry_store.h"
#include "tests/support/temp_dir.h"

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

// One row of registry_values without its root. The data may hold zero bytes, so compare it with
// strings of explicit length.
struct StoredValue {
    std::string path;
    std::string name;
    int type = 0;
    std::string data;
    bool operator==(const StoredValue&) const = default;
};

class RawStore {
public:
    explicit RawStore(const std::string& file)
    {
        if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) throw std::runtime_error("open failed");
        sqlite3_busy_timeout(db_, 10000);
        // Lets Keys() and Values() work on a file to which no store has written. A test that needs
        // a table missing has to drop it after this constructor.
        if (!CreateRegistryTables(file)) throw std::runtime_error("no tables");
    }
    ~RawStore() { sqlite3_close(db_); }
    RawStore(const RawStore&) = delete;
    RawStore& operator=(const RawStore&) = delete;

    void Exec(const std::string& sql)
    {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            // SQLite allocated the message, so it is copied and freed before the throw leaves the
            // function.
            std::string message = error ? error : "?";
            sqlite3_free(error);
            throw std::runtime_error(message);
        }
    }

    // Writes the row as given, under HKEY_LOCAL_MACHINE, with any type number and without adding a
    // row to registry_keys.
    void Put(const std::string& path, const std::string& name, int type, const std::string& data)
    {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db_,
                           "INSERT OR REPLACE INTO registry_values VALUES ('HKEY_LOCAL_MACHINE', ?1, ?2, ?3, ?4)",
                           -1, &stmt, nullptr);
        sqlite3_bind_text(stmt, 1, path.data(), static_cast<int>(path.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(stmt, 2, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(stmt, 3, type);
        // Bound by length, so zeros inside the data are kept; SQLITE_TRANSIENT makes SQLite take
        // its own copy.
        sqlite3_bind_blob(stmt, 4, data.data(), static_cast<int>(data.size()), SQLITE_TRANSIENT);
        const int rc = sqlite3_step(stmt);
        // Finalized before the result is checked, so the throw does not leak the statement.
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE) throw std::runtime_error("put failed");
    }

    // A text value under the high-score key, with its terminating zero.
    void PutScoreText(const std::string& name, const std::string& text)
    {
        // Adding the literal "\0" would append nothing, hence the one-character string: "abc" is
        // stored as 4 bytes.
        Put("SOFTWARE\\Marrowfield\\BRAMBLEROUTE", name, 1, text + std::string(1, '\0'));
    }

    std::vector<StoredValue> Values()
    {
        std::vector<StoredValue> values;
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db_, "SELECT path, name, type, data FROM registry_values ORDER BY path, name",
                           -1, &stmt, nullptr);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            // SQLite returns a null pointer for a blob of zero length, hence the fallback to "".
            // The column pointers last only until the next step, so the row is copied at once.
            const auto* data = static_cast<const char*>(sqlite3_column_blob(stmt, 3));
            values.push_back({reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                              reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)),
                              sqlite3_column_int(stmt, 2),
                              std::string(data ? data : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, 3)))});
        }
        sqlite3_finalize(stmt);
        return values;
    }

    std::vector<std::string> Keys()
    {
        std::vector<std::string> keys;
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db_, "SELECT root || ':' || path FROM registry_keys ORDER BY path", -1, &stmt, nullptr);
        while (sqlite3_step(stmt) == SQLITE_ROW)
            keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        sqlite3_finalize(stmt);
        return keys;
    }

private:
    sqlite3* db_ = nullptr;
};

// Fills every place, with scores falling by one from top: TableOf("bob", 40) starts with bob0 at
// 40 and bob1 at 39.
inline HighScores TableOf(const std::string& prefix, std::int32_t top)
{
    HighScores table;
    for (int place = 0; place < kHighScorePlaces; ++place) {
        table.Names[place] = prefix + std::to_string(place);
        table.Scores[place] = top - place;
    }
    return table;
}

inline bool SameTable(const HighScores& a, const HighScores& b)
{
    for (int place = 0; place < kHighScorePlaces; ++place)
        if (a.Names[place] != b.Names[place] || a.Scores[place] != b.Scores[place]) return false;
    return true;
}

// Runs `body` as a player without special rights: directly for an ordinary
// user, and in a child that has given up root otherwise, since root may write
// into any folder. The body reports by its result, as assertions made in a
// child would not reach the test.
template <typename Body>
bool AsOrdinaryPlayer(Body body)
{
    if (geteuid() != 0) return body();
    const pid_t child = fork();
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        // The group goes first: once setuid has given up root, setgid would be refused.
        if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(2);
        bool passed = false;
        try {
            passed = body();
        } catch (...) {
        }
        // _exit skips destructors and exit handlers, so the child does not clean up folders and
        // test state that the parent still uses. A body that threw counts as failed.
        _exit(passed ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal has no exit status and counts as failed.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A folder inside `parent` that everyone may enter but nobody may write.
inline std::string ReadOnlyFolder(const fixture::TempDir& parent)
{
    // Others must be able to enter the parent, so that a refused write is due to the inner
    // folder's own mode.
    std::filesystem::permissions(parent.Path(), std::filesystem::perms(0755));
    const std::string folder = parent.File("read-only");
    std::filesystem::create_directory(folder);
    std::filesystem::permissions(folder, std::filesystem::perms(0555));
    return folder;
}
