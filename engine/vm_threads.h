// Thread records and the runner of started Java threads: green threads run
// round-robin, one slice after another, on the thread that calls
// runJavaThreadsUntilExit.
#pragma once
#include "engine/vm_thread.h"

namespace kiv {

// Attaches a VmThread that may not block to the system Thread object (made by
// start-up without a constructor) and stores its id in `nativeObject`.
VmThread* attachSystemThread(ObjectHandle threadObject);
// The system thread's record (attached lazily when Thread.system is set).
VmThread* systemVmThread();
// The VmThread of the running time slice, or the system thread on the SystemStack.
VmThread* currentVmThread();
// The record whose id is kept in a Thread object's `nativeObject`, nullptr when none.
VmThread* vmThreadById(uint32_t id);
VmThread* vmThreadOfObject(ObjectHandle threadObject);

// Makes a record for a Java thread object and queues it to run.
VmThread* startThread(ObjectHandle threadObject);
// Runs queued threads until none is left or an exit was requested.
void runJavaThreadsUntilExit();
// The clock of wake times (milliseconds, monotonic).
int64_t vmClockMillis();
// Set by Runtime.fullExit: stops running further threads.
extern bool ExitRequested;

// Calls every live thread's handles into `visit` (roots for the collector).
template <typename F> void forEachVmThread(F&& visit);
VmThread* firstVmThread();

template <typename F> void forEachVmThread(F&& visit) {
    for (VmThread* t = firstVmThread(); t; t = t->next) visit(t);
}

}  // namespace kiv
