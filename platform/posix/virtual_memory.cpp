// Address-space reservation on POSIX: a reservation is an inaccessible
// anonymous mapping; committing makes pages readable and writable, and
// decommitting maps fresh inaccessible pages over the range, which returns the
// memory to the system and makes it read as zero when committed again.
#include "platform/virtual_memory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace kiv::platform {

namespace {

constexpr size_t kGranularity = 65536;

size_t pageSize() {
    static const size_t size = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    return size;
}

uintptr_t roundDown(uintptr_t value, size_t unit) { return value / unit * unit; }
uintptr_t roundUp(uintptr_t value, size_t unit) { return (value + unit - 1) / unit * unit; }

// Page-aligned bounds covering [address, address + size).
void pageRange(void* address, size_t size, uintptr_t* begin, uintptr_t* end) {
    uintptr_t start = reinterpret_cast<uintptr_t>(address);
    *begin = roundDown(start, pageSize());
    *end = roundUp(start + size, pageSize());
}

}  // namespace

size_t allocationGranularity() { return kGranularity; }

void* reserveAddressSpace(size_t size) {
    if (size == 0) return nullptr;
    size_t rounded = roundUp(size, pageSize());
    // Reservations start on a granularity boundary, as they do on systems whose
    // allocator works in 64 KiB units: over-reserve, then trim both ends.
    size_t padded = rounded + kGranularity;
    if (padded < rounded) return nullptr;
    void* raw = mmap(nullptr, padded, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    uintptr_t start = reinterpret_cast<uintptr_t>(raw);
    uintptr_t aligned = roundUp(start, kGranularity);
    if (aligned > start) munmap(raw, aligned - start);
    uintptr_t tail = aligned + rounded;
    uintptr_t rawEnd = start + padded;
    if (rawEnd > tail) munmap(reinterpret_cast<void*>(tail), rawEnd - tail);
    return reinterpret_cast<void*>(aligned);
}

bool commitMemory(void* address, size_t size) {
    if (size == 0) return true;
    uintptr_t begin, end;
    pageRange(address, size, &begin, &end);
    return mprotect(reinterpret_cast<void*>(begin), end - begin, PROT_READ | PROT_WRITE) == 0;
}

bool decommitMemory(void* address, size_t size) {
    if (size == 0) return true;
    uintptr_t begin, end;
    pageRange(address, size, &begin, &end);
    void* fresh = mmap(reinterpret_cast<void*>(begin), end - begin, PROT_NONE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_FIXED, -1, 0);
    return fresh != MAP_FAILED;
}

void releaseAddressSpace(void* address, size_t size) {
    if (!address || size == 0) return;
    munmap(address, roundUp(size, pageSize()));
}

}  // namespace kiv::platform
