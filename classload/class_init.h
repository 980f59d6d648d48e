// Class initialisation as Java defines it: a class is initialised at its
// first active use (new, a static call, a non-constant static field, a
// subclass's initialisation, Class.forName), superclasses first, each by one
// thread while others that need it wait. A class whose initialiser failed is
// erroneous: the first failure raises ExceptionInInitializerError (or the
// Error itself), every later use NoClassDefFoundError.
#pragma once
#include <cstdint>

#include "classload/runtime_class.h"

namespace kiv {

enum class InitStep : uint8_t {
    Ready,    // cls may be used (initialised, or being initialised by the caller's thread)
    Run,      // run `clinit` of `cls` now: the class is marked as initialised by the caller
    Wait,     // another thread initialises `cls`: wait for it, then ask again
    Failed,   // an exception is pending
};
struct InitPlan {
    InitStep step = InitStep::Ready;
    RuntimeClass* cls = nullptr;
    RuntimeMethod* clinit = nullptr;
};

// The next step for thread `owner` (a VmThread) towards using `target`. A
// caller that cannot block (`mayWait` false) gets Ready for a class that
// another thread is initialising.
InitPlan planInitialisation(RuntimeClass* target, const void* owner, bool mayWait);
// After the initialiser of `cls` returned (PendingException clear) or failed
// (pending): marks it initialised or erroneous, wraps an exception that is not
// an Error into ExceptionInInitializerError, and wakes the waiting threads.
void finishInitialisation(RuntimeClass* cls);

}  // namespace kiv
