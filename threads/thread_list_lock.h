// The thread-list lock: guards the thread list, the wake-up fields of every
// VmThread (wake requested, interrupt, the native-call fields) and the
// work-posted byte, and goes with the scheduler event. Any OS thread that
// makes a Java thread runnable from outside a time slice changes the fields
// under this lock and then calls wakeScheduler. Taken after the VM lock.
#pragma once
#include <cstdint>
#include <mutex>

namespace kiv {

std::mutex& threadListLock();
using ThreadListGuard = std::lock_guard<std::mutex>;

// Sets the work-posted byte and signals the scheduler event.
void wakeScheduler();
// The same with the thread-list lock already held by the caller.
void wakeSchedulerLocked();

// Scheduler side, with the thread-list lock held: reads and clears the
// work-posted byte; resets the event before a wait.
bool takeWorkPostedLocked();
void resetSchedulerEventLocked();
// Waits (without the thread-list lock) at most `ms` milliseconds for the
// scheduler event; true when it was signalled.
bool waitForSchedulerEvent(int64_t ms);

}  // namespace kiv
