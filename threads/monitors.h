// Monitors: every object can be a monitor. A MonitorRecord hangs on the
// object's HandleEntry (its index sits in the entry's monitor word), is made
// on first use and stays with the entry; when the entry is reused for a new
// object every field but `object` is cleared. Because all Java threads are
// green threads on one scheduler thread, a monitor is a plain record with
// queues of VmThreads: a thread that cannot enter is queued and suspended,
// and the thread that releases the monitor hands it directly to the next one.
//
// Monitor operations, the lookup and the creation of records run with the VM
// lock held (so does the collector, which clears the records of dead
// objects); they take no other lock unless a thread must be woken.
#pragma once
#include <cstdint>

#include "memory/object_handle.h"

namespace kiv {

struct VmThread;
struct RuntimeClass;

struct MonitorRecord {
    ObjectHandle object = 0;
    VmThread* owner = nullptr;
    VmThread* waitSet = nullptr;        // threads in wait, in arrival order
    VmThread* entryQueue = nullptr;     // threads blocked in monitor entry
    VmThread* reentryQueue = nullptr;   // notified (or timed-out) waiters wanting the monitor back
    int count = 0;                      // recursion count of the owner
};

// Lookup (made on first use); nullptr when the object is not live or memory
// is exhausted. Both keep a one-entry cache.
MonitorRecord* monitorOf(ObjectHandle object);
MonitorRecord* monitorOfClass(RuntimeClass* cls);

enum class EnterResult {
    ACQUIRED,   // owned now (possibly recursively)
    QUEUED,     // appended to the entry queue: the caller suspends the thread,
                // which owns the monitor when it runs again
    REFUSED,    // owned by another thread and the thread may not block
};
EnterResult monitorEnter(MonitorRecord* monitor, VmThread* thread, bool mayBlock);
// False when `thread` does not own the monitor. The last level hands it over.
bool monitorExit(MonitorRecord* monitor, VmThread* thread);

enum class WaitResult { OK, NOT_OWNER, INTERRUPTED, MAY_NOT_BLOCK };
// Starts a wait of `millis` (-1 or negative: forever) measured from `now`:
// the thread joins the wait set in state 4 and the monitor is handed over.
WaitResult monitorStartWait(MonitorRecord* monitor, VmThread* thread, int64_t millis, int64_t now);
// notify / notifyAll; false when `thread` does not own the monitor.
bool monitorNotify(MonitorRecord* monitor, VmThread* thread, bool all);
// Takes a thread out of the wait set (notify, timeout, interrupt): into the
// re-entry queue (state 5) when the monitor is owned, else it owns it at once.
void monitorEndWait(VmThread* thread, MonitorRecord* monitor);

// notifyAll on behalf of the VM (collector, notification queue), which owns
// no monitor: only when nobody owns the object's monitor; true then.
bool notifyAllIfUnowned(ObjectHandle object);
// The owner of an object's monitor, nullptr when free or never used.
VmThread* monitorOwner(ObjectHandle object);
// The object died: its record (if any) is cleared for the entry's next object.
void forgetMonitor(ObjectHandle object);

}  // namespace kiv
