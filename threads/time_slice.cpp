// One time slice of a green thread: the first runs the thread's `run`, later
// ones resume the interpreter where the thread suspended. A callback runs to
// its end in its only slice.
#include "classload/class_lookup.h"
#include "engine/call_in.h"
#include "engine/exceptions.h"
#include "engine/interpreter.h"
#include "engine/interpreter_state.h"
#include "engine/stack_trace.h"
#include "memory/objects.h"
#include "threads/monitors.h"
#include "threads/native_call_hooks.h"
#include "threads/preemption.h"
#include "threads/scheduler.h"
#include "threads/thread_list_lock.h"
#include "threads/vm_threads.h"

namespace kiv {

namespace {

// target.callBack(argument) as a call-in on the system thread; an exception
// it leaves goes to the debug output.
void runCallback(VmThread* t) {
    ObjectHandle target = t->threadObject;
    RuntimeClass* cls = classOf(target);
    MethodRef callBack = cls ? lookupMethod(cls, "callBack", "(Ljava/lang/Object;)V", true) : MethodRef{};
    if (callBack.method && !callBack.method->isStatic()) {
        Slot args[2] = {target, t->secondObject};
        callMethod(callBack.owner, callBack.method, args, 2, nullptr);
        if (PendingException) reportPendingException();
    }
    releaseThreadRecord(t);
}

// java/lang/Thread.runThread()V of a Thread object's class, when the
// library has it.
MethodRef threadEntry(RuntimeClass* cls) {
    if (!cls) return {};
    RuntimeClass* thread = cls->name == "java/lang/Thread" ? cls : nullptr;
    for (uint16_t a = 0; !thread && a < cls->ancestorCount; ++a)
        if (cls->ancestors[a]->name == "java/lang/Thread") thread = cls->ancestors[a];
    if (!thread) return {};
    MethodRef entry = lookupMethod(thread, "runThread", "()V", false);
    if (!entry.method || entry.method->isStatic() || !(entry.method->flags & METHOD_HAS_CODE)) return {};
    return entry;
}

// The first slice: `run` of the thread object's class. False when the
// thread could not start yet: its `run` is synchronized and another thread
// owns the monitor; the thread then waits in the entry queue and starts
// owning the monitor once it is handed over.
bool startRun(VmThread* t) {
    ObjectHandle object = t->threadObject;
    RuntimeClass* cls = classOf(object);
    // The library's Thread.runThread calls run and hands an exception that
    // escapes it to the thread's handler on the thread itself.
    MethodRef entry = threadEntry(cls);
    if (entry.method) {
        t->started = 1;
        Slot args[1] = {object};
        interpret(entry.owner, entry.method, args, 1, nullptr, t);
        return true;
    }
    MethodRef run = cls ? lookupMethod(cls, "run", "()V", true) : MethodRef{};
    if (!run.method || run.method->isStatic()) {
        t->started = 1;
        t->context.finished = 1;   // a thread without run ends at once
        return true;
    }
    if (run.method->flags & ACC_SYNCHRONIZED) {
        if (t->state == THREAD_BLOCKED_ON_ENTRY) return false;   // already queued
        MonitorRecord* monitor = monitorOf(object);
        if (monitor && monitor->owner && monitor->owner != t) {
            monitorEnter(monitor, t, true);
            return false;
        }
    }
    t->started = 1;
    Slot args[1] = {object};
    interpret(run.owner, run.method, args, 1, nullptr, t);
    return true;
}

// A thread resumed from a blocking state; false when it must go on waiting.
bool readyToResume(VmThread* t) {
    switch (t->state) {
    case THREAD_WAITING:
        // The wait timed out or was interrupted: back into the monitor's
        // re-entry queue, or the owner at once when nobody holds it.
        if (t->monitor) monitorEndWait(t, t->monitor);
        if (t->state != THREAD_RUNNABLE) return false;
        {
            // Already running: the wake-up the grant asked for is used up.
            ThreadListGuard guard(threadListLock());
            t->wakeRequested = 0;
        }
        return true;
    case THREAD_BLOCKED_ON_ENTRY:   // monitorenter is retried once the monitor is handed over
    case THREAD_NOTIFIED:
    case THREAD_NATIVE_CALL_QUEUED:
        // They run again only once the monitor (or a worker) is theirs.
        return false;
    case THREAD_JOINING:
        t->secondObject = 0;
        t->state = THREAD_RUNNABLE;
        return true;
    default:
        t->state = THREAD_RUNNABLE;
        return true;
    }
}

}  // namespace

bool timeSlice(VmThread* t) {
    if (t->kind == THREAD_KIND_CALLBACK) {
        runCallback(t);
        return true;
    }
    if (t->state == THREAD_IN_NATIVE_CALL || t->state == THREAD_NATIVE_CALL_QUEUED) {
        // The native call layer delivers the result once the worker is done.
        if (nativeCallHooks().step) nativeCallHooks().step(t);
        t->started = 1;
        return false;
    }
    if (t->started) {
        if (!readyToResume(t)) return false;
        noteSliceStart();
        interpret(nullptr, nullptr, nullptr, 0, nullptr, t);
        noteSliceEnd();
    } else {
        noteSliceStart();
        bool started = startRun(t);
        noteSliceEnd();
        if (!started) return false;
    }
    // An activation that neither finished nor suspended (invalid code, an
    // exit request) cannot be resumed: the thread ends too.
    if (t->context.finished || !t->context.resumable) {
        noteThreadFinished(t);
        return true;
    }
    if (t->state == THREAD_RUNNABLE) {
        ThreadListGuard guard(threadListLock());
        t->wakeRequested = 1;
    } else if (t->state == THREAD_IN_NATIVE_CALL && nativeCallHooks().start) {
        nativeCallHooks().start(t);
    }
    return false;
}

}  // namespace kiv
