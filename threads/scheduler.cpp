// The scheduling round and the scheduler OS thread.
#include "threads/scheduler.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "classload/class_lookup.h"
#include "engine/call_in.h"
#include "engine/exceptions.h"
#include "engine/stack_trace.h"
#include "memory/notification_queue.h"
#include "memory/objects.h"
#include "platform/clock.h"
#include "threads/foreign_calls.h"
#include "threads/preemption.h"
#include "threads/thread_list_lock.h"
#include "threads/vm_lock.h"
#include "threads/vm_threads.h"

namespace kiv {

namespace {

std::thread schedulerThread;
std::atomic<bool> schedulerActive{false};
// Signalled when the scheduler thread leaves its loop, so that exit waits for
// exactly that moment instead of polling.
std::mutex schedulerEndLock;
std::condition_variable schedulerEnded;

// Wakes the threads joining the thread that has just ended.
void wakeJoiners(VmThread* ended) {
    ThreadListGuard guard(threadListLock());
    for (VmThread* t = firstVmThread(); t; t = t->next) {
        if (t == ended || !t->alive || t->state != THREAD_JOINING || t->secondObject != ended->threadObject) continue;
        t->wakeRequested = 1;
        if (t->interruptPending) {
            t->interrupted = 1;
            t->interruptPending = 0;
        }
    }
}

// Thread.uncaughtException(thread, exception) as a call-in.
void reportUncaught(VmThread* t) {
    ObjectHandle exception = PendingException;
    PendingException = 0;
    RootScope keep(exception);
    RuntimeClass* threadClass = findClass("java/lang/Thread");
    MethodRef handler = threadClass ? lookupMethod(threadClass, "uncaughtException",
                                                   "(Ljava/lang/Thread;Ljava/lang/Throwable;)V", false)
                                    : MethodRef{};
    if (!handler.method || !handler.method->isStatic()) {
        PendingException = exception;
        reportPendingException();
        return;
    }
    Slot args[2] = {t->threadObject, exception};
    callMethod(handler.owner, handler.method, args, 2, nullptr);
    if (PendingException) reportPendingException();
}

void endThread(VmThread* t) {
    if (t->kind == THREAD_KIND_JAVA) {
        wakeJoiners(t);
        if (PendingException) reportUncaught(t);
    }
    releaseThreadRecord(t);
}

// Waits at most `millis` (by the VM clock) for work, with the VM lock
// given up meanwhile so that other OS threads can make call-ins.
void waitForWork(int64_t millis) {
    const int64_t deadline = vmClockMillis() + millis;
    if (processNotificationQueue(millis) == 0) return;
    int count;
    {
        ThreadListGuard guard(threadListLock());
        if (takeWorkPostedLocked()) return;
        count = vmLock().releaseAll();
        resetSchedulerEventLocked();
    }
    int64_t remaining = deadline - vmClockMillis();
    if (remaining > 0) waitForSchedulerEvent(remaining);
    {
        ThreadListGuard guard(threadListLock());
        resetSchedulerEventLocked();
    }
    vmLock().relock(count);
}

void schedulerLoop() {
    vmLock().lock();
    noteInterpreterThread();
    while (true) {
        int64_t wait = runRound();
        if (vmQuitting()) break;
        if (vmLock().contended()) {
            vmLock().yieldIfContended();
            continue;
        }
        if (wait > 0) waitForWork(wait);
    }
    vmLock().releaseAll();
    {
        std::lock_guard<std::mutex> guard(schedulerEndLock);
        schedulerActive = false;
    }
    schedulerEnded.notify_all();
}

}  // namespace

int64_t markRunnableThreads(VmThread* list, int64_t now) {
    bool any = false;
    int64_t soonest = -1;
    ThreadListGuard guard(threadListLock());
    takeWorkPostedLocked();   // everything posted so far is seen here
    for (VmThread* t = list; t; t = t->next) {
        if (!t->alive) continue;
        if (t->wakeRequested || (t->wakeTime >= 0 && now >= t->wakeTime)) {
            t->runnableNow = 1;
            t->wakeRequested = 0;
            t->wakeTime = -1;
            any = true;
        } else if (t->wakeTime >= 0) {
            int64_t remaining = t->wakeTime - now;
            if (soonest < 0 || remaining < soonest) soonest = remaining;
        }
    }
    if (any) return 0;
    return soonest >= 0 ? soonest : SCHEDULER_IDLE_MILLIS;
}

int64_t runRound() {
    const int64_t now = vmClockMillis();
    // Objects posted by other OS threads wake their monitors' waiters first.
    processNotificationQueue(0);
    int64_t wait = markRunnableThreads(firstVmThread(), now);
    if (wait != 0) return wait;
    for (VmThread* t = firstVmThread(); t && !vmQuitting(); t = t->next) {
        if (!t->alive || !t->runnableNow) continue;
        {
            ThreadListGuard guard(threadListLock());
            t->runnableNow = 0;
            t->wakeRequested = 0;
        }
        if (timeSlice(t)) endThread(t);
        PendingException = 0;
    }
    return 0;
}

void startSchedulerThread() {
    if (schedulerActive) return;
    setNotificationSignal(wakeScheduler);
    schedulerActive = true;
    startPreemptionTimer();
    vmLock().releaseAll();
    schedulerThread = std::thread(schedulerLoop);
}

bool stopSchedulerThread(int64_t patienceMillis) {
    if (!schedulerThread.joinable()) return true;
    ExitRequested = true;
    wakeScheduler();
    {
        std::unique_lock<std::mutex> guard(schedulerEndLock);
        schedulerEnded.wait_for(guard, std::chrono::milliseconds(patienceMillis), [] { return !schedulerActive; });
    }
    if (schedulerActive) {
        // A Java thread that never blocks keeps the scheduler; it cannot be
        // stopped from outside, so it is left to end with the process.
        schedulerThread.detach();
        stopPreemptionTimer();
        return false;
    }
    schedulerThread.join();
    stopPreemptionTimer();
    setNotificationSignal(nullptr);
    return true;
}

bool schedulerRunning() { return schedulerActive; }

}  // namespace kiv
