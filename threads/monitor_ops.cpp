// Monitor entry and exit, the direct hand-over, wait and notify. Threads in
// the queues are linked through their queue links in arrival order; a
// thread is in at most one queue at a time.
#include "engine/debug_output.h"
#include "threads/monitors.h"
#include "threads/thread_list_lock.h"
#include "threads/vm_threads.h"

namespace kiv {

namespace {

void append(VmThread*& head, VmThread* thread) {
    thread->queueLink = nullptr;
    VmThread** link = &head;
    while (*link) link = &(*link)->queueLink;
    *link = thread;
}

bool remove(VmThread*& head, VmThread* thread) {
    for (VmThread** link = &head; *link; link = &(*link)->queueLink)
        if (*link == thread) {
            *link = thread->queueLink;
            thread->queueLink = nullptr;
            return true;
        }
    return false;
}

VmThread* takeFirst(VmThread*& head) {
    VmThread* first = head;
    if (first) {
        head = first->queueLink;
        first->queueLink = nullptr;
    }
    return first;
}

// `thread` owns `monitor` now and runs at the next scheduling round; a
// waiter that was interrupted raises InterruptedException from its wait.
void grant(MonitorRecord* monitor, VmThread* thread, int count, bool fromWait) {
    monitor->owner = thread;
    monitor->count = count > 0 ? count : 1;
    thread->state = THREAD_RUNNABLE;
    thread->monitor = nullptr;
    thread->wakeTime = -1;
    if (!fromWait) thread->monitorGranted = monitor;
    ThreadListGuard guard(threadListLock());
    if (fromWait && thread->interruptPending) thread->interrupted = 1;
    thread->wakeRequested = 1;
    wakeSchedulerLocked();
}

// The monitor has just lost its owner: notified threads come first, then
// threads blocked in entry, each group in arrival order.
void handOver(MonitorRecord* monitor) {
    if (VmThread* r = takeFirst(monitor->reentryQueue)) {
        if (r->monitor != monitor) debugLine("Problem!");
        grant(monitor, r, r->savedMonitorCount, true);
    } else if (VmThread* e = takeFirst(monitor->entryQueue)) {
        grant(monitor, e, 1, false);
    }
}

}  // namespace

EnterResult monitorEnter(MonitorRecord* monitor, VmThread* thread, bool mayBlock) {
    if (thread->monitorGranted == monitor && monitor->owner == thread) {
        // The retried entry of a thread the monitor was handed to.
        thread->monitorGranted = nullptr;
        return EnterResult::ACQUIRED;
    }
    if (monitor->owner == thread) {
        ++monitor->count;
        return EnterResult::ACQUIRED;
    }
    if (monitor->owner) {
        if (!mayBlock) return EnterResult::REFUSED;
        append(monitor->entryQueue, thread);
        thread->monitor = monitor;
        thread->state = THREAD_BLOCKED_ON_ENTRY;
        thread->wakeTime = -1;
        return EnterResult::QUEUED;
    }
    monitor->owner = thread;
    monitor->count = 1;
    return EnterResult::ACQUIRED;
}

bool monitorExit(MonitorRecord* monitor, VmThread* thread) {
    if (monitor->owner != thread || monitor->count <= 0) return false;
    if (thread->monitor) debugLine("Problem!");
    if (--monitor->count == 0) {
        monitor->owner = nullptr;
        handOver(monitor);
    }
    return true;
}

WaitResult monitorStartWait(MonitorRecord* monitor, VmThread* thread, int64_t millis, int64_t now) {
    if (!thread->mayBlock) return WaitResult::MAY_NOT_BLOCK;
    {
        ThreadListGuard guard(threadListLock());
        if (thread->interruptPending) {
            thread->interruptPending = 0;
            return WaitResult::INTERRUPTED;
        }
    }
    if (monitor->owner != thread) return WaitResult::NOT_OWNER;
    thread->savedMonitorCount = monitor->count;
    append(monitor->waitSet, thread);
    thread->monitor = monitor;
    thread->monitorGranted = nullptr;
    monitor->owner = nullptr;
    monitor->count = 0;
    handOver(monitor);
    thread->state = THREAD_WAITING;
    // A time of 0 ends the wait at the next scheduling round.
    thread->wakeTime = millis < 0 ? -1 : now + millis;
    return WaitResult::OK;
}

void monitorEndWait(VmThread* thread, MonitorRecord* monitor) {
    remove(monitor->waitSet, thread);
    if (monitor->owner) {
        append(monitor->reentryQueue, thread);
        thread->monitor = monitor;
        thread->state = THREAD_NOTIFIED;
        thread->wakeTime = -1;
    } else {
        // The wait timed out or was interrupted after the owner had left.
        grant(monitor, thread, thread->savedMonitorCount, true);
    }
}

bool monitorNotify(MonitorRecord* monitor, VmThread* thread, bool all) {
    if (monitor->owner != thread) return false;
    do {
        VmThread* waiter = monitor->waitSet;
        if (!waiter) break;
        monitorEndWait(waiter, monitor);
    } while (all);
    return true;
}

bool notifyAllIfUnowned(ObjectHandle object) {
    MonitorRecord* monitor = object ? monitorOf(object) : nullptr;
    if (!monitor || monitor->owner) return false;
    // The first waiter becomes owner; the others queue behind it for re-entry.
    while (VmThread* waiter = monitor->waitSet) monitorEndWait(waiter, monitor);
    return true;
}

}  // namespace kiv
