// java/lang/ref support: the registry of Reference objects, the native
// ReferenceQueues (ring buffers of References named by peer ids in the
// queue's `nativeQueue` field) and the steps the collector takes for objects
// that Reference objects name.
#pragma once
#include <cstddef>
#include <cstdint>

#include "memory/object_handle.h"

namespace kiv {

// Instance slots of java/lang/ref/Reference.
enum ReferenceSlot : uint32_t {
    REF_QUEUE = 0,     // ReferenceQueue, not traced by the collector
    REF_OBJ = 1,       // the referent
    REF_TYPE = 2,
    REF_IN_QUEUE = 3,
    REF_HAD_QUEUE = 4,
};
enum ReferenceType : uint32_t { REF_SOFT = 0, REF_WEAK = 1, REF_PHANTOM = 2 };
// java/lang/ref/ReferenceQueue keeps its native queue's id in slot 0.
constexpr uint32_t QUEUE_NATIVE_SLOT = 0;

// True for a live object whose class is java/lang/ref/Reference or a subclass.
bool isReferenceObject(ObjectHandle object);

// NEW_REF_OP: flags the referent WEAKLY_REFERENCED and appends the Reference
// to the registry.
void registerReference(ObjectHandle reference);
size_t registeredReferenceCount();
// Empties the registry and every native queue (a fresh heap: the handles
// they hold name nothing any more).
void resetReferenceRegistry();
// Stores the referent directly (no registration, no header flag).
void setReferent(ObjectHandle reference, ObjectHandle referent);

// Appends the Reference to its queue's native queue, wakes the queue's
// waiters, sets `inQueue` and clears `queue`; nothing without a queue.
void enqueueReference(ObjectHandle reference);

// NEW_QUEUE_OP, FINALIZE_QUEUE_OP and QUEUE_POLL_OP.
void createNativeQueue(ObjectHandle queue);
void destroyNativeQueue(ObjectHandle queue);
ObjectHandle pollNativeQueue(ObjectHandle queue);   // 0 when empty or without a native queue

// Free hooks of java/lang/ref/Reference and java/lang/ref/ReferenceQueue.
void referenceFreeHook(ObjectHandle reference);
void referenceQueueFreeHook(ObjectHandle queue);

// Collector roots: every Reference waiting in a native queue.
template <typename Fn> void forEachQueuedReference(Fn&& fn);

// The sweep's view. beginReferenceSweep indexes the registry by referent
// (no Reference gains a referent during a sweep, so the index stays a
// superset); endReferenceSweep drops it and removes the References freed
// meanwhile from the registry in one pass.
void beginReferenceSweep();
void endReferenceSweep();
// Sets `obj` to null and enqueues every registered Reference naming target,
// PHANTOM ones only when `phantomsToo`.
void clearReferencesTo(ObjectHandle target, bool phantomsToo);
// Enqueues every registered PHANTOM Reference naming target; true when there is one.
bool enqueuePhantomReferencesTo(ObjectHandle target);

// Implementation detail of forEachQueuedReference.
void forEachQueuedReferenceImpl(void (*visit)(ObjectHandle, void*), void* context);
template <typename Fn> void forEachQueuedReference(Fn&& fn) {
    forEachQueuedReferenceImpl([](ObjectHandle h, void* c) { (*static_cast<Fn*>(c))(h); }, &fn);
}

}  // namespace kiv
