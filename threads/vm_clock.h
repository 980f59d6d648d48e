// The VM clock: a 64-bit millisecond counter behind System.currentTimeMillis
// and every wake time. At first use it reads the wall clock (milliseconds
// since 1970-01-01 00:00 UTC); afterwards it advances by the platform's
// millisecond tick, so it never goes back while the tick runs forward. When
// the tick does go back, the wall clock anchors it again.
#pragma once
#include <cstdint>

namespace kiv {

// The counter itself, fed with readings; kept apart from the platform so that
// its rules can be checked with chosen tick and wall-clock values.
class VmClock {
public:
    // `wallClock` is called only when the counter needs an anchor.
    template <typename WallClock>
    int64_t read(int64_t tick, WallClock&& wallClock) {
        if (!anchored_ || tick < lastTick_) {
            anchored_ = true;
            value_ = wallClock();
        } else {
            value_ += tick - lastTick_;
        }
        lastTick_ = tick;
        return value_;
    }

private:
    bool anchored_ = false;
    int64_t lastTick_ = 0;
    int64_t value_ = 0;
};

// The VM's clock, readable from any thread.
int64_t vmClockMillis();

}  // namespace kiv
