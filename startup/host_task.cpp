// HostTask life cycle: reference counts, running, cancelling and waiting.
#include "startup/host_task.h"

#include <thread>

namespace kiv {

void HostTask::release() {
    // The thread that drops the last reference deletes; acquire makes every
    // write of the other holders visible to the destructor.
    if (refs_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
}

void HostTask::run() {
    {
        std::lock_guard<std::mutex> guard(monitor_);
        if (cancelled_ || started_) return;
        started_ = true;
    }
    work();
    done();
    {
        std::lock_guard<std::mutex> guard(monitor_);
        finished_ = true;
    }
    finishedChanged_.notify_all();
}

void HostTask::startOnOwnThread() {
    addRef();
    std::thread([this] {
        run();
        release();
    }).detach();
}

void HostTask::cancel() {
    {
        std::lock_guard<std::mutex> guard(monitor_);
        if (started_) return;
        cancelled_ = true;
        finished_ = true;
    }
    finishedChanged_.notify_all();
}

void HostTask::waitUntilFinished() {
    std::unique_lock<std::mutex> lock(monitor_);
    finishedChanged_.wait(lock, [this] { return finished_; });
}

bool HostTask::isStarted() const {
    std::lock_guard<std::mutex> guard(monitor_);
    return started_;
}

bool HostTask::isFinished() const {
    std::lock_guard<std::mutex> guard(monitor_);
    return finished_;
}

bool HostTask::isCancelled() const {
    std::lock_guard<std::mutex> guard(monitor_);
    return cancelled_;
}

}  // namespace kiv
