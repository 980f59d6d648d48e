// Natives of java/lang/Thread: start, sleep/join/yield, interrupt. The work
// is the threads layer's; these unpack the argument slots.
#include "engine/exceptions.h"
#include "engine/stack_trace.h"
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "threads/thread_ops.h"
#include "threads/vm_threads.h"

namespace kiv::natives {

Slot threadDoStart(Slot* args) {
    // The library refuses a second start before it gets here.
    if (!startThread(argObject(args, 0))) throwException("java/lang/OutOfMemoryError");
    return 0;
}

// doSleepJoin(this = running thread, ms (two slots), ns (ignored), target).
Slot threadDoSleepJoin(Slot* args) {
    sleepOrJoin(argObject(args, 0), argLong(args, 1), argObject(args, 4));
    return 0;
}

// checkInterrupted(this, clear, interrupt).
Slot threadCheckInterrupted(Slot* args) {
    return checkInterrupted(argObject(args, 0), argBool(args, 1), argBool(args, 2)) ? 1 : 0;
}

// fillStackTrace(this, throwable): the frames of another, suspended thread
// into the throwable's trace. A thread that has not started or has ended
// leaves the trace empty.
Slot threadFillStackTrace(Slot* args) {
    VmThread* thread = vmThreadOfObject(argObject(args, 0));
    ObjectHandle throwable = argObject(args, 1);
    if (thread && throwable && thread != currentVmThread()) captureThreadStackTrace(thread, throwable);
    return 0;
}

}  // namespace kiv::natives
