// Interface call caches, one per receiver class, made on first use.
#include "engine/interface_cache.h"

#include <cstdint>
#include <memory>
#include <new>
#include <vector>

namespace kiv {

namespace {
// The caches are owned here, not by the class records (whose memory the class
// model manages), and live as long as the VM.
InterfaceCache* newInterfaceCache() {
    static std::vector<std::unique_ptr<InterfaceCache>> owned;
    auto* cache = new (std::nothrow) InterfaceCache;
    if (cache) owned.emplace_back(cache);
    return cache;
}
}  // namespace

MethodRef interfaceLookup(RuntimeClass* receiverClass, RuntimeClass* caller, uint16_t index) {
    if (!receiverClass->interfaceCache) receiverClass->interfaceCache = newInterfaceCache();
    InterfaceCache* cache = receiverClass->interfaceCache;
    InterfaceCache::Entry* entry = nullptr;
    if (cache) {
        uintptr_t key = reinterpret_cast<uintptr_t>(caller) + index;
        entry = &cache->entries[key % InterfaceCache::SIZE];
        if (entry->caller == caller && entry->index == index && entry->method)
            return MethodRef{entry->method, entry->owner};
    }
    MethodRef ref = lookupMethod(receiverClass, memberName(index, caller), memberDescriptor(index, caller), true);
    if (entry) *entry = InterfaceCache::Entry{caller, index, ref.method, ref.owner};
    return ref;
}

}  // namespace kiv
