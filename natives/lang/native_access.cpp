// Natives of kiv/nativeaccess/NativeAccess: platform objects' reference
// counts (their int arguments are peer ids; an unknown or stale id counts as
// null) and making an object of a class with or without running a constructor.
#include "classload/class_lookup.h"
#include "engine/call_in.h"
#include "engine/exceptions.h"
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "memory/objects.h"
#include "memory/peer_table.h"
#include "natives/reflect/class_objects.h"

namespace kiv::natives {

Slot nativeAccessRefCount(Slot* args) { return peerReferenceCount(static_cast<uint32_t>(argInt(args, 0))); }

Slot nativeAccessUnref(Slot* args) {
    dropPeerReference(peerById(static_cast<uint32_t>(argInt(args, 0))));
    return 0;
}

// createNewObject(c, construct): a new instance of c, its class initialised;
// with construct its own "<init>()V" runs, otherwise no constructor does (the
// object reader fills such objects field by field). Interfaces, abstract
// classes, arrays and primitives give InstantiationException.
Slot nativeAccessCreateNewObject(Slot* args) {
    ObjectHandle classObject = argObject(args, 0);
    if (!classObject) {
        throwException("java/lang/NullPointerException");
        return 0;
    }
    RuntimeClass* cls = classOfClassObject(classObject);
    if (!cls || (cls->flags & (ACC_ABSTRACT | ACC_INTERFACE))) {
        throwException("java/lang/InstantiationException");
        return 0;
    }
    MethodRef init{};
    if (argBool(args, 1)) {
        init = lookupMethod(cls, "<init>", "()V", false);
        if (!init.method || init.owner != cls) {
            throwException("java/lang/InstantiationException");
            return 0;
        }
    }
    if (!initialiseClass(cls)) return 0;
    ObjectHandle object = newObject(cls);
    if (!object || !init.method) return object;
    RootScope keep(object);
    Slot callArgs[1] = {object};
    callMethod(init.owner, init.method, callArgs, 1, nullptr);
    return PendingException ? 0 : object;
}

}  // namespace kiv::natives
