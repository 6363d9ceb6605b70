#include "scores/registry_store.h"

#include "scores/store_errors.h"

#include <sqlite3.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace {

// Two copies of the game saving at once wait for each other instead of
// failing; a save holds the store for milliseconds, so this is ample.
constexpr int kBusyTimeoutMs = 10000;

constexpr const char* kTables = "CREATE TABLE IF NOT EXISTS registry_keys ("
                                " root TEXT NOT NULL,"
                                " path TEXT NOT NULL COLLATE NOCASE,"
                                " PRIMARY KEY (root, path));"
                                "CREATE TABLE IF NOT EXISTS registry_values ("
                                " root TEXT NOT NULL,"
                                " path TEXT NOT NULL COLLATE NOCASE,"
                                " name TEXT NOT NULL COLLATE NOCASE,"
                                " type INTEGER NOT NULL,"
                                " data BLOB NOT NULL,"
                                " PRIMARY KEY (root, path, name));";
// The tables alone, in one transaction of their own.
const std::string kSchema = std::string("BEGIN;") + kTables + "COMMIT;";

class Statement {
public:
    Statement(sqlite3* db, const char* sql)
    {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) {
            sqlite3_finalize(stmt_);
            stmt_ = nullptr;
        }
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Ok() const { return stmt_ != nullptr; }

    bool BindText(int index, std::string_view text)
    {
        // A null pointer would bind NULL rather than the empty text.
        const char* chars = text.data() != nullptr ? text.data() : "";
        return sqlite3_bind_text(stmt_, index, chars, static_cast<int>(text.size()),
                                 SQLITE_TRANSIENT)
            == SQLITE_OK;
    }
    bool BindBlob(int index, const std::string& bytes)
    {
        return sqlite3_bind_blob(stmt_, index, bytes.data(), static_cast<int>(bytes.size()),
                                 SQLITE_TRANSIENT)
            == SQLITE_OK;
    }
    int Step() { return sqlite3_step(stmt_); }
    sqlite3_stmt* Get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

bool Execute(sqlite3* db, const char* sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Every key from the top down to `path` itself: "A", "A\B", "A\B\C".
std::vector<std::string> KeyAndParents(const std::string& path)
{
    std::vector<std::string> keys;
    for (std::size_t at = path.find('\\'); at != std::string::npos; at = path.find('\\', at + 1))
        keys.push_back(path.substr(0, at));
    keys.push_back(path);
    return keys;
}

// The store is opened without following a link at its own name, since in the
// shared folder another player may have put one there. SQLite then refuses a
// link anywhere in the path, so the folders are resolved first: a home folder
// reached through a link still holds a store.
constexpr int kOpenFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW;

std::string InResolvedFolder(const std::string& filePath)
{
    const std::size_t slash = filePath.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : filePath.substr(0, slash));
    const std::string name = slash == std::string::npos ? filePath : filePath.substr(slash + 1);
    char resolved[PATH_MAX];
    // A missing folder is left to the open, which then fails.
    if (name.empty() || realpath(folder.c_str(), resolved) == nullptr) return filePath;
    const std::string base(resolved);
    return (base == "/" ? base : base + "/") + name;
}

// Set before the first read, which may roll back a save that was killed
// halfway. In the shared sticky folder only the journal's owner may delete it,
// so SQLite's usual deleting would lock every other member out of the store;
// truncated, it stays, with the store's mode, for anyone to reuse.
bool UseSharedJournal(sqlite3* db)
{
    return sqlite3_busy_timeout(db, kBusyTimeoutMs) == SQLITE_OK && Execute(db, "PRAGMA journal_mode = TRUNCATE");
}

ERegistryException FailedToSet(std::string_view name)
{
    return ERegistryException(ErrorId::StoreNotWritten, {std::string(name)});
}

}  // namespace

bool CreateRegistryTables(const std::string& filePath)
{
    sqlite3* db = nullptr;
    const bool ok = !filePath.empty()
        && sqlite3_open_v2(InResolvedFolder(filePath).c_str(), &db, kOpenFlags, nullptr) == SQLITE_OK
        && UseSharedJournal(db) && Execute(db, kSchema.c_str());
    sqlite3_close(db);
    return ok;
}

bool NormalizeKeyPath(std::string_view keyPath, std::string& normalized)
{
    if (!keyPath.empty() && keyPath.front() == '\\') keyPath.remove_prefix(1);
    if (!keyPath.empty() && keyPath.back() == '\\') keyPath.remove_suffix(1);
    if (keyPath.empty() || keyPath.find("\\\\") != std::string_view::npos) return false;
    if (keyPath.front() == '\\' || keyPath.back() == '\\') return false;
    normalized = std::string(keyPath);
    return true;
}

RegistryStore::RegistryStore(const std::string& filePath, std::string root)
    : root_(std::move(root))
{
    // An empty name would make SQLite open a private temporary database.
    if (filePath.empty()) return;
    if (sqlite3_open_v2(InResolvedFolder(filePath).c_str(), &db_, kOpenFlags, nullptr) != SQLITE_OK) {
        sqlite3_close(db_);
        db_ = nullptr;
        return;
    }
    if (!UseSharedJournal(db_) || !CheckTables()) {
        sqlite3_close(db_);
        db_ = nullptr;
    }
}

