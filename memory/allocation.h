// Allocator settings that other subsystems provide at start-up.
#pragma once
#include <cstdint>

namespace kiv {

// The reserve that ordinary allocations leave free so that an
// OutOfMemoryError can always be made: the instance size of
// java/lang/OutOfMemoryError (4 + 4 * slots, measured by bootVm when it loads
// the class) plus one HandleEntry. 0 until set.
void setOutOfMemoryErrorSize(int64_t instanceBytes);
int64_t allocationReserve();

// Called when allocation reuses a HandleEntry that still carries a
// MonitorRecord index: the monitor subsystem clears every field of the record
// but the first. Registered by the monitor code; without it the index is kept
// untouched.
using MonitorReuseHook = void (*)(uint32_t monitorIndex);
void setMonitorReuseHook(MonitorReuseHook hook);

}  // namespace kiv
