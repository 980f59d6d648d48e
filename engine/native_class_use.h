// Active use of a class by a native (Class.forName, a static field read or
// written by reflection): the class must be initialised first. A native
// called by a Java thread that may block does not run the initialiser
// itself: it asks the interpreter to run it in that thread, as for `new` or
// a static call, so the initialiser may sleep or wait and other threads that
// need the class wait for it. The interpreter then calls the native again.
#pragma once

#include "classload/runtime_class.h"

namespace kiv {

enum class ClassUse : uint8_t {
    Ready,      // the class may be used now
    Deferred,   // the native returns at once; it is called again after the initialiser
    Failed,     // an exception is pending
};

// Where no request can be made (a call-in, the system thread) the
// initialiser runs at once as a call-in, as before.
ClassUse useClassFromNative(RuntimeClass* cls);

}  // namespace kiv
