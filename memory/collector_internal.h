// What the collector's files share: the mark bit, the mark stack in the
// HandleTable's work words, and the sweep.
#pragma once
#include <cstdint>

#include "memory/object_heap.h"

namespace kiv::gc {

inline bool isMarked(const HandleEntry* e) { return e->order & ORDER_MARK_BIT; }
inline void setMark(HandleEntry* e) { e->order |= ORDER_MARK_BIT; }
inline void clearMark(HandleEntry* e) { e->order &= ORDER_INDEX_MASK; }

// The live entry of a value when it passes isHandle and names an object.
inline HandleEntry* liveEntry(uint32_t value) {
    ObjectHeap& heap = objectHeap();
    if (value < FIRST_HANDLE || value - FIRST_HANDLE >= heap.entryCount) return nullptr;
    HandleEntry* e = handleEntry(heap, value - FIRST_HANDLE);
    return e->storage ? e : nullptr;
}

// Sets the WEAKLY_REFERENCED bit of a live object (no marking).
void flagWeaklyReferenced(uint32_t value);

// Marks the object without scanning its contents (phantom-held storage).
inline void markEntryOnly(ObjectHandle h) {
    if (HandleEntry* e = liveEntry(h)) setMark(e);
}

// Passes A, B and C, the sweep's own shrinking, and the zeroing of what
// compaction freed.
void sweep();

}  // namespace kiv::gc
