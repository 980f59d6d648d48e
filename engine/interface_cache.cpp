// Interface call caches, one per receiver class, made on first use.
#include "engine/interface_cache.h"

#include <cstdint>

namespace kiv {

MethodRef interfaceLookup(RuntimeClass* receiverClass, RuntimeClass* caller, uint16_t index,
                          std::string_view name, std::string_view descriptor) {
    if (!receiverClass->interfaceCache) receiverClass->interfaceCache = new (std::nothrow) InterfaceCache;
    InterfaceCache* cache = receiverClass->interfaceCache;
    InterfaceCache::Entry* entry = nullptr;
    if (cache) {
        uintptr_t key = reinterpret_cast<uintptr_t>(caller) + index;
        entry = &cache->entries[key % InterfaceCache::SIZE];
        if (entry->caller == caller && entry->index == index && entry->method)
            return MethodRef{entry->method, entry->owner};
    }
    MethodRef ref = lookupMethod(receiverClass, name, descriptor, true);
    if (entry) *entry = InterfaceCache::Entry{caller, index, ref.method, ref.owner};
    return ref;
}

}  // namespace kiv
