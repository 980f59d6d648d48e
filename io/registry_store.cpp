// RegistryStore over SQLite.
#include "io/registry_store.h"

#include <sqlite3.h>

#include <cstdlib>

#include "platform/files.h"

namespace kiv {

namespace {

// Names use COLLATE NOCASE, so lookups and the UNIQUE constraints treat "Run" and "RUN" as the
// same key or value. Root keys are stored as keys with parent 0. seq is the rowid alias, so
// values() ordering by it lists values as they were inserted, and an UPDATE keeps a value's seq.
const char* const SCHEMA =
    "CREATE TABLE IF NOT EXISTS keys (id INTEGER PRIMARY KEY, parent INTEGER NOT NULL,"
    " name TEXT NOT NULL COLLATE NOCASE, UNIQUE (parent, name));"
    "CREATE TABLE IF NOT EXISTS registry_values (key INTEGER NOT NULL, name TEXT NOT NULL COLLATE NOCASE,"
    " type INTEGER NOT NULL, data BLOB, seq INTEGER PRIMARY KEY, UNIQUE (key, name));";

// One prepared statement, finalized when it goes.
class Statement {
public:
    // A failed prepare leaves stmt_ null. row() and run() then give false, so callers see a
    // missing table or bad SQL as "no row" or as a failed change.
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool valid() const { return stmt_ != nullptr; }
    Statement& bind(int i, int64_t v) {
        sqlite3_bind_int64(stmt_, i, v);
        return *this;
    }
    Statement& bind(int i, const std::string& v) {
        // SQLITE_TRANSIENT makes SQLite copy the bytes, so the bound string may go away before the
        // statement is stepped.
        sqlite3_bind_text(stmt_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& bindBlob(int i, const std::string& v) {
        sqlite3_bind_blob(stmt_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    // row() is for queries and is called again to walk further rows; run() is for statements that
    // should finish in one step.
    bool row() { return stmt_ && sqlite3_step(stmt_) == SQLITE_ROW; }
    bool run() { return stmt_ && sqlite3_step(stmt_) == SQLITE_DONE; }
    int64_t integer(int c) { return sqlite3_column_int64(stmt_, c); }
    // Reads the column through the blob interface, so text and blob data both come back byte for
    // byte, embedded NUL bytes included. A NULL column gives an empty string.
    std::string text(int c) {
        const void* p = sqlite3_column_blob(stmt_, c);
        int n = sqlite3_column_bytes(stmt_, c);
        return p ? std::string(static_cast<const char*>(p), static_cast<size_t>(n)) : std::string();
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// Splits on both back and forward slashes and drops empty parts. "Software\\Kiv//Prefs\\" gives
// Software, Kiv and Prefs, and an empty path gives no parts.
std::vector<std::string> splitPath(const std::string& path) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : path) {
        if (c == '\\' || c == '/') {
            if (!part.empty()) parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty()) parts.push_back(part);
    return parts;
}

// "/var/lib/kiv/registry.sqlite" gives "/var/lib/kiv"; a bare file name gives ".".
std::string directoryOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

}  // namespace

RegistryStore::RegistryStore(const std::string& path, bool writable) : writable_(writable) {
    if (writable) {
        std::string error;
        // The error text is not used. A directory that cannot be made shows up as sqlite3_open_v2
        // failing and db_ staying null.
        platform::createDirectories(directoryOf(path), &error);
    }
    int flags = writable ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    // FULLMUTEX opens the connection in serialized mode. On failure sqlite3_open_v2 may still hand
    // back a handle, so it is closed and db_ is nulled so that ok() reads false.
    if (sqlite3_open_v2(path.c_str(), &db_, flags | SQLITE_OPEN_FULLMUTEX, nullptr) != SQLITE_OK) {
        sqlite3_close(db_);
        db_ = nullptr;
        return;
    }
    // Waits up to 10 seconds for another process's lock instead of failing at once with
    // SQLITE_BUSY.
    sqlite3_busy_timeout(db_, 10000);
    if (writable) {
        sqlite3_exec(db_, "PRAGMA journal_mode=WAL;", nullptr, nullptr, nullptr);
        // Only a writable store makes the tables. A read-only one uses whatever the file holds,
        // and queries on missing tables fail to prepare and return nothing.
        if (sqlite3_exec(db_, SCHEMA, nullptr, nullptr, nullptr) != SQLITE_OK) {
            sqlite3_close(db_);
            db_ = nullptr;
        }
    }
}

RegistryStore::~RegistryStore() { sqlite3_close(db_); }

// Looks up one level of the hierarchy and returns 0 for a missing key; 0 never collides with a
// real id, because SQLite rowids start at 1. With create, INSERT OR IGNORE and the UNIQUE (parent,
// name) constraint turn a name that was added in between into a no-op, and the second SELECT then
// finds whichever row exists.
int64_t RegistryStore::child(int64_t parent, const std::string& name, bool create) {
    {
        Statement find(db_, "SELECT id FROM keys WHERE parent = ? AND name = ?");
        find.bind(1, parent).bind(2, name);
        if (find.row()) return find.integer(0);
    }
    if (!create || !writable_) return 0;
    Statement insert(db_, "INSERT OR IGNORE INTO keys (parent, name) VALUES (?, ?)");
    insert.bind(1, parent).bind(2, name);
    if (!insert.run()) return 0;
    Statement find(db_, "SELECT id FROM keys WHERE parent = ? AND name = ?");
    find.bind(1, parent).bind(2, name);
    return find.row() ? find.integer(0) : 0;
}

int64_t RegistryStore::openKey(const std::string& root, const std::string& path, bool create) {
    if (!db_) return 0;
    std::lock_guard<std::mutex> guard(lock_);
    // Making a path is one transaction: another process making the same
    // keys at the same time finds them made, never half.
    bool transaction = create && writable_ &&
                       sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    // Root keys are children of parent 0, and an empty path returns the root itself. The loop
    // stops at the first missing part: openKey("HKCU", "A\\B", false) gives 0 when A is absent,
    // without looking for B.
    int64_t key = child(0, root, create);
    for (const std::string& part : splitPath(path)) {
        if (!key) break;
        key = child(key, part, create);
    }
    // A failed path rolls back every key made on the way: if A is created but B fails, A is undone
    // too. If BEGIN failed, there is no transaction and keys made before the failure stay.
    if (transaction) sqlite3_exec(db_, key ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr);
    return key;
}

bool RegistryStore::keyExists(int64_t key) {
    if (!db_) return false;
    std::lock_guard<std::mutex> guard(lock_);
    Statement s(db_, "SELECT 1 FROM keys WHERE id = ?");
    s.bind(1, key);
    return s.row();
}

std::vector<std::string> RegistryStore::subKeys(int64_t key) {
    std::vector<std::string> names;
    if (!db_) return names;
    std::lock_guard<std::mutex> guard(lock_);
    // Ordered by id, which grows with each key inserted.
    Statement s(db_, "SELECT name FROM keys WHERE parent = ? ORDER BY id");
    s.bind(1, key);
    while (s.row()) names.push_back(s.text(0));
    return names;
}

std::vector<RegistryValue> RegistryStore::values(int64_t key) {
    std::vector<RegistryValue> all;
    if (!db_) return all;
    std::lock_guard<std::mutex> guard(lock_);
    Statement s(db_, "SELECT name, type, data FROM registry_values WHERE key = ? ORDER BY seq");
    s.bind(1, key);
    while (s.row()) all.push_back({s.text(0), static_cast<int32_t>(s.integer(1)), s.text(2)});
    return all;
}

bool RegistryStore::value(int64_t key, const std::string& name, RegistryValue* out) {
    if (!db_) return false;
    std::lock_guard<std::mutex> guard(lock_);
    // The name in out comes back in its stored case, not in the case that was asked for.
    Statement s(db_, "SELECT name, type, data FROM registry_values WHERE key = ? AND name = ?");
    s.bind(1, key).bind(2, name);
    if (!s.row()) return false;
    *out = {s.text(0), static_cast<int32_t>(s.integer(1)), s.text(2)};
    return true;
}

bool RegistryStore::setValue(int64_t key, const std::string& name, int32_t type, const std::string& data) {
    if (!db_ || !writable_) return false;
    std::lock_guard<std::mutex> guard(lock_);
    // One write transaction from the start: a read that turned into a write
    // could meet another process's commit and fail instead of waiting.
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    bool ok = false;
    {
        Statement exists(db_, "SELECT 1 FROM keys WHERE id = ?");
        exists.bind(1, key);
        ok = exists.row();   // false: the key was deleted meanwhile
    }
    if (ok) {
        // An existing value keeps its place in the enumeration.
        Statement update(db_, "UPDATE registry_values SET type = ?, data = ? WHERE key = ? AND name = ?");
        update.bind(1, type).bindBlob(2, data).bind(3, key).bind(4, name);
        ok = update.run();
    }
    // sqlite3_changes reports the rows touched by the UPDATE just run. 0 means there is no value
    // of that name, so a new one is inserted with a new seq, which places it last in values().
    if (ok && sqlite3_changes(db_) == 0) {
        Statement insert(db_, "INSERT INTO registry_values (key, name, type, data) VALUES (?, ?, ?, ?)");
        insert.bind(1, key).bind(2, name).bind(3, type).bindBlob(4, data);
        ok = insert.run();
    }
    // A failed COMMIT counts as a failed set, so true means the value is stored.
    if (sqlite3_exec(db_, ok ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr) != SQLITE_OK) ok = false;
    return ok;
}

bool RegistryStore::deleteValue(int64_t key, const std::string& name) {
    if (!db_ || !writable_) return false;
    std::lock_guard<std::mutex> guard(lock_);
    Statement s(db_, "DELETE FROM registry_values WHERE key = ? AND name = ?");
    s.bind(1, key).bind(2, name);
    // A single statement is atomic on its own, so no transaction is opened. Gives false both on an
    // error and when no value of that name existed.
    return s.run() && sqlite3_changes(db_) > 0;
}

bool RegistryStore::deleteKey(int64_t key) {
    if (!db_ || !writable_) return false;
    std::lock_guard<std::mutex> guard(lock_);
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    bool ok;
    {
        Statement children(db_, "SELECT 1 FROM keys WHERE parent = ?");
        children.bind(1, key);
        // parentOf.row() is false for an id that does not exist, so a missing key also gives
        // false.
        Statement parentOf(db_, "SELECT parent FROM keys WHERE id = ?");
        parentOf.bind(1, key);
        // A root cannot be deleted, nor a key with sub-keys.
        ok = !children.row() && parentOf.row() && parentOf.integer(0) != 0;
    }
    if (ok) {
        Statement values(db_, "DELETE FROM registry_values WHERE key = ?");
        values.bind(1, key);
        Statement keys(db_, "DELETE FROM keys WHERE id = ?");
        keys.bind(1, key);
        // Values go first, then the key. Inside the transaction a failure of either rolls back
        // both, so values are never removed from a key that stays.
        ok = values.run() && keys.run();
    }
    sqlite3_exec(db_, ok ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr);
    return ok;
}

namespace {
// Uses $XDG_CONFIG_HOME when it is set and not empty, else $HOME/.config, else /tmp/.config.
std::string userRegistryPath() {
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config)
        return std::string(config) + "/kiv/registry.sqlite";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : "/tmp") + "/.config/kiv/registry.sqlite";
}

std::string systemRegistryPath() {
    if (const char* path = std::getenv("KIV_SYSTEM_REGISTRY"); path && *path) return path;
    return "/var/lib/kiv/registry.sqlite";
}
}  // namespace

RegistryStore* userRegistry() {
    // A function-local static: the language makes it once, on the first call from any thread. It
    // is never deleted, so the pointer stays valid for the whole process.
    static RegistryStore* store = new RegistryStore(userRegistryPath(), true);
    return store;
}

RegistryStore* systemRegistry() {
    // Written only with the rights to write the file: otherwise read-only.
    static RegistryStore* store = [] {
        // The writable attempt also creates a missing file and the tables. When it fails, the
        // store is reopened read-only, which needs the file to exist; otherwise ok() is false.
        auto* s = new RegistryStore(systemRegistryPath(), true);
        if (s->ok()) return s;
        delete s;
        return new RegistryStore(systemRegistryPath(), false);
    }();
    return store;
}

}  // namespace kiv
