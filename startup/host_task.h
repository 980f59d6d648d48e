// HostTask: a unit of work handed to the VmHost task queue (or run on a
// thread of its own). Tasks are reference counted: whoever keeps a task holds
// a reference, and the last release deletes it. A thread that handed a task
// to another thread can wait on the task's monitor until it has finished.
#pragma once
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace kiv {

class HostTask {
public:
    HostTask() = default;
    HostTask(const HostTask&) = delete;
    HostTask& operator=(const HostTask&) = delete;

    // A new task holds one reference, its creator's.
    void addRef() { refs_.fetch_add(1, std::memory_order_relaxed); }
    void release();

    // Marks the task started, runs `work` and the `done` hook, then marks it
    // finished and wakes every waiting thread. A cancelled task skips the work.
    void run();
    // Runs the task on a new thread of its own (holding a reference meanwhile).
    virtual void startOnOwnThread();
    // Marks a task that has not started as cancelled and finished, so that a
    // queue that reaches it later skips it and its waiters return at once.
    virtual void cancel();
    // Blocks the calling thread until the task has finished (or was cancelled).
    void waitUntilFinished();

    bool isStarted() const;
    bool isFinished() const;
    bool isCancelled() const;

protected:
    virtual ~HostTask() = default;
    virtual void work() = 0;
    virtual void done() {}

private:
    std::atomic<int> refs_{1};
    mutable std::mutex monitor_;
    std::condition_variable finishedChanged_;
    bool started_ = false;
    bool finished_ = false;
    bool cancelled_ = false;
};

// A task that runs a function; for callers that need no task class of their own.
class FunctionTask final : public HostTask {
public:
    explicit FunctionTask(std::function<void()> fn) : fn_(std::move(fn)) {}

protected:
    void work() override { if (fn_) fn_(); }

private:
    std::function<void()> fn_;
};

// Holds one reference to a task for the life of a scope.
class TaskRef {
public:
    TaskRef() = default;
    // Takes over a reference the caller already owns (a freshly made task).
    static TaskRef adopt(HostTask* task) { TaskRef r; r.task_ = task; return r; }
    TaskRef(const TaskRef& other) : task_(other.task_) { if (task_) task_->addRef(); }
    TaskRef(TaskRef&& other) noexcept : task_(other.task_) { other.task_ = nullptr; }
    TaskRef& operator=(TaskRef other) noexcept { std::swap(task_, other.task_); return *this; }
    ~TaskRef() { if (task_) task_->release(); }

    HostTask* get() const { return task_; }
    HostTask* operator->() const { return task_; }
    explicit operator bool() const { return task_ != nullptr; }

private:
    HostTask* task_ = nullptr;
};

}  // namespace kiv
