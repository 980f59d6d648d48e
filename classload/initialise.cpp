// Class initialisation: the state of each class (not started, running by one
// thread, initialised, erroneous), the step a thread takes next, and the
// synchronous initialisation that VM code outside the interpreter loop asks
// for. The interpreter runs initialisers it needs in the thread's own
// activation, so they may block like any Java code; the synchronous form
// runs them as call-ins.
#include <string>

#include "classload/class_init.h"
#include "classload/class_lookup.h"
#include "engine/exceptions.h"
#include "engine/interpreter.h"
#include "memory/objects.h"
#include "threads/thread_ops.h"
#include "threads/vm_threads.h"

namespace kiv {
namespace {

std::string dottedName(std::string_view name) {
    std::string dotted(name);
    for (char& ch : dotted)
        if (ch == '/') ch = '.';
    return dotted;
}

// Throwable slots the VM fills in: the cause and the flag that it was set.
constexpr int THROWABLE_CAUSE_SLOT = 2;
constexpr int THROWABLE_CAUSE_SET_SLOT = 4;

bool isError(ObjectHandle exception) {
    RuntimeClass* error = findClass("java/lang/Error");
    RuntimeClass* cls = classOf(exception);
    if (!error || !cls) return false;
    if (cls == error) return true;
    for (uint16_t a = 0; a < cls->ancestorCount; ++a)
        if (cls->ancestors[a] == error) return true;
    return false;
}

// The exception that leaves a failed initialiser: an Error as it is, anything
// else as the cause of an ExceptionInInitializerError.
void wrapInitialiserException() {
    ObjectHandle thrown = PendingException;
    if (!thrown || isError(thrown)) return;
    RootScope keep(thrown);
    PendingException = 0;
    ObjectHandle wrapper = throwException("java/lang/ExceptionInInitializerError");
    if (!wrapper) {
        PendingException = thrown;   // no wrapper could be made: the exception goes on as it is
        return;
    }
    uint8_t* storage = storageOf(wrapper);
    RuntimeClass* cls = classOf(wrapper);
    if (!storage || !cls || cls->instanceSlots <= THROWABLE_CAUSE_SET_SLOT) return;
    objectSlots(storage)[THROWABLE_CAUSE_SLOT] = thrown;
    objectSlots(storage)[THROWABLE_CAUSE_SET_SLOT] = 1;
}

void markInitialised(RuntimeClass* cls) {
    cls->initState = 0;
    cls->initOwner = nullptr;
    wakeClassInitialisationWaiters(cls);
}

}  // namespace

InitPlan planInitialisation(RuntimeClass* target, const void* owner, bool mayWait) {
    // The chain from java/lang/Object down to the target itself.
    for (uint16_t i = 0; i <= target->ancestorCount; ++i) {
        RuntimeClass* k = i < target->ancestorCount ? target->ancestors[i] : target;
        if (k->initialised()) continue;
        if (k->initState == CLASS_INIT_FAILED) {
            // The classes below an erroneous one can never be initialised:
            // they become erroneous too, and this first error names k.
            for (uint16_t j = static_cast<uint16_t>(i + 1); j <= target->ancestorCount; ++j) {
                RuntimeClass* below = j < target->ancestorCount ? target->ancestors[j] : target;
                if (!(below->vmFlags & VMFLAG_INIT_STARTED)) {
                    below->vmFlags |= VMFLAG_INIT_STARTED;
                    below->initState = CLASS_INIT_FAILED;
                }
            }
            throwException("java/lang/NoClassDefFoundError", "Could not initialize class " + dottedName(k->name));
            return {InitStep::Failed, k, nullptr};
        }
        if (k->initState == CLASS_INIT_RUNNING) {
            // A recursive request of the initialising thread sees the class as ready.
            if (k->initOwner == owner || !mayWait) continue;
            return {InitStep::Wait, k, nullptr};
        }
        k->vmFlags |= VMFLAG_INIT_STARTED;
        MethodRef clinit = lookupMethod(k, "<clinit>", "()V", false);
        if (!clinit.method || !(clinit.method->flags & METHOD_HAS_CODE)) {
            k->initState = 0;
            continue;
        }
        k->initState = CLASS_INIT_RUNNING;
        k->initOwner = owner;
        return {InitStep::Run, k, clinit.method};
    }
    return {};
}

void finishInitialisation(RuntimeClass* cls) {
    if (!PendingException) {
        markInitialised(cls);
        return;
    }
    wrapInitialiserException();
    cls->initState = CLASS_INIT_FAILED;
    cls->initOwner = nullptr;
    wakeClassInitialisationWaiters(cls);
}

bool initialiseClass(RuntimeClass* cls) {
    if (cls->initialised()) return true;
    // The initialisers run as call-ins, on the system thread; one that
    // another green thread has started cannot be waited for here, and its
    // class is used as it stands.
    const void* owner = systemVmThread();
    while (true) {
        InitPlan plan = planInitialisation(cls, owner, false);
        if (plan.step == InitStep::Failed) return false;
        if (plan.step != InitStep::Run) return true;
        interpret(plan.cls, plan.clinit, nullptr, 0, nullptr, nullptr);
        finishInitialisation(plan.cls);
        if (PendingException) return false;
    }
}

}  // namespace kiv
