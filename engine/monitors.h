// The monitor interface of the interpreter and the natives. Every monitor
// operation of the engine goes through these functions. Entry never waits
// here: a thread that finds the monitor owned is told so, and the interpreter
// suspends it until the thread runner sees the monitor free.
#pragma once
#include "memory/object_handle.h"

namespace kiv {

struct VmThread;

enum class MonitorEnter {
    ACQUIRED,     // owned now (possibly recursively)
    MUST_WAIT,    // owned by another thread; the caller suspends or refuses
};

MonitorEnter monitorEnter(ObjectHandle object, VmThread* thread);
// False when `thread` does not own the monitor.
bool monitorExit(ObjectHandle object, VmThread* thread);
// The owner of an object's monitor, nullptr when free.
VmThread* monitorOwner(ObjectHandle object);
// Recursion count of the owner, 0 when free.
int monitorCount(ObjectHandle object);
// Gives up every level the owner holds (for wait); returns the count, 0 when
// `thread` is not the owner.
int monitorReleaseAll(ObjectHandle object, VmThread* thread);
// Takes a free monitor with a recursion count (after wait); false when owned.
bool monitorAcquire(ObjectHandle object, VmThread* thread, int count);
// Drops every monitor record of a handle whose object died (called by the collector).
void forgetMonitor(ObjectHandle object);

}  // namespace kiv
