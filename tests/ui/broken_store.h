/*
 * Builds a small SQLite store by hand, so a test can hand the program a high score value of its
 * own choosing. The tables and the key path are made first, then the single value is bound and
 * inserted. The file must not hold these tables yet, or creating them fails.
 */
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

// A store in the on-disk layout whose value "0" is `value` (stored with its
// terminating zero byte); by default it has no number in its brackets.
inline void WriteBrokenStore(const std::string& file, const std::string& value = "Bob[x]")
{
    sqlite3* db = nullptr;
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    const char* sql = R"(
        CREATE TABLE registry_keys (root TEXT NOT NULL, path TEXT NOT NULL COLLATE NOCASE,
            PRIMARY KEY (root, path));
        CREATE TABLE registry_values (root TEXT NOT NULL, path TEXT NOT NULL COLLATE NOCASE,
            name TEXT NOT NULL COLLATE NOCASE, type INTEGER NOT NULL, data BLOB NOT NULL,
            PRIMARY KEY (root, path, name));
        INSERT INTO registry_keys VALUES ('HKEY_LOCAL_MACHINE', 'SOFTWARE'),
            ('HKEY_LOCAL_MACHINE', 'SOFTWARE\Marrowfield'),
            ('HKEY_LOCAL_MACHINE', 'SOFTWARE\Marrowfield\BRAMBLEROUTE');
    )";
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_stmt* insert = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db,
                                 "INSERT INTO registry_values VALUES ('HKEY_LOCAL_MACHINE', "
                                 "'SOFTWARE\\Marrowfield\\BRAMBLEROUTE', '0', 1, ?)",
                                 -1, &insert, nullptr),
              SQLITE_OK);
    // The size plus 1 takes in the terminating zero: "Bob[x]" is stored as 7 bytes.
    sqlite3_bind_blob(insert, 1, value.c_str(), static_cast<int>(value.size() + 1), SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE);
    // The statement has to go first, as sqlite3_close refuses while one is open.
    sqlite3_finalize(insert);
    sqlite3_close(db);
}
