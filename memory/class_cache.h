// Per-class object caches (kiv/sys/Cache): spare instances of a class kept
// in a soft WeakSet record whose peer id sits in the class's java/lang/Class
// object. They survive ordinary collections and go when memory runs short.
#pragma once
#include <cstddef>

#include "memory/object_handle.h"

namespace kiv {

// At most this many instances wait in one class's cache.
constexpr size_t CLASS_CACHE_LIMIT = 20;

// Offers o to its class's cache (made on first use, with the class's
// `cached()V` method remembered). Returns 0 when o was taken, after running
// cached() on it; o itself when refused (an array, or a full cache); 0 with
// an exception pending when the Class object could not be made.
ObjectHandle cachePut(ObjectHandle object);
// The oldest cached instance of the class, removed; 0 when none.
ObjectHandle cacheTryGet(ObjectHandle classObject);
void cacheClear(ObjectHandle classObject);
size_t cacheSize(ObjectHandle classObject);

}  // namespace kiv
