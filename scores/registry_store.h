// A small settings store on SQLite with the registry's model: roots, key
// paths separated by backslashes, and typed values under each key.
#pragma once

#include <string>
#include <string_view>

struct sqlite3;

inline constexpr const char* kLocalMachineRoot = "HKEY_LOCAL_MACHINE";

// The registry's value type numbers, as kept in the `type` column.
enum class RegistryValueType : int {
    Text = 1,
    ExpandableText = 2,
    Binary = 3,
    Number32 = 4,
    MultiText = 7,
    Number64 = 11,
};

// One open store file with at most one open key. A store that cannot be
// opened reports nothing here: reads then give the empty text and writes fail.
// A symbolic link as the store file is such a store; links among the folders
// above it are followed.
// Closing (also on error, through the destructor) abandons an unfinished update.
class RegistryStore {
public:
    explicit RegistryStore(const std::string& filePath, std::string root = kLocalMachineRoot);
    ~RegistryStore();
    RegistryStore(const RegistryStore&) = delete;
    RegistryStore& operator=(const RegistryStore&) = delete;

    // Opens the key, creating it and every missing key above it; when none is
    // missing nothing is written. A leading or closing backslash names the same
    // key. Returns false when it cannot, also on a store opened read-only.
    bool OpenKey(std::string_view keyPath);
    bool HasOpenKey() const { return keyOpen_; }

    // The text up to the first zero byte; empty for a missing value or empty
    // data. Throws ERegistryException for a value that is not text.
    std::string ReadString(std::string_view name);
    // Replaces the value with text of type 1. Throws ERegistryException.
    void WriteString(std::string_view name, std::string_view text);

    // Groups the following writes so that they land all together or not at
    // all. Both return false on failure; an update not committed is rolled back.
    bool BeginUpdate();
    bool CommitUpdate();

    void CloseKey();

private:
    bool CheckTables();
    bool HasKeyAndEveryKeyAbove(const std::string& path);
    bool CreateKeyAndEveryKeyAbove(const std::string& path);
    void RollBackUpdate();

    sqlite3* db_ = nullptr;
    std::string root_;
    std::string keyPath_;
    bool keyOpen_ = false;
    bool inUpdate_ = false;
};

// Makes the store's two tables in the file, creating the file when it is
// missing; tables already there are left as they are. For writing a store by
// hand, as the tests do. Returns false when the file cannot be used.
bool CreateRegistryTables(const std::string& filePath);

// The key path in the form kept in the store: without a leading or closing
// backslash. Returns false for a path with an empty part ("a\\\\b").
bool NormalizeKeyPath(std::string_view keyPath, std::string& normalized);
