// The worker pool. Its state is made once and never destroyed: workers may
// still be blocked in a read when the process exits, and must never find
// their queue gone.
#include "threads/native_call_workers.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

namespace kiv {

namespace {

constexpr int MAX_IDLE_WORKERS = 5;

struct WorkerPool {
    std::mutex lock;
    std::condition_variable jobPosted;
    std::deque<std::function<void()>> jobs;
    int idle = 0;
    int alive = 0;
};

WorkerPool& pool() {
    static WorkerPool* instance = new WorkerPool();
    return *instance;
}

void workerLoop() {
    WorkerPool& p = pool();
    std::unique_lock<std::mutex> guard(p.lock);
    while (true) {
        while (p.jobs.empty()) {
            // Too many idle workers already: this one ends.
            if (p.idle >= MAX_IDLE_WORKERS) {
                --p.alive;
                return;
            }
            ++p.idle;
            p.jobPosted.wait(guard);
            --p.idle;
        }
        std::function<void()> job = std::move(p.jobs.front());
        p.jobs.pop_front();
        guard.unlock();
        job();
        guard.lock();
    }
}

}  // namespace

void runOnWorker(std::function<void()> job) {
    WorkerPool& p = pool();
    std::lock_guard<std::mutex> guard(p.lock);
    p.jobs.push_back(std::move(job));
    // Every queued job needs a worker of its own: busy workers may stay
    // blocked for a long time (a console read).
    if (p.idle >= static_cast<int>(p.jobs.size())) {
        p.jobPosted.notify_one();
        return;
    }
    try {
        std::thread(workerLoop).detach();
        ++p.alive;
    } catch (const std::system_error&) {
        // No thread now: the job waits for the next worker that is free.
        p.jobPosted.notify_one();
    }
}

int workerThreadCount() {
    WorkerPool& p = pool();
    std::lock_guard<std::mutex> guard(p.lock);
    return p.alive;
}

}  // namespace kiv
