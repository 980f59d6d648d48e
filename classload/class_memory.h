// ClassMemory: the bump allocator behind the records, tables and static
// storage of the classes the VM loads itself. It hands out zeroed blocks from
// reserved address space, commits on demand and never gives anything back, so
// a class record stays where it is for the whole run.
#pragma once
#include <cstddef>
#include <cstdint>

namespace kiv {

// Sets up the process-wide ClassMemory with regions of `bytes` (rounded up to
// 4) and reserves the first region. Called once by prepareMemory; false when
// no address space could be reserved at all.
bool createClassMemory(int64_t bytes);

// A zeroed block of n bytes (n rounded up to a multiple of 4, at least 4), or
// nullptr when no region can be reserved or committed. Blocks are 4-aligned.
void* allocateClassMemory(size_t n);

// As allocateClassMemory, but the block is 8-aligned (records that hold
// pointers). Sizes are rounded up to 8.
void* allocateClassRecord(size_t n);

// Bytes handed out so far, including the committed tails of abandoned regions
// (the statistic the debug native reports).
uint64_t classMemoryHandedOut();

// Releases every region (shutdown only: classes must no longer be used).
void releaseClassMemory();

// A point in the allocation sequence. Rewinding to it takes back every block
// handed out since (regions started after it are released), for a harness
// that parses classes and forgets them again in a loop: nothing may still use
// those blocks.
struct ClassMemoryMark {
    size_t abandonedRegions = 0;
    const void* regionBase = nullptr;
    size_t used = 0;
    uint64_t handedOut = 0;
};
ClassMemoryMark markClassMemory();
void rewindClassMemory(const ClassMemoryMark& mark);

}  // namespace kiv
