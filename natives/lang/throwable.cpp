// Natives of java/lang/Throwable and java/lang/ThreadGroup.
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "engine/stack_trace.h"

namespace kiv::natives {

Slot throwableFillInStackTrace(Slot* args) {
    captureStackTrace(argObject(args, 0), argInt(args, 1));
    return 0;
}

// There is no message box with Yes and No on this platform: answering false
// makes the class library print the trace on the standard error stream.
Slot threadGroupDisplayUncaughtException(Slot*) { return 0; }

}  // namespace kiv::natives
