// The state a class lookup runs in: whether class initialisation is deferred
// (while a superclass chain loads, no static initialiser may run) and which
// class loader is asked when the VM's own sources do not have a class.
#pragma once
#include "memory/object_handle.h"

namespace kiv {

class DeferInitialisation {
public:
    DeferInitialisation();
    ~DeferInitialisation();
    DeferInitialisation(const DeferInitialisation&) = delete;
    DeferInitialisation& operator=(const DeferInitialisation&) = delete;
};

// Lookups inside the scope run on behalf of a class defined by `loader` (0:
// a class the VM loaded itself, whose lookups ask no loader).
class LookupLoaderScope {
public:
    explicit LookupLoaderScope(ObjectHandle loader);
    ~LookupLoaderScope();
    LookupLoaderScope(const LookupLoaderScope&) = delete;
    LookupLoaderScope& operator=(const LookupLoaderScope&) = delete;

private:
    ObjectHandle saved_;
};

ObjectHandle currentLookupLoader();

}  // namespace kiv
