// The two class tables (classes the VM loaded itself, classes defined through
// a class loader) and the registries that give classes and methods the small
// ids stored in object header words and interpreter frames.
#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

#include "classload/runtime_class.h"

namespace kiv {

constexpr uint32_t CLASS_TABLE_BUCKETS = 255;

// (length + 64 x sum of the bytes as signed 8-bit values) mod 255, in unsigned
// 32-bit arithmetic. The ClassPool of version-2 images uses the same hash.
uint32_t classNameBucket(std::string_view name);

// Pushes the class at the front of its bucket: the loader table when it has a
// defining loader, else the system table.
void addToClassTable(RuntimeClass* cls);
// Takes the class out of whichever bucket holds it; false when it is in none.
bool removeFromClassTable(RuntimeClass* cls);
// The class of that name in the system table, then the loader table; no loading.
RuntimeClass* searchClassTables(std::string_view name);
// The class of that name the VM loaded itself (the system table), or nullptr.
RuntimeClass* searchSystemTable(std::string_view name);
// The class of that name that `loader` defined, or nullptr; no loading.
RuntimeClass* searchDefinedBy(std::string_view name, ObjectHandle loader);

// Every class in the tables (system table first). The visitor must not change the tables.
void forEachLoadedClass(const std::function<void(RuntimeClass*)>& visit);
// Removes from the loader table every class for which `unload` returns true,
// then hands each removed class to `removed` (the collector's unloading pass).
void removeLoaderClassesIf(const std::function<bool(RuntimeClass*)>& unload,
                           const std::function<void(RuntimeClass*)>& removed);

// Registries: ids start at 1; 0 is never an id. Ids of unloaded classes and
// their methods are not given out again, so a stale id finds nullptr.
uint32_t registerClass(RuntimeClass* cls);
uint32_t registerMethod(RuntimeMethod* method);
void unregisterClass(RuntimeClass* cls);     // also its methods

// The registries' lengths, and dropping every id handed out after them: for a
// harness that defines classes and forgets them all again in a loop (no
// object, frame or table may still hold such an id).
struct RegistryMark {
    size_t classes = 1;
    size_t methods = 1;
};
RegistryMark registryMark();
void rewindRegistries(const RegistryMark& mark);

}  // namespace kiv
