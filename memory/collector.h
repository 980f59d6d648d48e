// The garbage collector's entry point and state. Marking, sweeping and
// compaction are not built yet; `collect` is the one place the allocator and
// System.gc call, so the collector slots in here without touching callers.
#pragma once
#include <cstdint>

namespace kiv {

// Number of collections run (incremented at the start of each).
uint32_t gcCount();

// While set, soft references and soft weak sets do not keep their referents
// alive. The allocator sets it before its last-chance collection; `collect`
// clears it when it has finished marking and sweeping.
void setEmergencyCollection(bool on);
bool emergencyCollection();

// One full collection, with the VM lock held.
void collect();

}  // namespace kiv
