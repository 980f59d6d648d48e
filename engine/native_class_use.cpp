// Initialisation requests of natives (see native_class_use.h).
#include "engine/native_class_use.h"

#include "classload/class_lookup.h"
#include "engine/interpreter_state.h"
#include "threads/vm_threads.h"

namespace kiv {

ClassUse useClassFromNative(RuntimeClass* cls) {
    if (cls->initialised()) return ClassUse::Ready;
    if (!NativeInitRequestsAllowed) return initialiseClass(cls) ? ClassUse::Ready : ClassUse::Failed;
    // The initialising thread itself uses its class as it stands (a
    // recursive request), exactly as the interpreter's own test does: the
    // native called again must not ask a second time.
    if (cls->initState == CLASS_INIT_RUNNING && cls->initOwner == currentVmThread()) return ClassUse::Ready;
    NativeInitRequest = cls;
    return ClassUse::Deferred;
}

}  // namespace kiv
