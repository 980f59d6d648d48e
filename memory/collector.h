// The garbage collector: a stop-the-world mark from a fixed list of roots,
// finalization and reference decisions for the unmarked objects, and a
// sliding compaction in address order. Handles never change, so nothing but
// the storage words of the HandleEntries is updated when objects move.
#pragma once
#include <cstdint>

#include "memory/object_handle.h"

namespace kiv {

// Number of collections run (incremented at the start of each).
uint32_t gcCount();

// While set, soft references and soft weak sets do not keep their referents
// alive. The allocator sets it before its last-chance collection; `collect`
// clears it when it has finished marking and sweeping.
void setEmergencyCollection(bool on);
bool emergencyCollection();

// One full collection, with the VM lock held. Called by the allocator,
// System.gc and trackObject.
void collect();

// Marks h and everything it reaches, iteratively, with the HandleTable's
// work words as the mark stack. Only meaningful inside a collection.
void markObject(ObjectHandle h);

// With verbose collections on, each collection writes one line to standard
// output: its number and kind, the bytes of object storage before and after,
// the heap size and the pause, e.g.
//   [gc #3 full 1520K->212K heap 4096K, 812 us]
void setVerboseCollections(bool on);

// GC stress: collect (and so move every object) on each allocation. Read from
// the environment variable KIV_GC_STRESS ("1" turns it on) at first use;
// tests may switch it directly.
bool gcStressEnabled();
void setGcStress(bool on);

// Drops everything the collector keeps beside the heap (the FinalizeQueue,
// the notification queue, ReferenceQueues' contents are left to their peers):
// used when the heap is released, since the handles name nothing afterwards.
void resetCollectorState();

}  // namespace kiv
