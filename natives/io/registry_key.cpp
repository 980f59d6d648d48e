// Natives of kiv/sys/registry/RegistryKey over the SQLite registry. Fields
// of RegistryKey: nativeObject (the open key's peer id), isRemote, root,
// path, fullAccess, createIfDoesntExist. Fields of RegistryData: name,
// value, intValue, expanding.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "classload/class_lookup.h"
#include "engine/exceptions.h"
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "io/registry_store.h"
#include "memory/objects.h"
#include "memory/peer_table.h"

namespace kiv::natives {

namespace {

// Slot 4 (full access) is not read: the registry files carry no per-key access levels.
constexpr int KEY_NATIVE = 0, KEY_REMOTE = 1, KEY_ROOT = 2, KEY_PATH = 3, KEY_CREATE = 5;
// Slot indexes of RegistryData fields; fillData writes at most one of value, intValue or
// expanding, chosen by the value's type.
constexpr int DATA_NAME = 0, DATA_VALUE = 1, DATA_INT = 2, DATA_EXPANDING = 3;

// Peer of an open key: the store it came from and the key's id in that store; its peer id sits in
// the RegistryKey's nativeObject slot.
class OpenKey : public PlatformObject {
public:
    OpenKey(RegistryStore* keyStore, int64_t keyId) : store(keyStore), key(keyId) {}
    RegistryStore* const store;
    const int64_t key;
};

// Field slots of an ordinary object; null for a null object or an array, so callers never index
// array storage as fields.
Slot* slotsOf(ObjectHandle o) {
    uint8_t* s = storageOf(o);
    return s && !isArray(o) ? objectSlots(s) : nullptr;
}

OpenKey* keyOf(ObjectHandle self) {
    Slot* f = slotsOf(self);
    return f ? peerAs<OpenKey>(f[KEY_NATIVE]) : nullptr;
}

// Roots outside 1 to 6 give null, and checkValid then reports no open key.
const char* rootName(int32_t root) {
    switch (root) {
    case 1: return "HKEY_CLASSES_ROOT";
    case 2: return "HKEY_CURRENT_USER";
    case 3: return "HKEY_LOCAL_MACHINE";
    case 4: return "HKEY_USERS";
    case 5: return "HKEY_CURRENT_CONFIG";
    case 6: return "HKEY_DYN_DATA";
    default: return nullptr;
    }
}

std::string textOf(ObjectHandle s) { return storageOf(s) ? stringToUtf8(s) : std::string(); }

// Fills a RegistryData from a value; false for a type it cannot hold.
bool fillData(ObjectHandle data, const RegistryValue& v) {
    Slot* f = slotsOf(data);
    if (!f) return false;
    // All four fields are cleared first, so a reused RegistryData keeps nothing from an earlier
    // value, even when this call returns false.
    f[DATA_NAME] = f[DATA_VALUE] = f[DATA_INT] = f[DATA_EXPANDING] = 0;
    RootScope keepData(data);
    ObjectHandle name = newStringUtf8(v.name);
    if (!name) return false;
    RootScope keepName(name);
    ObjectHandle payload = 0;
    switch (v.type) {
    case REGISTRY_STRING:
    case REGISTRY_EXPAND_STRING:
        payload = newStringUtf8(v.data);
        break;
    case REGISTRY_BINARY:
        payload = newArray(static_cast<int32_t>(v.data.size()), ELEM_BYTE);
        if (payload && !v.data.empty()) std::memcpy(arrayElements(payload), v.data.data(), v.data.size());
        break;
    case REGISTRY_INT:
        break;
    default:
        return false;
    }
    if (v.type != REGISTRY_INT && !payload) return false;
    // f is read again here instead of reusing the pointer taken before the allocations above.
    f = slotsOf(data);
    f[DATA_NAME] = name;
    if (v.type == REGISTRY_STRING || v.type == REGISTRY_BINARY) f[DATA_VALUE] = payload;
    if (v.type == REGISTRY_EXPAND_STRING) f[DATA_EXPANDING] = payload;
    // An int value is four little-endian bytes, as setAnIntValue writes them, e.g. bytes 78 56 34
    // 12 give 0x12345678; int data of any other size leaves intValue 0 but still returns true.
    if (v.type == REGISTRY_INT && v.data.size() == 4) {
        uint32_t x = 0;
        for (int i = 3; i >= 0; --i) x = (x << 8) | static_cast<uint8_t>(v.data[static_cast<size_t>(i)]);
        f[DATA_INT] = x;
    }
    return true;
}

// Shared by the three setters; a null name becomes the empty name, and 0 comes back when the key
// is not open or the store refuses the write.
Slot setValue(ObjectHandle self, ObjectHandle name, int32_t type, const std::string& data) {
    OpenKey* k = keyOf(self);
    return k && k->store->setValue(k->key, textOf(name), type, data) ? 1 : 0;
}

}  // namespace

// checkValid(): (re)opens the key named by the fields; true when one is open.
Slot registryKeyCheckValid(Slot* args) {
    ObjectHandle self = argObject(args, 0);
    Slot* f = slotsOf(self);
    if (!f) return 0;
    // The old peer is released before reopening, so a failed reopen leaves the key closed.
    releasePeerInSlot0(self);
    f = slotsOf(self);
    const char* root = rootName(static_cast<int32_t>(f[KEY_ROOT]));
    if (!root || f[KEY_REMOTE]) return 0;   // remote device registries are not reachable here
    // Roots 1 and 2 use the user registry, roots 3 to 6 the system one.
    RegistryStore* store = (f[KEY_ROOT] <= 2) ? userRegistry() : systemRegistry();
    bool create = f[KEY_CREATE] != 0;
    std::string path = textOf(f[KEY_PATH]);
    // The key is created only when the flag is set and the store is writable; otherwise a missing
    // key gives 0.
    int64_t key = store->openKey(root, path, create && store->writable());
    if (!key) return 0;
    uint32_t id = registerPeer(new OpenKey(store, key));
    slotsOf(self)[KEY_NATIVE] = id;
    return id != 0;
}

Slot registryKeyGetSubKeyCount(Slot* args) {
    OpenKey* k = keyOf(argObject(args, 0));
    return k ? static_cast<Slot>(k->store->subKeys(k->key).size()) : 0;
}

Slot registryKeyGetValueCount(Slot* args) {
    OpenKey* k = keyOf(argObject(args, 0));
    return k ? static_cast<Slot>(k->store->values(k->key).size()) : 0;
}

// getSubKey(int index): the name, null when out of range or closed.
Slot registryKeyGetSubKey(Slot* args) {
    OpenKey* k = keyOf(argObject(args, 0));
    int32_t index = argInt(args, 1);
    if (!k || index < 0) return 0;
    // The names are fetched from the store on every call, so an index refers to the store's
    // current enumeration.
    std::vector<std::string> names = k->store->subKeys(k->key);
    if (static_cast<size_t>(index) >= names.size()) return 0;
    return newStringUtf8(names[static_cast<size_t>(index)]);
}

// getSubKeys(int options): String[] of the names (int[] of their indexes with
// bit 3, long[] with bit 4); in enumeration order with bit 0, else sorted
// stably, without case unless bit 1, descending with bit 2.
Slot registryKeyGetSubKeys(Slot* args) {
    OpenKey* k = keyOf(argObject(args, 0));
    int32_t options = argInt(args, 1);
    if (!k) return 0;
    std::vector<std::string> names = k->store->subKeys(k->key);
    std::vector<size_t> order(names.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Sorting permutes indexes, not names, so the int and long results give each name's
    // enumeration index, e.g. B, a, C sorted without case give 1, 0, 2.
    if (!(options & 1)) {
        auto fold = [&](const std::string& s) {
            std::string t = s;
            if (!(options & 2)) std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            return t;
        };
        // Descending swaps the comparison, and stable_sort keeps equal names, such as A and a
        // without case, in enumeration order either way.
        bool descending = options & 4;
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            std::string x = fold(names[a]), y = fold(names[b]);
            return descending ? y < x : x < y;
        });
    }
    int32_t n = static_cast<int32_t>(order.size());
    // Bit 3 is tested before bit 4, so with both set an int[] comes back.
    if (options & 8) {
        ObjectHandle a = newArray(n, ELEM_INT);
        if (!a) return 0;
        for (int32_t i = 0; i < n; ++i) reinterpret_cast<int32_t*>(arrayElements(a))[i] = static_cast<int32_t>(order[static_cast<size_t>(i)]);
        return a;
    }
    if (options & 16) {
        ObjectHandle a = newArray(n, ELEM_LONG);
        if (!a) return 0;
        // Elements of a long array are only 4-byte aligned in the heap.
        for (int32_t i = 0; i < n; ++i) {
            int64_t value = static_cast<int64_t>(order[static_cast<size_t>(i)]);
            std::memcpy(arrayElements(a) + static_cast<size_t>(i) * sizeof value, &value, sizeof value);
        }
        return a;
    }
    RuntimeClass* stringClass = findClass("java/lang/String");
    ObjectHandle a = stringClass ? newObjectArray(stringClass, n) : 0;
    if (!a) return 0;
    RootScope keep(a);
    for (int32_t i = 0; i < n; ++i) {
        ObjectHandle s = newStringUtf8(names[order[static_cast<size_t>(i)]]);
        // If any name cannot be made, null comes back instead of a partly filled array.
        if (!s) return 0;
        reinterpret_cast<Slot*>(arrayElements(a))[i] = s;
    }
    return a;
}

