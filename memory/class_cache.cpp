// Per-class object caches.
#include "memory/class_cache.h"

#include "classload/class_lookup.h"
#include "engine/call_in.h"
#include "memory/object_flags.h"
#include "memory/weak_set.h"
#include "natives/reflect/class_objects.h"

namespace kiv {

namespace {

// Reads the peer id kept in the Class object's weak-set slot and resolves it; callers take null to
// mean that no cache has been made yet.
WeakSetRecord* cacheOf(ObjectHandle classObject) {
    return weakSetById(readSlot(classObject, CLASS_SLOT_WEAK_SET));
}

// Makes the soft set of a class and stores its id in the Class object.
WeakSetRecord* createCache(ObjectHandle classObject, RuntimeClass* cls) {
    // Without that slot no cache is made, and cachePut then hands the object back.
    if (!instanceSlot(classObject, CLASS_SLOT_WEAK_SET)) return nullptr;
    auto* record = new WeakSetRecord(true);
    uint32_t id = registerPeer(record);
    if (id == 0) {
        dropPeerReference(record);
        return nullptr;
    }
    // Only an instance cached()V is remembered; a static one is ignored, and nothing is called on
    // add.
    MethodRef cached = lookupMethod(cls, "cached", "()V", true);
    if (cached.method && !cached.method->isStatic()) {
        record->cachedClass = cached.owner;
        record->cachedMethod = cached.method;
    }
    writeSlot(classObject, CLASS_SLOT_WEAK_SET, id);
    return record;
}

}  // namespace

ObjectHandle cachePut(ObjectHandle object) {
    RuntimeClass* cls = classOf(object);
    if (!cls) return object;   // arrays (and null) are never cached
    // Keeps the object rooted while classObjectOf may allocate the Class object and so collect.
    RootScope keep(object);
    ObjectHandle classObject = classObjectOf(cls);
    if (!classObject) return 0;
    WeakSetRecord* cache = cacheOf(classObject);
    if (!cache) cache = createCache(classObject, cls);
    // With CLASS_CACHE_LIMIT (20) members already waiting, a 21st object is refused and returned
    // to the caller.
    if (!cache || cache->size() >= CLASS_CACHE_LIMIT) return object;
    cache->add(object);
    if (cache->cachedMethod) {
        Slot args[1] = {object};
        Slot result = 0;
        // cached() runs after add, with the object as its only argument, so the object is already
        // in the set when the method runs.
        callMethod(cache->cachedClass, cache->cachedMethod, args, 1, &result);
    }
    return 0;
}

ObjectHandle cacheTryGet(ObjectHandle classObject) {
    WeakSetRecord* cache = cacheOf(classObject);
    return cache ? cache->take() : 0;
}

void cacheClear(ObjectHandle classObject) {
    if (WeakSetRecord* cache = cacheOf(classObject)) cache->clear();
}

size_t cacheSize(ObjectHandle classObject) {
    WeakSetRecord* cache = cacheOf(classObject);
    return cache ? cache->size() : 0;
}

}  // namespace kiv
