// The wake-up timer thread of the VmHost.
#include "startup/wake_timer.h"

#include "platform/clock.h"

namespace kiv {

WakeTimer::~WakeTimer() {
    {
        std::lock_guard<std::mutex> guard(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void WakeTimer::wakeAfter(int64_t delayMs) {
    int64_t now = platform::monotonicMillis();
    {
        std::lock_guard<std::mutex> guard(mutex_);
        if (!thread_.joinable()) thread_ = std::thread([this] { threadMain(); });
        if (deadline_) {
            int64_t left = *deadline_ - now;
            // A due deadline is about to fire anyway; a later one would only
            // postpone a wake-up someone is counting on.
            if (left <= 0 || delayMs >= left) return;
        }
        deadline_ = now + delayMs;
    }
    changed_.notify_all();
}

std::optional<int64_t> WakeTimer::millisUntilDeadline() const {
    std::lock_guard<std::mutex> guard(mutex_);
    if (!deadline_) return std::nullopt;
    int64_t left = *deadline_ - platform::monotonicMillis();
    return left > 0 ? left : 0;
}

void WakeTimer::threadMain() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stopping_) {
        if (!deadline_) {
            changed_.wait(lock);
            continue;
        }
        int64_t left = *deadline_ - platform::monotonicMillis();
        if (left > 0) {
            changed_.wait_for(lock, std::chrono::milliseconds(left));
            continue;
        }
        deadline_.reset();
        // Wake outside the lock: the wake function takes the host's locks and
        // may itself arm the timer again.
        lock.unlock();
        wake_();
        lock.lock();
    }
}

}  // namespace kiv