// getIndexedValue(int index, RegistryData data)
Slot registryKeyGetIndexedValue(Slot* args) {
    OpenKey* k = keyOf(argObject(args, 0));
    int32_t index = argInt(args, 1);
    // Returns 1 only when data was filled; a closed key, an index out of range or a type fillData
    // cannot hold gives 0.
    if (!k || index < 0) return 0;
    std::vector<RegistryValue> all = k->store->values(k->key);
    if (static_cast<size_t>(index) >= all.size()) return 0;
    return fillData(argObject(args, 2), all[static_cast<size_t>(index)]);
}

// getNamedValue(String name, RegistryData data): null or "" is the default value.
Slot registryKeyGetNamedValue(Slot* args) {
    OpenKey* k = keyOf(argObject(args, 0));
    RegistryValue v;
    // textOf turns a null name into the empty text, so null and "" reach the store alike.
    if (!k || !k->store->value(k->key, textOf(argObject(args, 1)), &v)) return 0;
    return fillData(argObject(args, 2), v);
}

Slot registryKeySetABinaryValue(Slot* args) {
    ObjectHandle bytes = argObject(args, 2);
    std::string data;
    // A null or non-array argument stores an empty binary value.
    if (storageOf(bytes) && isArray(bytes))
        data.assign(reinterpret_cast<const char*>(arrayElements(bytes)), arrayLength(bytes));
    return setValue(argObject(args, 0), argObject(args, 1), REGISTRY_BINARY, data);
}

