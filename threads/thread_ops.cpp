// Sleep, join, yield and interrupt.
#include "threads/thread_ops.h"

#include "engine/exceptions.h"
#include "engine/interpreter_state.h"
#include "threads/native_call_hooks.h"
#include "threads/thread_list_lock.h"
#include "threads/vm_threads.h"

namespace kiv {

namespace {
NativeCallHooks hooks;
}  // namespace

void setNativeCallHooks(const NativeCallHooks& h) { hooks = h; }
const NativeCallHooks& nativeCallHooks() { return hooks; }

void sleepOrJoin(ObjectHandle thread, int64_t millis, ObjectHandle target) {
    VmThread* self = vmThreadOfObject(thread);
    // Only the green thread of the running slice can be suspended; the
    // system thread (and code on the SystemStack) may not block.
    bool canBlock = self && self->mayBlock && self == CurrentThread && CurrentContext;
    if (!canBlock) {
        if (millis != 0 || target) throwException("kiv/sys/InvalidThreadException");
        return;
    }
    {
        ThreadListGuard guard(threadListLock());
        if (self->interruptPending) {
            self->interruptPending = 0;
            self->interrupted = 0;
            throwException("java/lang/InterruptedException");
            return;
        }
    }
    // A thread that is no longer alive has nothing to wait for.
    if (target && !vmThreadOfObject(target)) return;
    int64_t wake = millis < 0 ? -1 : vmClockMillis() + millis;
    self->state = target ? THREAD_JOINING : THREAD_SLEEPING;
    self->secondObject = target;
    self->wakeTime = wake;
    SuspendRequest = 1;
}

void waitForClassInitialisation(const RuntimeClass* cls) {
    VmThread* self = CurrentThread;
    if (!self) return;
    self->state = THREAD_WAITING_FOR_CLASS;
    self->waitingClass = cls;
    self->wakeTime = -1;
}

void wakeClassInitialisationWaiters(const RuntimeClass* cls) {
    ThreadListGuard guard(threadListLock());
    bool woke = false;
    for (VmThread* t = firstVmThread(); t; t = t->next) {
        if (!t->alive || t->state != THREAD_WAITING_FOR_CLASS || t->waitingClass != cls) continue;
        t->waitingClass = nullptr;
        t->wakeRequested = 1;
        woke = true;
    }
    if (woke) wakeSchedulerLocked();
}

bool checkInterrupted(ObjectHandle thread, bool clear, bool interrupt) {
    VmThread* t = vmThreadOfObject(thread);
    if (!interrupt) {
        if (!t) return false;
        ThreadListGuard guard(threadListLock());
        bool status = t->interruptPending != 0;
        if (clear) t->interruptPending = 0;
        return status;
    }
    if (!t || !t->mayBlock) return false;
    if ((t->state == THREAD_IN_NATIVE_CALL || t->state == THREAD_NATIVE_CALL_QUEUED) && t->nativeCallHandler &&
        hooks.interrupt && (!hooks.active || hooks.active(t)))
        return hooks.interrupt(t);
    ThreadListGuard guard(threadListLock());
    t->interruptPending = 1;
    if (t->state != THREAD_NATIVE_CALL_QUEUED) {
        // The running thread interrupting itself is running already; a wake
        // request left on it would cut short the next sleep or wait it starts.
        if (t->state != THREAD_BLOCKED_ON_ENTRY && t->state != THREAD_NOTIFIED && t != CurrentThread)
            t->wakeRequested = 1;
        if (t->state == THREAD_SLEEPING || t->state == THREAD_JOINING || t->state == THREAD_WAITING)
            t->interrupted = 1;
    }
    wakeSchedulerLocked();
    return true;
}

}  // namespace kiv
