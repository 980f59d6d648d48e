// Class tables and the class and method registries.
#include "classload/class_tables.h"

#include <vector>

#include "classload/class_lookup.h"

namespace kiv {

// Index 0 stays empty so that 0 is never a valid id.
std::vector<RuntimeClass*> classRegistry(1, nullptr);
// Both registries begin with one null entry, so the first class or method registered gets id 1 and
// a lookup of id 0 finds nullptr.
std::vector<RuntimeMethod*> methodRegistry(1, nullptr);

namespace {

// Bucket heads of singly linked chains threaded through nextInBucket. A class's chain depends on
// whether it has a loader (see tableFor).
RuntimeClass* systemTable[CLASS_TABLE_BUCKETS];
RuntimeClass* loaderTable[CLASS_TABLE_BUCKETS];

RuntimeClass** tableFor(const RuntimeClass* cls) { return cls->loader ? loaderTable : systemTable; }

RuntimeClass* searchBucket(RuntimeClass* head, std::string_view name) {
    for (RuntimeClass* c = head; c; c = c->nextInBucket) {
        if (c->name == name) return c;
    }
    return nullptr;
}

}  // namespace

uint32_t classNameBucket(std::string_view name) {
    uint32_t sum = 0;
    // Each char is widened as a signed byte, so a byte of 0x80 or above adds a negative value that
    // wraps in unsigned arithmetic. Example: "ab" sums 97 + 98 = 195, and (2 + 64 × 195) mod 255 =
    // 12482 mod 255 = 242.
    for (char ch : name) sum += static_cast<uint32_t>(static_cast<int32_t>(static_cast<int8_t>(ch)));
    return (static_cast<uint32_t>(name.size()) + 64u * sum) % CLASS_TABLE_BUCKETS;
}

void addToClassTable(RuntimeClass* cls) {
    RuntimeClass*& head = tableFor(cls)[classNameBucket(cls->name)];
    cls->nextInBucket = head;
    head = cls;
}

bool removeFromClassTable(RuntimeClass* cls) {
    // Both tables are tried, so the caller need not know which one the class went into. Only the
    // bucket of the class's current name is searched, so a class whose name changed since it was
    // added is not found.
    for (RuntimeClass** table : {systemTable, loaderTable}) {
        for (RuntimeClass** link = &table[classNameBucket(cls->name)]; *link; link = &(*link)->nextInBucket) {
            if (*link == cls) {
                *link = cls->nextInBucket;
                // Unlinked classes no longer point into a live chain.
                cls->nextInBucket = nullptr;
                return true;
            }
        }
    }
    return false;
}

RuntimeClass* searchClassTables(std::string_view name) {
    uint32_t b = classNameBucket(name);
    // The system table is searched first, so a VM-loaded class hides a loader-defined class of the
    // same name.
    if (RuntimeClass* c = searchBucket(systemTable[b], name)) return c;
    return searchBucket(loaderTable[b], name);
}

RuntimeClass* searchSystemTable(std::string_view name) {
    return searchBucket(systemTable[classNameBucket(name)], name);
}

RuntimeClass* searchDefinedBy(std::string_view name, ObjectHandle loader) {
    // Several loaders may define the same name, so both loader and name must match. System classes
    // are never returned here.
    for (RuntimeClass* c = loaderTable[classNameBucket(name)]; c; c = c->nextInBucket)
        if (c->loader == loader && c->name == name) return c;
    return nullptr;
}

void forEachLoadedClass(const std::function<void(RuntimeClass*)>& visit) {
    for (RuntimeClass** table : {systemTable, loaderTable}) {
        for (uint32_t b = 0; b < CLASS_TABLE_BUCKETS; ++b) {
            for (RuntimeClass* c = table[b]; c; c = c->nextInBucket) visit(c);
        }
    }
}

void removeLoaderClassesIf(const std::function<bool(RuntimeClass*)>& unload,
                           const std::function<void(RuntimeClass*)>& removed) {
    // Unlinking runs to completion before any callback, so `removed` may free a class or change
    // the tables without disturbing the walk.
    std::vector<RuntimeClass*> gone;
    for (uint32_t b = 0; b < CLASS_TABLE_BUCKETS; ++b) {
        // `link` advances only past kept classes. After an unlink the same link already holds the
        // successor.
        for (RuntimeClass** link = &loaderTable[b]; *link;) {
            RuntimeClass* c = *link;
            if (unload(c)) {
                *link = c->nextInBucket;
                c->nextInBucket = nullptr;
                gone.push_back(c);
            } else {
                link = &c->nextInBucket;
            }
        }
    }
    for (RuntimeClass* c : gone) removed(c);
}

uint32_t registerClass(RuntimeClass* cls) {
    classRegistry.push_back(cls);
    // The id is the index just filled, so ids only grow while no rewind happens.
    cls->id = static_cast<uint32_t>(classRegistry.size() - 1);
    return cls->id;
}

uint32_t registerMethod(RuntimeMethod* method) {
    methodRegistry.push_back(method);
    method->id = static_cast<uint32_t>(methodRegistry.size() - 1);
    return method->id;
}

void unregisterClass(RuntimeClass* cls) {
    // The slot is cleared only while it still holds this class, so an unregistered class (id 0) or
    // a stale id leaves other entries alone. It is nulled rather than erased so that later ids
    // keep their positions.
    if (cls->id && cls->id < classRegistry.size() && classRegistry[cls->id] == cls) classRegistry[cls->id] = nullptr;
    for (uint16_t i = 0; i < cls->methodCount; ++i) {
        uint32_t id = cls->methods[i].id;
        if (id && id < methodRegistry.size() && methodRegistry[id] == &cls->methods[i]) methodRegistry[id] = nullptr;
    }
}

RegistryMark registryMark() { return RegistryMark{classRegistry.size(), methodRegistry.size()}; }

void rewindRegistries(const RegistryMark& mark) {
    // Rewinding only shrinks. A mark of 0 or one at or beyond the current length is ignored, and
    // the reserved entry 0 always stays.
    if (mark.classes >= 1 && mark.classes < classRegistry.size()) classRegistry.resize(mark.classes);
    if (mark.methods >= 1 && mark.methods < methodRegistry.size()) methodRegistry.resize(mark.methods);
}

}  // namespace kiv