Slot registryKeySetAStringValue(Slot* args) {
    // Argument 3 selects the expanding type, which fillData later returns in the expanding field
    // instead of value.
    return setValue(argObject(args, 0), argObject(args, 1), argBool(args, 3) ? REGISTRY_EXPAND_STRING : REGISTRY_STRING,
                    textOf(argObject(args, 2)));
}

Slot registryKeySetAnIntValue(Slot* args) {
    uint32_t v = static_cast<uint32_t>(argInt(args, 2));
    std::string data(4, '\0');
    // Little-endian, low byte first, matching what fillData decodes, e.g. 0x12345678 is stored as
    // 78 56 34 12.
    for (int i = 0; i < 4; ++i) data[static_cast<size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
    return setValue(argObject(args, 0), argObject(args, 1), REGISTRY_INT, data);
}

Slot registryKeyDeleteAKey(Slot* args) {
    OpenKey* k = keyOf(argObject(args, 0));
    return k && k->store->deleteKey(k->key) ? 1 : 0;
}

Slot registryKeyDeleteAValue(Slot* args) {
    OpenKey* k = keyOf(argObject(args, 0));
    return k && k->store->deleteValue(k->key, textOf(argObject(args, 1))) ? 1 : 0;
}

Slot registryKeyFinalize(Slot* args) {
    // Releases the open key's peer in nativeObject, the same release checkValid does before it
    // reopens.
    releasePeerInSlot0(argObject(args, 0));
    return 0;
}

}  // namespace kiv::natives
