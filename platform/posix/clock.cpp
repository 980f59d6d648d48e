// Monotonic and wall clocks, and sleeping.
#include "platform/clock.h"

#include <time.h>

#include <cerrno>

namespace kiv::platform {

namespace {

int64_t readClock(clockid_t clock) {
    struct timespec now;
    clock_gettime(clock, &now);
    return static_cast<int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

}  // namespace

int64_t monotonicNanos() { return readClock(CLOCK_MONOTONIC); }

int64_t monotonicMillis() { return monotonicNanos() / 1000000; }

int64_t wallClockMillis() { return readClock(CLOCK_REALTIME) / 1000000; }

void sleepMillis(int64_t ms) {
    if (ms <= 0) return;
    struct timespec wait{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000};
    // Resume after signals until the whole time has passed.
    while (nanosleep(&wait, &wait) != 0 && errno == EINTR) {
    }
}

}  // namespace kiv::platform
