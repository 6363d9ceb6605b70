#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

// A store in the on-disk layout whose value "0" has no number in its brackets.
inline void WriteBrokenStore(const std::string& file)
{
    sqlite3* db = nullptr;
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
        INSERT INTO registry_values VALUES ('HKEY_LOCAL_MACHINE', 'SOFTWARE\Marrowfield\BRAMBLEROUTE',
            '0', 1, CAST(X'426F625B785D00' AS BLOB));
    )";
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}
