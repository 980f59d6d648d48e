// Natives of kiv/sys/ResourceCache: a weak-keyed table whose peer id is in
// the cache's first slot (`nativeObject`).
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "memory/object_flags.h"
#include "memory/resource_cache.h"

namespace kiv::natives {

namespace {
enum ResourceCacheOp : int32_t { OP_PUT = 1, OP_GET = 2, OP_DEL = 3 };
constexpr uint32_t CACHE_NATIVE_SLOT = 0;
}  // namespace

// setup(size, load, unused): the arguments other than `this` are not used.
Slot resourceCacheSetup(Slot* args) {
    ObjectHandle cache = argObject(args, 0);
    if (!instanceSlot(cache, CACHE_NATIVE_SLOT)) return 0;
    auto* table = new ObjectHashTable();
    uint32_t id = registerPeer(table);
    if (id == 0) {
        dropPeerReference(table);
        return 0;
    }
    releasePeerInSlot0(cache);
    writeSlot(cache, CACHE_NATIVE_SLOT, id);
    return 0;
}

// doOp(key, name, value, op): only OP_GET answers something.
Slot resourceCacheDoOp(Slot* args) {
    ObjectHandle cache = argObject(args, 0);
    ObjectHandle key = argObject(args, 1), name = argObject(args, 2), value = argObject(args, 3);
    ObjectHashTable* table = objectHashTableById(readSlot(cache, CACHE_NATIVE_SLOT));
    if (!table) return 0;
    switch (argInt(args, 4)) {
    case OP_PUT: table->put(key, name, value); break;
    case OP_GET: return table->get(key, name);
    case OP_DEL: table->remove(key, name); break;
    default: break;
    }
    return 0;
}

}  // namespace kiv::natives
