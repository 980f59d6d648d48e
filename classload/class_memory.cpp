// ClassMemory: regions of reserved address space committed on demand.
#include "classload/class_memory.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/virtual_memory.h"

namespace kiv {
namespace {

constexpr size_t MiB = 1024 * 1024;

struct Region {
    uint8_t* base = nullptr;
    size_t reserved = 0;    // reservation size, a multiple of the granularity
    size_t committed = 0;   // committed prefix, a multiple of the granularity
    size_t used = 0;        // bytes handed out from the start
};

struct ClassMemory {
    size_t regionSize = 0;            // R: the option rounded up to 4
    Region current;
    std::vector<Region> abandoned;    // kept only so shutdown can release them
    uint64_t handedOut = 0;
    bool created = false;
};

ClassMemory memory;

size_t roundUp(size_t n, size_t unit) { return (n + unit - 1) / unit * unit; }

// Reserves a region of at least `wanted` bytes (rounded up to the
// granularity). When the system refuses, retries with 1 MiB less while at
// least 2 MiB remain, then one granule less each time, down to one granule.
// `minimum` is the least the caller can use; smaller reservations are useless.
bool reserveRegion(size_t wanted, size_t minimum, Region& out) {
    const size_t granule = platform::allocationGranularity();
    size_t size = roundUp(std::max<size_t>(wanted, 1), granule);
    minimum = roundUp(std::max<size_t>(minimum, 1), granule);
    while (size >= minimum) {
        if (void* base = platform::reserveAddressSpace(size)) {
            out = Region{static_cast<uint8_t*>(base), size, 0, 0};
            return true;
        }
        size_t next = size >= 2 * MiB ? size - MiB : size - granule;
        next = roundUp(next, granule);
        if (next >= size || next < granule) break;
        size = next;
    }
    return false;
}

// Commits the current region up to `end` bytes (rounded up to the granularity).
bool commitUpTo(Region& r, size_t end) {
    if (end <= r.committed) return true;
    size_t target = std::min(roundUp(end, platform::allocationGranularity()), r.reserved);
    if (!platform::commitMemory(r.base + r.committed, target - r.committed)) return false;
    r.committed = target;
    return true;
}

}  // namespace

bool createClassMemory(int64_t bytes) {
    if (memory.created) return true;
    if (bytes < 4) bytes = 4;
    memory.regionSize = roundUp(static_cast<size_t>(bytes), 4);
    if (!reserveRegion(memory.regionSize, 1, memory.current)) return false;
    memory.created = true;
    return true;
}

void* allocateClassMemory(size_t n) {
    if (!memory.created && !createClassMemory(500000)) return nullptr;
    n = roundUp(std::max<size_t>(n, 4), 4);
    Region& r = memory.current;
    if (r.reserved - r.used < n) {
        // The current region cannot hold the block: leave it (its committed but
        // unused tail counts as handed out) and start a region of max(R, n).
        Region fresh;
        if (!reserveRegion(std::max(memory.regionSize, n), n, fresh)) return nullptr;
        memory.handedOut += r.committed - r.used;
        if (r.base) memory.abandoned.push_back(r);
        r = fresh;
    }
    if (!commitUpTo(r, r.used + n)) return nullptr;
    uint8_t* block = r.base + r.used;
    std::memset(block, 0, n);   // committed memory is zero, but be explicit about the contract
    r.used += n;
    memory.handedOut += n;
    return block;
}

void* allocateClassRecord(size_t n) {
    n = roundUp(std::max<size_t>(n, 8), 8);
    // Region bases are granule-aligned and records are multiples of 8, so
    // only a 4-byte block handed out before can misalign the bump pointer;
    // one padding word then restores the alignment.
    Region& r = memory.current;
    if (r.base && r.used % 8 != 0 && r.reserved - r.used >= 4 + n) {
        if (!allocateClassMemory(4)) return nullptr;
    }
    void* block = allocateClassMemory(n);
    if (block && reinterpret_cast<uintptr_t>(block) % 8 != 0) {
        // The region could not take the padding word and the block: spend one
        // more word in the fresh region rather than hand out a misaligned record.
        block = allocateClassMemory(n + 8);
        if (block && reinterpret_cast<uintptr_t>(block) % 8 != 0) block = static_cast<uint8_t*>(block) + 4;
    }
    return block;
}

uint64_t classMemoryHandedOut() { return memory.handedOut; }

void releaseClassMemory() {
    for (Region& r : memory.abandoned) platform::releaseAddressSpace(r.base, r.reserved);
    memory.abandoned.clear();
    if (memory.current.base) platform::releaseAddressSpace(memory.current.base, memory.current.reserved);
    memory = ClassMemory{};
}

ClassMemoryMark markClassMemory() {
    return ClassMemoryMark{memory.abandoned.size(), memory.current.base, memory.current.used, memory.handedOut};
}

void rewindClassMemory(const ClassMemoryMark& mark) {
    if (memory.current.base != mark.regionBase) {
        // Regions were started after the mark: release them and make the
        // marked one (abandoned since) current again.
        if (mark.abandonedRegions >= memory.abandoned.size() ||
            memory.abandoned[mark.abandonedRegions].base != mark.regionBase)
            return;   // not a mark of this allocation sequence
        if (memory.current.base) platform::releaseAddressSpace(memory.current.base, memory.current.reserved);
        for (size_t i = mark.abandonedRegions + 1; i < memory.abandoned.size(); ++i)
            platform::releaseAddressSpace(memory.abandoned[i].base, memory.abandoned[i].reserved);
        memory.current = memory.abandoned[mark.abandonedRegions];
        memory.abandoned.resize(mark.abandonedRegions);
    }
    // Blocks are zeroed when handed out, so the taken-back tail needs no clearing.
    if (mark.used <= memory.current.used) memory.current.used = mark.used;
    memory.handedOut = mark.handedOut;
}

}  // namespace kiv
