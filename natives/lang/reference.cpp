// Natives of java/lang/ref/Reference (static referenceOp) and
// kiv/sys/WeakRef, the library's direct access to a referent.
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "memory/references.h"

namespace kiv::natives {

namespace {
// The op codes, as java/lang/ref/Reference declares them.
enum ReferenceOp : int32_t {
    NEW_REF_OP = 0,
    ENQUEUE_REF_OP = 1,
    NEW_QUEUE_OP = 2,
    FINALIZE_QUEUE_OP = 3,
    FINALIZE_REF_OP = 4,
    QUEUE_POLL_OP = 5,
    CLEAR_OP = 6,
};
}  // namespace

// referenceOp(object, op): every op but QUEUE_POLL_OP answers the object.
Slot referenceReferenceOp(Slot* args) {
    ObjectHandle object = argObject(args, 0);
    switch (argInt(args, 1)) {
    case NEW_REF_OP: registerReference(object); break;
    case ENQUEUE_REF_OP: enqueueReference(object); break;
    case NEW_QUEUE_OP: createNativeQueue(object); break;
    case FINALIZE_QUEUE_OP: destroyNativeQueue(object); break;
    case FINALIZE_REF_OP: break;
    case QUEUE_POLL_OP: return pollNativeQueue(object);
    case CLEAR_OP: setReferent(object, 0); break;
    default: break;
    }
    return object;
}

// setRef(reference, object): the referent slot only; nothing is registered
// and the header flag stays as it is.
Slot weakRefSetRef(Slot* args) {
    setReferent(argObject(args, 0), argObject(args, 1));
    return 0;
}

}  // namespace kiv::natives
