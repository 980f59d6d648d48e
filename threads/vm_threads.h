// The VM threads: the list of VmThread records, the system thread, starting
// Java threads and callbacks, and the facts the rest of the VM asks about
// them. Records are kept in one singly linked list, reused when not alive
// and never freed before the VM ends, so a VmThread pointer stays valid.
// Everything here runs with the VM lock held unless said otherwise.
#pragma once
#include <atomic>
#include <cstdint>

#include "engine/vm_thread.h"
#include "threads/vm_clock.h"

namespace kiv {

// Attaches a VmThread that may not block to the system Thread object (made by
// start-up without a constructor) and stores its id in `nativeObject`.
VmThread* attachSystemThread(ObjectHandle threadObject);
// The system thread's record (attached lazily when Thread.system is set).
VmThread* systemVmThread();
// The VmThread of the running time slice, or the system thread on the SystemStack.
VmThread* currentVmThread();
// The live record whose id is kept in a Thread object's `nativeObject`, nullptr when none.
VmThread* vmThreadById(uint32_t id);
VmThread* vmThreadOfObject(ObjectHandle threadObject);

// Makes (or reuses) a record for a Java thread object, stores its id in the
// object's `nativeObject` and has it run at the next scheduling round;
// nullptr (and the thread does not start) when no stack could be made.
VmThread* startThread(ObjectHandle threadObject);
// A callback record: the scheduler runs target.callBack(argument) on the
// system thread at its next round. Both objects are held as roots meanwhile.
VmThread* startCallback(ObjectHandle target, ObjectHandle argument);

// Java threads started and not yet finished (for shutdown).
int liveThreadCount();
// The end of a Java thread: its Thread object's `nativeObject` becomes 0
// (isAlive false) and it no longer counts as live.
void noteThreadFinished(VmThread* thread);
// Frees a finished record for reuse: drops the objects it held.
void releaseThreadRecord(VmThread* thread);

// The first record of the thread list (follow `next`).
VmThread* firstVmThread();
template <typename F> void forEachVmThread(F&& visit) {
    for (VmThread* t = firstVmThread(); t; t = t->next) visit(t);
}

// Keeps an object alive (a collector root) until dropHeldObject; an object
// held twice must be dropped twice.
void holdObject(ObjectHandle object);
void dropHeldObject(ObjectHandle object);
// Objects held for callbacks (collector roots).
void forEachHeldObject(void (*visit)(uint32_t value, void* context), void* context);

// Set when the program exits: every activation ends at once and the
// scheduler stops; read by other OS threads too.
extern std::atomic<bool> ExitRequested;
// True once the program should stop running Java threads: an exit was
// requested or the host's quit flag is set.
bool vmQuitting();

// The slot of `nativeObject` in java/lang/Thread.
constexpr int THREAD_NATIVE_OBJECT_SLOT = 0;
void setThreadNativeObject(ObjectHandle threadObject, uint32_t id);

}  // namespace kiv
