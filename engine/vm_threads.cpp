// Thread records and a simple round-robin runner of green threads on the
// thread that calls runJavaThreadsUntilExit. A thread's `run` runs through
// interpret with its VmThread, on its own ThreadStack; a slice ends when the
// thread finishes or suspends (sleep, join, yield, wait, monitor contention)
// and the runner picks the next thread that can go on.
#include "engine/vm_threads.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "classload/class_lookup.h"
#include "engine/call_in.h"
#include "engine/exceptions.h"
#include "engine/interpreter.h"
#include "engine/interpreter_state.h"
#include "engine/stack_trace.h"
#include "engine/monitors.h"
#include "memory/objects.h"
#include "platform/clock.h"

namespace kiv {

bool ExitRequested = false;

namespace {

constexpr int THREAD_NATIVE_OBJECT_SLOT = 0;   // java/lang/Thread.nativeObject

std::vector<std::unique_ptr<VmThread>>& records() {
    static std::vector<std::unique_ptr<VmThread>> all;
    return all;
}
std::deque<VmThread*>& runQueue() {
    static std::deque<VmThread*> queue;
    return queue;
}
VmThread* systemThread = nullptr;
VmThread* threadList = nullptr;

void setNativeObject(ObjectHandle threadObject, uint32_t id) {
    if (uint8_t* storage = storageOf(threadObject)) objectSlots(storage)[THREAD_NATIVE_OBJECT_SLOT] = id;
}

// A record not in use, or a new one at the head of the list.
VmThread* takeRecord() {
    for (VmThread* t = threadList; t; t = t->next)
        if (!t->alive && t != systemThread) return t;
    auto& all = records();
    all.push_back(std::make_unique<VmThread>());
    VmThread* t = all.back().get();
    t->id = static_cast<uint32_t>(all.size());
    t->next = threadList;
    threadList = t;
    return t;
}

// Calls the static Thread.uncaughtException(thread, exception) as a call-in.
void reportUncaught(VmThread* t) {
    ObjectHandle exception = PendingException;
    PendingException = 0;
    RootScope keep(exception);
    RuntimeClass* threadClass = findClass("java/lang/Thread");
    MethodRef handler = threadClass ? lookupMethod(threadClass, "uncaughtException",
                                                   "(Ljava/lang/Thread;Ljava/lang/Throwable;)V", false)
                                    : MethodRef{};
    if (handler.method && handler.method->isStatic()) {
        Slot args[2] = {t->threadObject, exception};
        callMethod(handler.owner, handler.method, args, 2, nullptr);
        if (PendingException) reportPendingException();
    } else {
        PendingException = exception;
        reportPendingException();
    }
}

void endThread(VmThread* t) {
    if (PendingException) reportUncaught(t);
    PendingException = 0;
    LastThrown = 0;
    setNativeObject(t->threadObject, 0);
    t->alive = 0;
    t->threadObject = 0;
    t->secondObject = 0;
    t->stack.top = 0;
    t->context = InterpreterContext{};
}

// Whether a suspended thread can run now; makes it runnable when so. A
// thread that waited for a monitor (after wait, or on entry) takes it first.
bool readyToRun(VmThread* t, int64_t now) {
    ObjectHandle monitor = static_cast<ObjectHandle>(reinterpret_cast<uintptr_t>(t->monitor));
    switch (t->state) {
    case THREAD_RUNNABLE:
        return true;
    case THREAD_SLEEPING:
        if (!t->interrupted && now < t->wakeTime) return false;
        break;
    case THREAD_JOINING:
        if (!t->interrupted && vmThreadOfObject(t->secondObject) && (t->wakeTime < 0 || now < t->wakeTime))
            return false;
        t->secondObject = 0;
        break;
    case THREAD_BLOCKED_ON_ENTRY:
        if (monitorOwner(monitor)) return false;   // the instruction is retried on resume
        break;
    case THREAD_WAITING:
        if (!t->interrupted && (t->wakeTime < 0 || now < t->wakeTime)) return false;
        [[fallthrough]];
    case THREAD_NOTIFIED:
        if (!monitorAcquire(monitor, t, t->savedMonitorCount)) {
            t->state = THREAD_NOTIFIED;
            return false;
        }
        break;
    default:
        return false;
    }
    t->state = THREAD_RUNNABLE;
    t->monitor = nullptr;
    t->wakeTime = -1;
    return true;
}

// Earliest wake time of a timed suspension, -1 when none.
int64_t earliestWake() {
    int64_t earliest = -1;
    for (VmThread* t : runQueue()) {
        bool timed = t->state == THREAD_SLEEPING || t->state == THREAD_JOINING || t->state == THREAD_WAITING;
        if (timed && t->wakeTime >= 0 && (earliest < 0 || t->wakeTime < earliest)) earliest = t->wakeTime;
    }
    return earliest;
}

// One time slice: the first runs `run`, later ones resume.
void runSlice(VmThread* t) {
    if (!t->started) {
        t->started = 1;
        ObjectHandle object = t->threadObject;
        RuntimeClass* cls = classOf(object);
        MethodRef run = cls ? lookupMethod(cls, "run", "()V", true) : MethodRef{};
        if (!run.method) {
            t->context.finished = 1;
        } else {
            Slot args[1] = {object};
            interpret(run.owner, run.method, args, 1, nullptr, t);
        }
    } else {
        interpret(nullptr, nullptr, nullptr, 0, nullptr, t);
    }
    if (ExitRequested || InterpreterErrorCode) return;
    if (!t->context.resumable) {
        auto& queue = runQueue();
        for (auto it = queue.begin(); it != queue.end(); ++it)
            if (*it == t) {
                queue.erase(it);
                break;
            }
        endThread(t);
    }
}

}  // namespace

VmThread* firstVmThread() { return threadList; }

VmThread* vmThreadById(uint32_t id) {
    auto& all = records();
    if (id == 0 || id > all.size()) return nullptr;
    VmThread* t = all[id - 1].get();
    return t->alive || t == systemThread ? t : nullptr;
}

VmThread* vmThreadOfObject(ObjectHandle threadObject) {
    uint8_t* storage = storageOf(threadObject);
    if (!storage) return nullptr;
    VmThread* t = vmThreadById(objectSlots(storage)[THREAD_NATIVE_OBJECT_SLOT]);
    return t && t->threadObject == threadObject ? t : nullptr;
}

VmThread* attachSystemThread(ObjectHandle threadObject) {
    if (!systemThread) {
        systemThread = takeRecord();
        systemThread->kind = THREAD_KIND_SYSTEM;
        systemThread->mayBlock = 0;
        systemThread->alive = 1;
        systemThread->started = 1;
    }
    systemThread->threadObject = threadObject;
    setNativeObject(threadObject, systemThread->id);
    return systemThread;
}

VmThread* systemVmThread() {
    if (systemThread) return systemThread;
    ObjectHandle object = systemThreadObject();
    return object ? attachSystemThread(object) : nullptr;
}

VmThread* currentVmThread() { return CurrentThread ? CurrentThread : systemVmThread(); }

VmThread* startThread(ObjectHandle threadObject) {
    VmThread* t = takeRecord();
    if (!initThreadStack(t->stack, t)) {
        throwException("java/lang/OutOfMemoryError");
        return nullptr;
    }
    t->context = InterpreterContext{};
    t->secondObject = 0;
    t->state = THREAD_RUNNABLE;
    t->interrupted = 0;
    t->interruptPending = 0;
    t->started = 0;
    t->kind = THREAD_KIND_JAVA;
    t->mayBlock = 1;
    t->threadObject = threadObject;
    t->wakeRequested = 1;
    t->alive = 1;
    setNativeObject(threadObject, t->id);
    runQueue().push_back(t);
    return t;
}

int64_t vmClockMillis() { return platform::monotonicMillis(); }

void runJavaThreadsUntilExit() {
    auto& queue = runQueue();
    size_t next = 0;
    while (!queue.empty() && !ExitRequested && !InterpreterErrorCode) {
        int64_t now = vmClockMillis();
        VmThread* chosen = nullptr;
        for (size_t tried = 0; tried < queue.size() && !chosen; ++tried) {
            VmThread* t = queue[(next + tried) % queue.size()];
            if (readyToRun(t, now)) {
                chosen = t;
                next = (next + tried + 1) % queue.size();
            }
        }
        if (chosen) {
            runSlice(chosen);
            if (!queue.empty()) next %= queue.size();
            continue;
        }
        // Nothing can run: sleep until the earliest timed wake-up, or stop
        // when every remaining thread waits for something that never comes.
        int64_t wake = earliestWake();
        if (wake < 0) return;
        if (wake > now) platform::sleepMillis(wake - now);
    }
}

}  // namespace kiv
