// The VM scheduler: one OS thread runs every Java thread as a green thread,
// one time slice after another, with the VM lock held. A slice ends when the
// thread blocks, yields or ends, or at a safe point once it has used its
// quantum while another thread is ready (threads/preemption.h). While no thread
// can run, the scheduler gives up the VM lock and sleeps on the scheduler
// event until the next wake time or a wakeScheduler.
#pragma once
#include <cstdint>

namespace kiv {

struct VmThread;

// The time the scheduler waits when no thread has a wake time: one day.
constexpr int64_t SCHEDULER_IDLE_MILLIS = 86400000;

// Step one of a round, over the thread list starting at `list`: every alive
// thread whose wake-up was requested or whose wake time has come is marked
// runnable now (its request and wake time cleared). Returns 0 when any was,
// else the milliseconds to the earliest wake time, or one day without any.
int64_t markRunnableThreads(VmThread* list, int64_t now);

// One scheduling round: makes runnable every thread whose wake-up came and
// runs each of them one slice. Returns 0 when something ran, else the
// milliseconds until the earliest wake time (one day when there is none).
int64_t runRound();
// One slice of `thread`; true when the thread finished.
bool timeSlice(VmThread* thread);

// Start-up: the calling thread (holding the VM lock from the boot) gives up
// the lock and starts the scheduler thread, which takes it.
void startSchedulerThread();
// Shutdown: makes the scheduler stop after its current slice and waits for
// it, polling every 10 ms for at most `patienceMillis`. False when it did not
// stop (a Java thread that never blocks keeps it); the caller must then leave
// the VM's memory alone.
bool stopSchedulerThread(int64_t patienceMillis);
bool schedulerRunning();

}  // namespace kiv
