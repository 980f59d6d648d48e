// Resolution caches indexed by class registry id.
#include "engine/resolution_cache.h"

#include <memory>
#include <vector>

#include "classload/runtime_class.h"

namespace kiv {

namespace {
// Owned per class id; a class id is never reused for another class while the
// VM runs (unloaded classes leave their slot behind).
std::vector<std::unique_ptr<ResolvedEntry[]>>& caches() {
    static std::vector<std::unique_ptr<ResolvedEntry[]>> table;
    return table;
}
std::vector<const RuntimeClass*>& owners() {
    static std::vector<const RuntimeClass*> table;
    return table;
}
}  // namespace

ResolvedEntry* resolutionCacheFor(RuntimeClass* cls) {
    if (!cls) return nullptr;
    auto& table = caches();
    auto& who = owners();
    if (cls->id >= table.size()) {
        table.resize(cls->id + 1);
        who.resize(cls->id + 1, nullptr);
    }
    // A different class under the same id (an id reused after unloading) gets a fresh cache.
    if (!table[cls->id] || who[cls->id] != cls) {
        table[cls->id].reset(new (std::nothrow) ResolvedEntry[cls->constantCount ? cls->constantCount : 1]);
        who[cls->id] = cls;
    }
    cls->resolutionCache = table[cls->id].get();
    return cls->resolutionCache;
}

}  // namespace kiv
