// Clocks: a monotonic millisecond tick and the wall clock.
#pragma once
#include <cstdint>

namespace kiv::platform {

int64_t monotonicMillis();     // milliseconds since an arbitrary start, never goes back
int64_t monotonicNanos();
int64_t wallClockMillis();     // milliseconds since 1970-01-01 UTC
void sleepMillis(int64_t ms);

}  // namespace kiv::platform
