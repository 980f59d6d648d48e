// Natives of java/lang/Thread. Sleeping, joining and yielding suspend the
// calling green thread after the native returns; the thread runner resumes
// it when its wake time comes or the joined thread has ended.
#include "engine/exceptions.h"
#include "engine/interpreter_state.h"
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "engine/vm_threads.h"

namespace kiv::natives {

Slot threadDoStart(Slot* args) {
    startThread(argObject(args, 0));
    return 0;
}

// doSleepJoin(this = running thread, ms, ns, target): sleep when target is
// null (ms 0: yield), otherwise join target (ms -1: without a time limit).
Slot threadDoSleepJoin(Slot* args) {
    int64_t millis = argLong(args, 1);
    ObjectHandle target = argObject(args, 4);
    VmThread* self = currentVmThread();
    bool yield = !target && millis == 0;
    if (!self || !self->mayBlock) {
        if (!yield) throwException("kiv/sys/InvalidThreadException");
        return 0;
    }
    if (self->interruptPending) {
        self->interruptPending = 0;
        throwException("java/lang/InterruptedException");
        return 0;
    }
    VmThread* joined = target ? vmThreadOfObject(target) : nullptr;
    if (target && (!joined || joined == self)) return 0;   // not alive: nothing to wait for
    self->secondObject = target;
    self->state = target ? THREAD_JOINING : (millis > 0 ? THREAD_SLEEPING : THREAD_RUNNABLE);
    self->wakeTime = millis >= 0 && (target || millis > 0) ? vmClockMillis() + millis : -1;
    SuspendRequest = 1;
    return 0;
}

// checkInterrupted(this, clear, interrupt): interrupt sets the status;
// otherwise the status is answered (and cleared when asked).
Slot threadCheckInterrupted(Slot* args) {
    VmThread* t = vmThreadOfObject(argObject(args, 0));
    if (!t) return 0;
    if (argBool(args, 2)) {
        t->interruptPending = 1;
        // A sleeping, joining or waiting thread wakes with InterruptedException.
        if (t->state == THREAD_SLEEPING || t->state == THREAD_JOINING || t->state == THREAD_WAITING)
            t->interrupted = 1;
        return 1;
    }
    Slot status = t->interruptPending;
    if (argBool(args, 1)) t->interruptPending = 0;
    return status;
}

}  // namespace kiv::natives
