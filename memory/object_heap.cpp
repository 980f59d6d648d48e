// Creation, resizing and release of the ObjectHeap.
#include "memory/object_heap.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "memory/intern_table.h"
#include "platform/virtual_memory.h"

namespace kiv {

ObjectHeap theObjectHeap;

namespace {

ObjectHeap& heap = theObjectHeap;
bool heapExists = false;

// Storage words hold offset / 4 + 1 in 32 bits, so the reservation stays
// below 16 GiB.
constexpr int64_t MAXIMUM_RESERVATION = (int64_t{1} << 34) - 65536;
constexpr int64_t ONE_MEGABYTE = 1 << 20;

int64_t roundUp(int64_t value, int64_t unit) { return (value + unit - 1) / unit * unit; }

// Reserves `size` bytes, retrying smaller: by whole megabytes (rounded up to
// the granularity) while the size is at least twice that step, then by single
// granularity units. Returns the size obtained, 0 when nothing could be had.
int64_t reserveWithRetry(int64_t size, int64_t granularity, uint8_t** start) {
    const int64_t bigStep = roundUp(ONE_MEGABYTE, granularity);
    while (size >= granularity) {
        void* p = platform::reserveAddressSpace(static_cast<size_t>(size));
        if (p) {
            *start = static_cast<uint8_t*>(p);
            return size;
        }
        size -= size >= 2 * bigStep ? bigStep : granularity;
    }
    return 0;
}

// Moves the HandleEntries so that they end at newEnd instead of oldEnd and
// zeroes the bytes of the old block that the new block does not cover, which
// keeps the free space all zero.
void moveEntries(uint8_t* oldEnd, uint8_t* newEnd, size_t entryBytes) {
    if (oldEnd == newEnd || entryBytes == 0) return;
    std::memmove(newEnd - entryBytes, oldEnd - entryBytes, entryBytes);
    uint8_t* from;
    uint8_t* to;
    if (newEnd > oldEnd) {
        from = oldEnd - entryBytes;
        to = std::min(oldEnd, newEnd - entryBytes);
    } else {
        from = std::max(oldEnd - entryBytes, newEnd);
        to = oldEnd;
    }
    if (to > from) std::memset(from, 0, static_cast<size_t>(to - from));
}

// Sets the committed size and everything derived from it.
void setCommitted(size_t committed) {
    heap.reservation.committedSize = committed;
    heap.heapSize = static_cast<int64_t>(committed) & ~int64_t{15};
    heap.entry0 = reinterpret_cast<HandleEntry*>(heap.start + heap.heapSize) - 1;
}

}  // namespace

bool objectHeapExists() { return heapExists; }

bool createObjectHeap(int64_t initialBytes, int64_t maximumBytes) {
    if (heapExists) return false;
    const int64_t granularity = static_cast<int64_t>(platform::allocationGranularity());
    initialBytes = std::max<int64_t>(initialBytes, 16);
    maximumBytes = std::min(std::max({maximumBytes, initialBytes, int64_t{1024}}), MAXIMUM_RESERVATION);

    uint8_t* start = nullptr;
    int64_t reserved = reserveWithRetry(roundUp(maximumBytes, granularity), granularity, &start);
    if (reserved == 0) return false;
    int64_t committed = std::min(roundUp(initialBytes, granularity), reserved);
    if (!platform::commitMemory(start, static_cast<size_t>(committed))) {
        platform::releaseAddressSpace(start, static_cast<size_t>(reserved));
        return false;
    }
    heap = ObjectHeap{};
    heap.start = start;
    heap.reservation = {static_cast<size_t>(granularity), static_cast<size_t>(reserved), 0, start};
    heap.minimumSize = initialBytes;
    heap.maximumSize = reserved;
    setCommitted(static_cast<size_t>(committed));
    heapExists = true;
    return true;
}

void releaseObjectHeap() {
    if (!heapExists) return;
    // Interned Strings live in this heap; their handles mean nothing in the next.
    clearInternTable();
    platform::releaseAddressSpace(heap.start, heap.reservation.reservedSize);
    heap = ObjectHeap{};
    heapExists = false;
}

bool resizeObjectHeap(int64_t bytes) {
    if (!heapExists) return false;
    const int64_t granularity = static_cast<int64_t>(heap.reservation.granularity);
    const int64_t reserved = static_cast<int64_t>(heap.reservation.reservedSize);
    const int64_t oldCommitted = static_cast<int64_t>(heap.reservation.committedSize);
    const size_t entryBytes = size_t{16} * heap.entryCount;
    const int64_t inUse = heap.heapUsed + static_cast<int64_t>(entryBytes);

    // Never beyond the maximum, unless what is in use is already past it (a
    // program lowered the maximum): then the heap keeps what it holds.
    const int64_t ceiling = std::min(std::max(heap.maximumSize, roundUp(inUse, granularity)), reserved);
    int64_t wanted = std::min(roundUp(std::max(bytes, inUse), granularity), ceiling);
    if (wanted < inUse) return false;   // cannot happen while the heap is consistent
    if (wanted == oldCommitted) return heap.heapSize >= bytes;

    uint8_t* oldEnd = heap.start + heap.heapSize;
    if (wanted > oldCommitted) {
        if (!platform::commitMemory(heap.start + oldCommitted, static_cast<size_t>(wanted - oldCommitted)))
            return false;
        setCommitted(static_cast<size_t>(wanted));
        moveEntries(oldEnd, heap.start + heap.heapSize, entryBytes);
        return heap.heapSize >= bytes;
    }

    // Shrinking: the entries must leave the part that is given back first.
    uint8_t* newEnd = heap.start + (wanted & ~int64_t{15});
    moveEntries(oldEnd, newEnd, entryBytes);
    if (!platform::decommitMemory(heap.start + wanted, static_cast<size_t>(oldCommitted - wanted))) {
        moveEntries(newEnd, oldEnd, entryBytes);   // refused: keep the memory and the old layout
        return false;
    }
    setCommitted(static_cast<size_t>(wanted));
    return heap.heapSize >= bytes;
}

int64_t setMaximumHeapSize(int64_t bytes) {
    if (!heapExists) return 0;
    const int64_t granularity = static_cast<int64_t>(heap.reservation.granularity);
    const int64_t reserved = static_cast<int64_t>(heap.reservation.reservedSize);
    heap.maximumSize = std::clamp(roundUp(std::max<int64_t>(bytes, 1), granularity), granularity, reserved);
    heap.minimumSize = std::min(heap.minimumSize, heap.maximumSize);
    if (heap.heapSize > heap.maximumSize) resizeObjectHeap(heap.maximumSize);
    return heap.maximumSize;
}

int64_t setMinimumHeapSize(int64_t bytes) {
    if (!heapExists) return 0;
    heap.minimumSize = std::clamp<int64_t>(bytes, 16, heap.maximumSize);
    if (heap.heapSize < heap.minimumSize) resizeObjectHeap(heap.minimumSize);
    return heap.minimumSize;
}

int64_t heapFreeBytes() {
    return heap.heapSize - heap.heapUsed - int64_t{16} * heap.entryCount;
}

HeapStatistics heapStatistics() {
    return {heap.heapSize, heap.heapUsed, heapFreeBytes(), heap.entryCount, heap.freeEntryCount,
            heap.reservation.reservedSize};
}

void freeEntriesForTesting(const ObjectHandle* handles, size_t count) {
    for (size_t k = 0; k < count; ++k) {
        ObjectHandle h = handles[k];
        if (h < FIRST_HANDLE || entryIndexOf(h) >= heap.entryCount) continue;
        handleEntry(heap, entryIndexOf(h))->storage = 0;
    }
    // Rebuild the address-order list: live entries by storage address, then
    // the free ones in ascending index order.
    std::vector<uint32_t> live, freeIndexes;
    for (uint32_t i = 0; i < heap.entryCount; ++i)
        (handleEntry(heap, i)->storage ? live : freeIndexes).push_back(i);
    std::sort(live.begin(), live.end(), [](uint32_t a, uint32_t b) {
        return handleEntry(heap, a)->storage < handleEntry(heap, b)->storage;
    });
    uint32_t position = 0;
    for (uint32_t i : live) handleEntry(heap, position++)->order = i;
    for (uint32_t i : freeIndexes) handleEntry(heap, position++)->order = i;
    heap.freeEntryCount = static_cast<uint32_t>(freeIndexes.size());
}

}  // namespace kiv
