// The notification queue: native code on any OS thread posts an object to
// have the threads waiting on its monitor woken by the scheduler. Two rings,
// one active; an object whose monitor is owned when the scheduler processes
// it moves to the other ring and is tried again at the next processing.
// Guarded by its own lock, which ranks with the thread-list lock: take it
// after the VM lock.
#pragma once
#include <cstdint>

#include "memory/object_handle.h"

namespace kiv {

// Any thread: appends the object, sets the work-posted byte and signals the
// scheduler through the hook below.
void postNotification(ObjectHandle object);
// The scheduler's signal (its event); none until the scheduler installs one.
void setNotificationSignal(void (*signal)());
// Scheduler, with the VM lock held: wakes the waiters of each posted object
// whose monitor is free. Returns 0 when something was posted or woken (the
// scheduler should not wait), else `waitTime`.
int64_t processNotificationQueue(int64_t waitTime);
// Collector roots: the objects in the active ring.
void forEachPendingNotification(void (*visit)(ObjectHandle, void*), void* context);
void clearNotificationQueue();

}  // namespace kiv