RegistryStore::~RegistryStore()
{
    CloseKey();
    sqlite3_close(db_);
}

// A file that is not a database fails here. A new, empty one gets its tables
// with its first key, in the same transaction, so the first start writes and
// syncs it once; a store missing one of its tables has it made again.
bool RegistryStore::CheckTables()
{
    int tables = 0;
    {
        Statement count(db_, "SELECT count(*) FROM sqlite_master");
        if (!count.Ok() || count.Step() != SQLITE_ROW) return false;
        tables = sqlite3_column_int(count.Get(), 0);
    }
    return tables == 0 || Execute(db_, kSchema.c_str());
}

bool RegistryStore::OpenKey(std::string_view keyPath)
{
    CloseKey();
    std::string path;
    if (db_ == nullptr || !NormalizeKeyPath(keyPath, path)) return false;
    // A store the player may not change cannot open a key, as on the registry.
    if (sqlite3_db_readonly(db_, "main") != 0) return false;
    // Nearly every start finds the key there already: then nothing is written,
    // and no write lock is taken that would wait behind another copy's save.
    if (!HasKeyAndEveryKeyAbove(path) && !CreateKeyAndEveryKeyAbove(path)) return false;
    keyPath_ = path;
    keyOpen_ = true;
    return true;
}

bool RegistryStore::HasKeyAndEveryKeyAbove(const std::string& path)
{
    Statement select(db_, "SELECT 1 FROM registry_keys WHERE root = ?1 AND path = ?2");
    if (!select.Ok() || !select.BindText(1, root_)) return false;
    for (const std::string& key : KeyAndParents(path)) {
        if (!select.BindText(2, key) || select.Step() != SQLITE_ROW) return false;
        sqlite3_reset(select.Get());
    }
    return true;
}

bool RegistryStore::CreateKeyAndEveryKeyAbove(const std::string& path)
{
    // One transaction, so a key is never left without the keys above it.
    if (!Execute(db_, "BEGIN IMMEDIATE")) return false;
    if (!Execute(db_, kTables)) {
        Execute(db_, "ROLLBACK");
        return false;
    }
    Statement insert(db_, "INSERT OR IGNORE INTO registry_keys (root, path) VALUES (?1, ?2)");
    bool ok = insert.Ok() && insert.BindText(1, root_);
    for (const std::string& key : KeyAndParents(path)) {
        if (!ok) break;
        ok = insert.BindText(2, key) && insert.Step() == SQLITE_DONE;
        sqlite3_reset(insert.Get());
    }
    ok = ok && Execute(db_, "COMMIT");
    if (!ok) Execute(db_, "ROLLBACK");
    return ok;
}

std::string RegistryStore::ReadString(std::string_view name)
{
    if (!keyOpen_) return {};
    Statement select(db_,
                     "SELECT type, data FROM registry_values"
                     " WHERE root = ?1 AND path = ?2 AND name = ?3");
    if (!select.Ok() || !select.BindText(1, root_) || !select.BindText(2, keyPath_) || !select.BindText(3, name) || select.Step() != SQLITE_ROW)
        return {};

    const int type = sqlite3_column_int(select.Get(), 0);
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(select.Get(), 1));
    const int size = sqlite3_column_bytes(select.Get(), 1);
    if (bytes == nullptr || size <= 0) return {};
    if (type != static_cast<int>(RegistryValueType::Text) && type != static_cast<int>(RegistryValueType::ExpandableText))
        throw ERegistryException(ErrorId::StoreWrongType, {std::string(name)});
    const void* zero = std::memchr(bytes, '\0', static_cast<std::size_t>(size));
    const auto length = zero ? static_cast<const char*>(zero) - bytes : size;
    return std::string(bytes, static_cast<std::size_t>(length));
}

void RegistryStore::WriteString(std::string_view name, std::string_view text)
{
    if (!keyOpen_) throw FailedToSet(name);
    Statement upsert(db_,
                     "INSERT INTO registry_values (root, path, name, type, data)"
                     " VALUES (?1, ?2, ?3, 1, ?4)"
                     " ON CONFLICT (root, path, name)"
                     " DO UPDATE SET type = excluded.type, data = excluded.data");
    std::string data(text);
    data.push_back('\0');
    if (!upsert.Ok() || !upsert.BindText(1, root_) || !upsert.BindText(2, keyPath_) || !upsert.BindText(3, name)
        || !upsert.BindBlob(4, data) || upsert.Step() != SQLITE_DONE)
        throw FailedToSet(name);
}

bool RegistryStore::BeginUpdate()
{
    if (!keyOpen_ || inUpdate_) return false;
    inUpdate_ = Execute(db_, "BEGIN IMMEDIATE");
    return inUpdate_;
}

bool RegistryStore::CommitUpdate()
{
    if (!inUpdate_) return false;
    if (!Execute(db_, "COMMIT")) {
        RollBackUpdate();
        return false;
    }
    inUpdate_ = false;
    return true;
}

void RegistryStore::RollBackUpdate()
{
    if (!inUpdate_) return;
    Execute(db_, "ROLLBACK");
    inUpdate_ = false;
}

void RegistryStore::CloseKey()
{
    RollBackUpdate();
    keyOpen_ = false;
    keyPath_.clear();
}
