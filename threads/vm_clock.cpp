// The process's VM clock on the platform's monotonic tick and wall clock.
#include "threads/vm_clock.h"

#include <mutex>

#include "platform/clock.h"

namespace kiv {

int64_t vmClockMillis() {
    static std::mutex lock;
    static VmClock clock;
    std::lock_guard<std::mutex> guard(lock);
    return clock.read(platform::monotonicMillis(), [] { return platform::wallClockMillis(); });
}

}  // namespace kiv
