// Sizing and allocating the VM's memory areas before the boot: the
// interpreter stacks, the NativeRootStack, the class memory and the object heap.
#pragma once
#include <cstdint>

namespace kiv {

// The size the object heap starts with for an initial object memory option
// of `bytes`: the next multiple of 16 strictly above it (32000 -> 32016).
int64_t objectHeapStartSize(int64_t bytes);

// Runs once (later calls do nothing): clears the VmErrorRecord, makes the
// interpreter stacks and a NativeRootStack of `nativeRootStackBytes`, the
// class memory with regions of `classMemoryBytes`, and an object heap that
// starts at objectHeapStartSize(initialObjectMemoryBytes) and may grow to the
// maximum object memory option (raised to the start size when below it).
// The VM is memory-ready only when all of these were made.
void prepareMemory(int64_t nativeRootStackBytes, int64_t classMemoryBytes, int64_t initialObjectMemoryBytes);

bool vmMemoryReady();

// Gives the memory areas back (shutdown).
void releaseVmMemory();

}  // namespace kiv
