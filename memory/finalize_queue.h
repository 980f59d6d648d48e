// The FinalizeQueue: objects the collector found unreachable whose class has
// a finalizer, waiting for the library's finalizer thread. Every object in it
// is a collector root, so it and what it reaches survive until finalize() ran.
#pragma once
#include <cstddef>

#include "memory/object_handle.h"

namespace kiv {

void queueForFinalization(ObjectHandle object);
// The oldest waiting object, removed; 0 when none (FinalizerThread.getNext).
ObjectHandle takeNextToFinalize();
size_t finalizeQueueLength();
// Empties the queue (shutdown, and tests that make a fresh heap).
void clearFinalizeQueue();
void forEachAwaitingFinalization(void (*visit)(ObjectHandle, void*), void* context);

// The library's finalizer thread object (a collector root), 0 before boot
// started it.
ObjectHandle finalizerThreadObject();
// Wakes the finalizer thread when nobody owns its Thread object's monitor.
void wakeFinalizerThread();

}  // namespace kiv
