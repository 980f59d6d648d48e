// Collection entry point. Until marking, sweeping and compaction exist a
// collection reclaims nothing: it only counts itself and ends the emergency
// state, so the allocator's growth and failure rules already run as they will
// with a real collector in place.
#include "memory/collector.h"

namespace kiv {

namespace {
uint32_t collections = 0;
bool emergency = false;
}  // namespace

uint32_t gcCount() { return collections; }
void setEmergencyCollection(bool on) { emergency = on; }
bool emergencyCollection() { return emergency; }

void collect() {
    ++collections;
    emergency = false;
}

}  // namespace kiv
