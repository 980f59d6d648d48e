// WakeTimer: the one-shot wake-up behind VmHost::wakeAfter. A single thread,
// made on first use, holds at most one pending deadline on the millisecond
// tick clock. A new request replaces the pending deadline only when it would
// fire sooner than the time the pending one has left; a pending deadline that
// is already due is kept. When the deadline passes, the thread clears it and
// calls the wake function.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace kiv {

class WakeTimer {
public:
    explicit WakeTimer(std::function<void()> wake) : wake_(std::move(wake)) {}
    ~WakeTimer();
    WakeTimer(const WakeTimer&) = delete;
    WakeTimer& operator=(const WakeTimer&) = delete;

    // Arms the wake-up `delayMs` milliseconds from now under the replacement
    // rule above. The caller handles zero and negative delays.
    void wakeAfter(int64_t delayMs);
    // Milliseconds until the pending deadline (0 when it is due), or nothing
    // when no deadline is pending.
    std::optional<int64_t> millisUntilDeadline() const;

private:
    void threadMain();

    std::function<void()> wake_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<int64_t> deadline_;   // on platform::monotonicMillis
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace kiv
