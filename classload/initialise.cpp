// Class initialisation: the static initialisers of a class and its ancestors,
// superclasses first, each run at most once. The started flag is set before
// an initialiser runs, so a class whose initialiser is running is seen as
// initialised by the lookups it makes.
#include "classload/class_lookup.h"
#include "engine/exceptions.h"
#include "engine/interpreter.h"

namespace kiv {
namespace {

// The one place where class loading runs Java code of the class itself: the
// initialiser runs as a call-in (no green thread; the interpreter uses the
// SystemStack). Returns false when it left an exception pending.
bool runClassInitialiser(RuntimeClass* cls, RuntimeMethod* clinit) {
    interpret(cls, clinit, nullptr, 0, nullptr, nullptr);
    return PendingException == 0;
}

bool initialiseOne(RuntimeClass* cls) {
    cls->vmFlags |= VMFLAG_INIT_STARTED;
    MethodRef clinit = lookupMethod(cls, "<clinit>", "()V", false);
    if (!clinit.method || !(clinit.method->flags & METHOD_HAS_CODE)) return true;
    return runClassInitialiser(cls, clinit.method);
}

}  // namespace

bool initialiseClass(RuntimeClass* cls) {
    if (cls->vmFlags & VMFLAG_INIT_STARTED) return true;
    cls->vmFlags |= VMFLAG_INIT_STARTED;
    for (uint16_t a = 0; a < cls->ancestorCount; ++a) {
        RuntimeClass* ancestor = cls->ancestors[a];
        if (ancestor->vmFlags & VMFLAG_INIT_STARTED) continue;
        if (!initialiseOne(ancestor)) return false;
    }
    return initialiseOne(cls);
}

}  // namespace kiv
