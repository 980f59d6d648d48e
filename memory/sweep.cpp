// The sweep: pass A decides finalization and reference clearing for every
// unmarked object, pass B turns the marks into free decisions in the work
// words, pass C slides the survivors down in address order, runs the free
// hooks of the dying and rebuilds the address-order list.
#include <algorithm>
#include <cstring>
#include <unordered_set>

#include "classload/class_lookup.h"
#include "engine/monitors.h"
#include "memory/allocation.h"
#include "memory/array_layout.h"
#include "memory/collector.h"
#include "memory/collector_internal.h"
#include "memory/finalize_queue.h"
#include "memory/references.h"
#include "memory/resource_cache.h"
#include "memory/weak_set.h"

namespace kiv::gc {

namespace {

uint8_t* storageOfEntry(HandleEntry* e) { return storageAddress(objectHeap(), e->storage); }

int64_t storageSize(const uint8_t* storage) {
    uint32_t header = headerWord(storage);
    if (header <= 3)
        return arrayStorageSize(arrayWord(storage, ARRAY_LENGTH_WORD), arrayWord(storage, ARRAY_TYPE_WORD));
    RuntimeClass* cls = classByRegistryId(header >> 2);
    return objectStorageSize(cls ? cls->instanceSlots : 0);
}

// Pass A for one unmarked object.
void decide(ObjectHandle h, HandleEntry* e, std::unordered_set<ObjectHandle>& dyingFlagged, bool& queued) {
    uint8_t* storage = storageOfEntry(e);
    uint32_t header = headerWord(storage);
    if (!(header & FINALIZE_SEEN)) {
        if (header & WEAKLY_REFERENCED) {
            clearReferencesTo(h, false);
            dyingFlagged.insert(h);
        }
        setHeaderWord(storage, header | FINALIZE_SEEN);
        RuntimeClass* cls = header > 3 ? classByRegistryId(header >> 2) : nullptr;
        if (cls && (cls->vmFlags & VMFLAG_FINALIZER)) {
            queueForFinalization(h);
            markObject(h);
            queued = true;
            return;
        }
    }
    // Finalization is decided: phantom References are told now, and the
    // storage stays (unscanned) while one still names the object.
    if ((header & WEAKLY_REFERENCED) && enqueuePhantomReferencesTo(h)) markEntryOnly(h);
}

void passA() {
    ObjectHeap& heap = objectHeap();
    std::unordered_set<ObjectHandle> dyingFlagged;
    bool queued = false;
    for (uint32_t i = 0; i < heap.entryCount; ++i) {
        HandleEntry* e = handleEntry(heap, i);
        if (e->storage == 0 || isMarked(e)) continue;
        decide(handleOfEntry(i), e, dyingFlagged, queued);
    }
    // Weak sets and weak-keyed tables forget the dying in one pass each.
    if (!dyingFlagged.empty()) {
        for (ObjectHashTable* table : allObjectHashTables()) table->removeKeys(dyingFlagged);
        for (WeakSetRecord* set : allWeakSets()) set->removeAll(dyingFlagged);
    }
    if (queued) wakeFinalizerThread();
}

void passB() {
    ObjectHeap& heap = objectHeap();
    for (uint32_t i = 0; i < heap.entryCount; ++i) {
        HandleEntry* e = handleEntry(heap, i);
        if (isMarked(e)) {
            clearMark(e);
            e->work = 0;
        } else {
            e->work = 1;
        }
    }
}

// The end of a dying object: references that still name it are cleared and
// enqueued, its class's free hook runs while its storage is intact.
void free(ObjectHandle h, HandleEntry* e) {
    uint8_t* storage = storageOfEntry(e);
    uint32_t header = headerWord(storage);
    if (header & WEAKLY_REFERENCED) clearReferencesTo(h, true);
    if (header > 3) {
        RuntimeClass* cls = classByRegistryId(header >> 2);
        if (cls && cls->hook) cls->hook(h);
    }
    forgetMonitor(h);
    e->storage = 0;
}

// Returns the old heapUsed. Walking in address order, every survivor moves
// down into space whose objects were already moved or freed, so the storage
// of an object being freed is still intact when its hook runs.
int64_t passC() {
    ObjectHeap& heap = objectHeap();
    const int64_t oldUsed = heap.heapUsed;
    int64_t used = 0;
    uint32_t survivors = 0;
    // The monitor table is looked up by handle, not through the entries, so
    // nothing else needs to be locked while storage moves.
    for (uint32_t position = 0; position < heap.entryCount; ++position) {
        uint32_t d = handleEntry(heap, position)->order & ORDER_INDEX_MASK;
        HandleEntry* e = handleEntry(heap, d);
        if (e->work == 0) {
            uint8_t* from = storageOfEntry(e);
            // A size read from damaged header words must not carry the move
            // past the storage in use.
            int64_t size = std::min(storageSize(from), oldUsed - (from - heap.start));
            uint8_t* to = heap.start + used;
            if (from != to) std::memmove(to, from, static_cast<size_t>(size));
            e->storage = encodeStorage(used);
            handleEntry(heap, survivors)->order = d;
            used += size;
            ++survivors;
        } else if (e->storage != 0) {
            free(handleOfEntry(d), e);
        }
    }
    heap.freeEntryCount = heap.entryCount - survivors;
    uint32_t position = survivors;
    for (uint32_t i = 0; i < heap.entryCount; ++i) {
        HandleEntry* e = handleEntry(heap, i);
        if (e->work == 1) handleEntry(heap, position++)->order = i;
        e->work = 0;
    }
    heap.heapUsed = used;
    if (oldUsed > used) std::memset(heap.start + used, 0, static_cast<size_t>(oldUsed - used));
    return oldUsed;
}

// After a sweep that freed at least half the heap: keep the reserve, what is
// in use and the free space there was before, never less than the minimum.
void shrinkAfterSweep(int64_t oldUsed) {
    ObjectHeap& heap = objectHeap();
    if (oldUsed - heap.heapUsed < heap.heapSize / 2) return;
    int64_t size = allocationReserve() + heap.heapUsed + (heap.heapSize - oldUsed) + 16;
    size = std::max(size, heap.minimumSize);
    if (size < heap.heapSize) resizeObjectHeap((size / 16 + 1) * 16);
}

}  // namespace

void sweep() {
    beginReferenceSweep();
    passA();
    passB();
    int64_t oldUsed = passC();
    endReferenceSweep();
    shrinkAfterSweep(oldUsed);
}

}  // namespace kiv::gc
