// The ObjectHeap: one reserved block of address space, committed in part.
// Object storage grows upward from the start with no gaps; the HandleTable
// grows downward from the end of the committed part (entry 0 is the last 16
// bytes). Every byte between the two is zero, so allocation never clears.
#pragma once
#include <cstddef>
#include <cstdint>

#include "memory/object_handle.h"

namespace kiv {

// One HandleEntry: four 32-bit words.
//  storage: (byte offset of the storage from the heap start) / 4 + 1; 0 when
//           the entry is free. Storage is 4-byte aligned, so the division is
//           exact and a 32-bit word reaches every offset below 16 GiB.
//  monitor: index of the object's MonitorRecord, 0 when it has none.
//  order:   bits 0-30 one element of the address-order list, bit 31 the mark
//           bit of this entry during a collection.
//  work:    the collector's mark-stack slot / free decision; 0 otherwise.
struct HandleEntry {
    uint32_t storage;
    uint32_t monitor;
    uint32_t order;
    uint32_t work;
};
static_assert(sizeof(HandleEntry) == 16);

constexpr uint32_t ORDER_INDEX_MASK = 0x7FFFFFFF;
constexpr uint32_t ORDER_MARK_BIT = 0x80000000;
// Entry counts stop here so that handles and order words stay in range.
constexpr uint32_t MAXIMUM_ENTRY_COUNT = 2147483646;

// The reservation the heap lives in.
struct HeapReservation {
    size_t granularity = 0;
    size_t reservedSize = 0;
    size_t committedSize = 0;
    uint8_t* start = nullptr;
};

// The heap descriptor, in the order the collector and the allocator read it.
struct ObjectHeap {
    HandleEntry* entry0 = nullptr;   // the last 16 bytes of the committed part
    uint32_t entryCount = 0;         // entries ever created
    uint32_t freeEntryCount = 0;
    int64_t heapSize = 0;            // committed size rounded down to 16
    int64_t heapUsed = 0;            // bytes of object storage from the start
    uint8_t* start = nullptr;
    HeapReservation reservation;
    int64_t minimumSize = 0;         // shrinking stops here (the size the heap was created with)
    int64_t maximumSize = 0;         // growing stops here: the reservation, or less when a program lowered it
};

// The VM's heap. Valid after createObjectHeap succeeded. The descriptor is a
// plain global so that handle-to-storage lookups inline to a few loads.
extern ObjectHeap theObjectHeap;
inline ObjectHeap& objectHeap() { return theObjectHeap; }
bool objectHeapExists();

// Reserves address space for `maximumBytes` (rounded up to the granularity,
// retried smaller when refused), commits `initialBytes` and lays out an empty
// heap. `initialBytes` is the minimum heap size, already computed by the
// caller as (H / 16 + 1) * 16. False when not even one granularity unit could
// be reserved or the first commit failed.
bool createObjectHeap(int64_t initialBytes, int64_t maximumBytes);
// Gives the whole reservation back and empties the InternTable, whose
// handles name objects of this heap (shutdown; tests make fresh heaps).
void releaseObjectHeap();

// Commits or releases so that the committed part is `bytes` rounded up to the
// granularity (capped at the reservation, never below what is in use), moves
// the HandleEntries to the new end and zeroes the gap. Returns true when the
// new heapSize is at least `bytes`. A refused commit or decommit leaves the
// heap as it was.
bool resizeObjectHeap(int64_t bytes);

// Moves the limits a running program may change. The maximum is rounded up
// to the granularity and kept within [granularity, reservation]; a heap
// already larger gives back what it can at once (the caller collects first
// so that as much as possible is free). The minimum is kept within
// [16, maximum]; a heap smaller than it grows at once. Each returns the
// limit in effect.
int64_t setMaximumHeapSize(int64_t bytes);
int64_t setMinimumHeapSize(int64_t bytes);

// Entry access. Entry i sits i entries below entry 0.
inline HandleEntry* handleEntry(ObjectHeap& heap, uint32_t index) { return heap.entry0 - index; }
inline ObjectHandle handleOfEntry(uint32_t index) { return FIRST_HANDLE + index; }
inline uint32_t entryIndexOf(ObjectHandle handle) { return handle - FIRST_HANDLE; }

// Storage word encoding (see HandleEntry).
inline uint32_t encodeStorage(int64_t offset) { return static_cast<uint32_t>(offset / 4 + 1); }
inline int64_t storageOffset(uint32_t storageWord) { return (static_cast<int64_t>(storageWord) - 1) * 4; }
inline uint8_t* storageAddress(const ObjectHeap& heap, uint32_t storageWord) {
    return heap.start + storageOffset(storageWord);
}

// True when `p` lies in the heap's reservation: such bytes may move at the
// next allocation, so functions that allocate copy them out first.
inline bool pointsIntoHeap(const void* p) {
    const ObjectHeap& heap = objectHeap();
    auto* b = static_cast<const uint8_t*>(p);
    return heap.start && b >= heap.start && b < heap.start + heap.reservation.reservedSize;
}

// Free space between object storage and the HandleTable.
int64_t heapFreeBytes();

// Statistics for natives, diagnostics and tests.
struct HeapStatistics {
    int64_t heapSize;
    int64_t heapUsed;
    int64_t freeBytes;
    uint32_t entryCount;
    uint32_t freeEntryCount;
    size_t reservedSize;
};
HeapStatistics heapStatistics();

// Calls fn(handle, storage) for every live object in ascending address order,
// reading the address-order list; this is the walk compaction and instance
// counting use. `fn` must not allocate.
template <typename Fn>
void forEachLiveObject(Fn&& fn) {
    ObjectHeap& heap = objectHeap();
    uint32_t live = heap.entryCount - heap.freeEntryCount;
    for (uint32_t position = 0; position < live; ++position) {
        uint32_t index = handleEntry(heap, position)->order & ORDER_INDEX_MASK;
        HandleEntry* entry = handleEntry(heap, index);
        if (entry->storage != 0) fn(handleOfEntry(index), storageAddress(heap, entry->storage));
    }
}

// Test support until the collector frees entries: frees the live entries
// named (storage word 0) and rebuilds the address-order list as a sweep
// would. Their storage stays in place as garbage below heapUsed; only
// compaction reclaims storage.
void freeEntriesForTesting(const ObjectHandle* handles, size_t count);

}  // namespace kiv
