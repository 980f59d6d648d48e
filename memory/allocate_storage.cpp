// allocateStorage: the single allocation primitive. A bump of heapUsed plus a
// HandleEntry; the free space is already zero, so nothing is cleared here.
#include <string>

#include "classload/runtime_class.h"
#include "engine/exceptions.h"
#include "memory/allocation.h"
#include "memory/collector.h"
#include "memory/object_heap.h"
#include "memory/objects.h"

namespace kiv {

namespace {

int64_t reserveBytes = 0;
MonitorReuseHook monitorReuseHook = nullptr;

constexpr std::string_view OUT_OF_MEMORY_ERROR = "java/lang/OutOfMemoryError";

// Set while the OutOfMemoryError and its message are being made. Those
// allocations may fail too; they must then fail quietly instead of raising
// another OutOfMemoryError, which would recurse without end.
bool raisingOutOfMemory = false;

void raiseOutOfMemory(int64_t used, int64_t needed) {
    if (raisingOutOfMemory) return;
    std::string message = "Used: " + std::to_string(used) + ", Need: " + std::to_string(needed);
    raisingOutOfMemory = true;
    ObjectHandle error = throwException(OUT_OF_MEMORY_ERROR, message);
    // When even the message did not fit, the error still goes out, without
    // one: its object comes from the reserve.
    if (error == NULL_HANDLE && PendingException == NULL_HANDLE)
        throwException(OUT_OF_MEMORY_ERROR, static_cast<const char*>(nullptr));
    raisingOutOfMemory = false;
}

// Bytes missing for `size` more bytes of storage (plus a new entry when none
// is free) and `reserve` left over; <= 0 when the request fits.
int64_t deficitFor(const ObjectHeap& heap, int64_t size, int64_t reserve) {
    int64_t need = size + (heap.freeEntryCount == 0 ? 16 : 0);
    return heap.heapUsed + int64_t{16} * heap.entryCount + need + reserve - heap.heapSize;
}

// The allocation request did not fit even after collecting and growing. An
// OutOfMemoryError being made from the reserve fails quietly, handing on the
// one already being handled if there is one.
void failAllocation(bool forOutOfMemoryError, int64_t heapSize, int64_t needed) {
    if (!forOutOfMemoryError && !raisingOutOfMemory) {
        raiseOutOfMemory(heapSize, needed);
        return;
    }
    if (LastThrown != NULL_HANDLE && isHandle(LastThrown)) {
        RuntimeClass* cls = classOf(LastThrown);
        if (cls && cls->name == OUT_OF_MEMORY_ERROR) PendingException = LastThrown;
    }
}

// Makes room for the request: a collection, growth (by a quarter when the
// deficit is small, else by the deficit), and a last-chance collection that
// may take soft referents. False after failAllocation.
bool makeRoom(ObjectHeap& heap, int64_t size, bool forOutOfMemoryError, int64_t reserve) {
    // Call point of the collector: every allocation that does not fit
    // collects once before the heap grows.
    collect();
    // A heap that live objects still fill to more than three quarters after
    // a collection would collect again after a few more allocations, each
    // time marking everything: it grows by a quarter (within the maximum).
    {
        const int64_t heapSize = heap.heapSize;
        if (deficitFor(heap, size, reserve + heapSize / 4) > 0)
            resizeObjectHeap((heapSize + heapSize / 4) / 16 * 16 + 16);
    }
    bool lastChanceRun = false;
    for (;;) {
        const int64_t deficit = deficitFor(heap, size, reserve);
        if (deficit <= 0) return true;
        const int64_t heapSize = heap.heapSize;
        if (deficit < heapSize / 4 && resizeObjectHeap((heapSize + heapSize / 4) / 16 * 16 + 16)) continue;
        if (resizeObjectHeap((heapSize + deficit) / 16 * 16 + 16)) continue;
        if (!lastChanceRun) {
            lastChanceRun = true;
            setEmergencyCollection(true);
            collect();
            continue;
        }
        // Growth may have committed the rest of the reservation without
        // reaching the size asked for: the message gives the heap as it is
        // now and the size the request needed (heap size + deficit of the
        // last fit test, which does not depend on the heap size).
        failAllocation(forOutOfMemoryError, heap.heapSize, heapSize + deficit);
        return false;
    }
}

// Takes the lowest free entry (named at position `live` of the address-order
// list), or creates entry `entryCount`. Either way the position that now ends
// the live part names the new entry, whose storage has the highest address.
uint32_t takeEntry(ObjectHeap& heap) {
    if (heap.freeEntryCount > 0) {
        uint32_t position = heap.entryCount - heap.freeEntryCount;
        --heap.freeEntryCount;
        return handleEntry(heap, position)->order & ORDER_INDEX_MASK;
    }
    uint32_t index = heap.entryCount++;
    handleEntry(heap, index)->order = index;
    return index;
}

}  // namespace

void setOutOfMemoryErrorSize(int64_t instanceBytes) { reserveBytes = instanceBytes > 0 ? instanceBytes + 16 : 0; }
int64_t allocationReserve() { return reserveBytes; }
void setMonitorReuseHook(MonitorReuseHook hook) { monitorReuseHook = hook; }

ObjectHandle allocateStorage(int64_t size, bool forOutOfMemoryError) {
    if (size < 1 || !objectHeapExists()) return NULL_HANDLE;
    // Storage stays 4-byte aligned; every size the VM computes already is.
    size = (size + 3) & ~int64_t{3};
    ObjectHeap& heap = objectHeap();
    if (heap.freeEntryCount == 0 && heap.entryCount >= MAXIMUM_ENTRY_COUNT && !forOutOfMemoryError) {
        raiseOutOfMemory(heap.heapSize, heap.heapSize);
        return NULL_HANDLE;
    }
    const int64_t reserve = forOutOfMemoryError ? 0 : reserveBytes;
    // GC stress: every allocation collects and so moves every object, which
    // shows at once any code that keeps a storage address across an
    // allocation or holds a handle where the collector cannot see it.
    if (gcStressEnabled()) collect();
    if (deficitFor(heap, size, reserve) > 0 && !makeRoom(heap, size, forOutOfMemoryError, reserve))
        return NULL_HANDLE;

    uint32_t index = takeEntry(heap);
    HandleEntry* entry = handleEntry(heap, index);
    if (entry->monitor != 0 && monitorReuseHook) monitorReuseHook(entry->monitor);
    entry->storage = encodeStorage(heap.heapUsed);
    entry->work = 0;
    heap.heapUsed += size;
    return handleOfEntry(index);
}

}  // namespace kiv
