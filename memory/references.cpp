// The reference registry, native ReferenceQueues and the collector's
// reference steps.
#include "memory/references.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "memory/handle_ring.h"
#include "memory/monitor_wakeup.h"
#include "memory/object_flags.h"
#include "memory/peer_table.h"

namespace kiv {

namespace {

// A native ReferenceQueue: a ring of Reference handles, registered in the
// VM-wide list of queues (whose contents are collector roots) while it lives.
class NativeReferenceQueue final : public PlatformObject {
public:
    NativeReferenceQueue();
    ~NativeReferenceQueue() override;
    HandleRing ring{100};
};

std::vector<NativeReferenceQueue*>& queues() {
    static std::vector<NativeReferenceQueue*> list;
    return list;
}

NativeReferenceQueue::NativeReferenceQueue() { queues().push_back(this); }
NativeReferenceQueue::~NativeReferenceQueue() {
    auto& list = queues();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

std::vector<ObjectHandle>& registry() {
    static std::vector<ObjectHandle> list;
    return list;
}

// Sweep state: referent -> registered References, and the References freed
// while the sweep runs (taken out of the registry at its end).
bool sweeping = false;
std::unordered_map<ObjectHandle, std::vector<ObjectHandle>>& referentIndex() {
    static std::unordered_map<ObjectHandle, std::vector<ObjectHandle>> index;
    return index;
}
std::unordered_set<ObjectHandle>& freedDuringSweep() {
    static std::unordered_set<ObjectHandle> freed;
    return freed;
}

NativeReferenceQueue* nativeQueueOf(ObjectHandle queue) {
    return peerAs<NativeReferenceQueue>(readSlot(queue, QUEUE_NATIVE_SLOT));
}

// The References of the index that still name target.
template <typename Fn>
void forEachReferenceTo(ObjectHandle target, Fn&& fn) {
    auto it = referentIndex().find(target);
    if (it == referentIndex().end()) return;
    for (ObjectHandle reference : it->second)
        if (isReferenceObject(reference) && readSlot(reference, REF_OBJ) == target) fn(reference);
}

}  // namespace

bool isReferenceObject(ObjectHandle object) {
    RuntimeClass* cls = classOf(object);
    return cls && (cls->kind & KIND_REFERENCE) && cls->instanceSlots > REF_HAD_QUEUE;
}

void registerReference(ObjectHandle reference) {
    if (!isReferenceObject(reference)) return;
    ObjectHandle referent = readSlot(reference, REF_OBJ);
    if (referent) setHeaderFlag(referent, WEAKLY_REFERENCED);
    registry().push_back(reference);
}

size_t registeredReferenceCount() { return registry().size(); }

void resetReferenceRegistry() {
    registry().clear();
    for (NativeReferenceQueue* q : queues()) q->ring.clear();
}

void setReferent(ObjectHandle reference, ObjectHandle referent) {
    if (isReferenceObject(reference)) writeSlot(reference, REF_OBJ, referent);
}

void enqueueReference(ObjectHandle reference) {
    if (!isReferenceObject(reference)) return;
    ObjectHandle queue = readSlot(reference, REF_QUEUE);
    if (queue == 0) return;
    // A queue whose native part is gone (finalized, or a stale value in the
    // untraced slot) takes nothing; the Reference still counts as enqueued.
    if (NativeReferenceQueue* native = nativeQueueOf(queue)) {
        native->ring.push(reference);
        wakeWaitersIfUnowned(queue);
    }
    writeSlot(reference, REF_IN_QUEUE, 1);
    writeSlot(reference, REF_QUEUE, 0);
}

void createNativeQueue(ObjectHandle queue) {
    if (!instanceSlot(queue, QUEUE_NATIVE_SLOT) || readSlot(queue, QUEUE_NATIVE_SLOT)) return;
    auto* native = new NativeReferenceQueue();
    uint32_t id = registerPeer(native);
    if (id == 0) {
        delete native;
        return;
    }
    writeSlot(queue, QUEUE_NATIVE_SLOT, id);
}

void destroyNativeQueue(ObjectHandle queue) { releasePeerInSlot0(queue); }

ObjectHandle pollNativeQueue(ObjectHandle queue) {
    NativeReferenceQueue* native = nativeQueueOf(queue);
    if (!native) return 0;
    ObjectHandle reference = native->ring.pop();
    if (reference) writeSlot(reference, REF_IN_QUEUE, 0);
    return reference;
}

void referenceFreeHook(ObjectHandle reference) {
    // A Reference enqueued during this very sweep may die with it: it must
    // not stay behind in a native queue under a handle that will be reused.
    if (readSlot(reference, REF_IN_QUEUE))
        for (NativeReferenceQueue* q : queues()) q->ring.remove(reference);
    if (sweeping) {
        freedDuringSweep().insert(reference);
        return;
    }
    auto& list = registry();
    auto it = std::find(list.begin(), list.end(), reference);
    if (it != list.end()) list.erase(it);
}

void referenceQueueFreeHook(ObjectHandle queue) { destroyNativeQueue(queue); }

void forEachQueuedReferenceImpl(void (*visit)(ObjectHandle, void*), void* context) {
    for (NativeReferenceQueue* q : queues()) q->ring.forEach([&](ObjectHandle h) { visit(h, context); });
}

void beginReferenceSweep() {
    sweeping = true;
    auto& index = referentIndex();
    index.clear();
    for (ObjectHandle reference : registry())
        if (ObjectHandle referent = readSlot(reference, REF_OBJ)) index[referent].push_back(reference);
}

void endReferenceSweep() {
    sweeping = false;
    referentIndex().clear();
    auto& freed = freedDuringSweep();
    if (freed.empty()) return;
    auto& list = registry();
    // Each freed Reference leaves once (its first occurrence), as the hook
    // outside a sweep does.
    list.erase(std::remove_if(list.begin(), list.end(), [&](ObjectHandle h) { return freed.erase(h) > 0; }),
               list.end());
    freed.clear();
}

void clearReferencesTo(ObjectHandle target, bool phantomsToo) {
    forEachReferenceTo(target, [&](ObjectHandle reference) {
        if (!phantomsToo && readSlot(reference, REF_TYPE) == REF_PHANTOM) return;
        writeSlot(reference, REF_OBJ, 0);
        enqueueReference(reference);
    });
}

bool enqueuePhantomReferencesTo(ObjectHandle target) {
    bool found = false;
    forEachReferenceTo(target, [&](ObjectHandle reference) {
        if (readSlot(reference, REF_TYPE) != REF_PHANTOM) return;
        found = true;
        enqueueReference(reference);
    });
    return found;
}

}  // namespace kiv
