// Address-space reservation and commitment. The heap, class memory and the
// appended resource blocks reserve address space once and commit it in whole
// allocation-granularity units.
#pragma once
#include <cstddef>

namespace kiv::platform {

// The unit in which address space is reserved and committed (65536 bytes on
// every platform we support, so sizes derived from it are the same everywhere).
size_t allocationGranularity();

// Reserves `size` bytes of address space without committing them; nullptr on failure.
void* reserveAddressSpace(size_t size);
// Commits [address, address + size) of a reservation as zeroed read-write memory.
bool commitMemory(void* address, size_t size);
// Returns committed pages to the system; the range stays reserved and reads as zero
// once committed again.
bool decommitMemory(void* address, size_t size);
// Releases a whole reservation made by reserveAddressSpace.
void releaseAddressSpace(void* address, size_t size);

}  // namespace kiv::platform
