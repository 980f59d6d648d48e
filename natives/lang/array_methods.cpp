// The engine's half of the built-in methods of arrays: getClass, clone and
// the monitor methods (the class model defines the rest beside the table).
#include "classload/array_methods.h"
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "memory/objects.h"
#include "natives/reflect/class_objects.h"

namespace kiv {

Slot arrayGetClass(Slot* args) { return classObjectOfValue(argObject(args, 0)); }

Slot arrayClone(Slot* args) { return natives::objectMakeClone(args); }

// The wait and notify natives of java/lang/Object take (this, ms, ns,
// forever) and (this, all); the array methods pass their arguments in that shape.
Slot arrayWait(Slot* args) {
    Slot call[5] = {args[0], 0, 0, 0, 1};
    return natives::objectWait(call);
}

Slot arrayWaitTimed(Slot* args) {
    int64_t ms = argLong(args, 1);
    Slot call[5] = {args[0], 0, 0, 0, 0};
    storeLong(call + 1, ms < 0 ? 0 : ms);
    return natives::objectWait(call);
}

Slot arrayWaitTimedNanos(Slot* args) { return arrayWaitTimed(args); }

Slot arrayNotify(Slot* args) {
    Slot call[2] = {args[0], 0};
    return natives::objectNotify(call);
}

Slot arrayNotifyAll(Slot* args) {
    Slot call[2] = {args[0], 1};
    return natives::objectNotify(call);
}

}  // namespace kiv
