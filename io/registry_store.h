// The registry: a hierarchical store of keys and typed values in an SQLite
// file, one file per user (the current user's keys and view of the classes
// root) and one for the system. Key and value names compare without case.
// Every change is its own transaction and the file is in WAL mode with a
// busy timeout, so several processes can write the same file without losing
// each other's changes.
#pragma once
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

struct sqlite3;

namespace kiv {

enum RegistryValueType : int32_t {
    REGISTRY_STRING = 1,
    REGISTRY_INT = 2,
    REGISTRY_BINARY = 3,
    REGISTRY_EXPAND_STRING = 4,
};

struct RegistryValue {
    std::string name;
    int32_t type = 0;
    std::string data;   // UTF-8 text, 4 little-endian bytes, or the bytes
};

class RegistryStore {
public:
    // Opens (creating when writable and missing) the store at `path`; the
    // directory is made as needed. Check ok() afterwards.
    RegistryStore(const std::string& path, bool writable);
    ~RegistryStore();
    RegistryStore(const RegistryStore&) = delete;
    RegistryStore& operator=(const RegistryStore&) = delete;

    bool ok() const { return db_ != nullptr; }
    bool writable() const { return writable_; }

    // The key at `path` ("\"-separated) below the root named `root`; with
    // create, missing keys are made. 0 when it does not exist (or cannot be made).
    int64_t openKey(const std::string& root, const std::string& path, bool create);
    bool keyExists(int64_t key);
    // Sub-key names and values in the order they were made.
    std::vector<std::string> subKeys(int64_t key);
    std::vector<RegistryValue> values(int64_t key);
    bool value(int64_t key, const std::string& name, RegistryValue* out);
    bool setValue(int64_t key, const std::string& name, int32_t type, const std::string& data);
    bool deleteValue(int64_t key, const std::string& name);
    // Deletes a key without sub-keys, with its values.
    bool deleteKey(int64_t key);

private:
    int64_t child(int64_t parent, const std::string& name, bool create);
    sqlite3* db_ = nullptr;
    bool writable_;
    std::mutex lock_;
};

// The stores of this process, opened on first use: the user's file
// ($XDG_CONFIG_HOME/kiv/registry.sqlite) and the system file
// ($KIV_SYSTEM_REGISTRY, else /var/lib/kiv/registry.sqlite).
RegistryStore* userRegistry();
RegistryStore* systemRegistry();

}  // namespace kiv
