// ChildProcess: the watcher is a detached thread; the state it shares with
// the record is reference counted, so whichever of the two goes last frees it.
#include "io/child_process.h"

#include <chrono>
#include <thread>

#include "platform/process.h"

namespace kiv {

struct ChildProcess::Shared {
    std::mutex lock;
    std::condition_variable changed;
    bool ended = false;
    int code = 0;
    unsigned cancels = 0;
    // Starts at two because the watcher thread gets its own reference at construction; the watcher
    // and the destructor each call drop once.
    int users = 2;   // the record and the watcher

    void drop() {
        bool last;
        {
            std::lock_guard<std::mutex> guard(lock);
            last = --users == 0;
        }
        // The delete comes after the guard is released, so the mutex is never destroyed while it
        // is locked.
        if (last) delete this;
    }
};

ChildProcess::ChildProcess(int pid) : shared_(new Shared()), pid_(pid) {
    Shared* shared = shared_;
    // The watcher captures the Shared pointer, not `this`, so it can outlive the record.
    std::thread([shared, pid] {
        int code = platform::waitForProcess(pid);
        {
            std::lock_guard<std::mutex> guard(shared->lock);
            shared->ended = true;
            shared->code = code;
        }
        shared->changed.notify_all();
        shared->drop();
    }).detach();
}

ChildProcess::~ChildProcess() { shared_->drop(); }

bool ChildProcess::exitCode(int* code) const {
    std::lock_guard<std::mutex> guard(shared_->lock);
    if (shared_->ended) *code = shared_->code;
    return shared_->ended;
}

bool ChildProcess::waitFor(int64_t millis) {
    std::unique_lock<std::mutex> guard(shared_->lock);
    // Only cancels made after this wait began can end it, because the count is compared with this
    // snapshot.
    const unsigned cancels = shared_->cancels;
    auto done = [&] { return shared_->ended || shared_->cancels != cancels; };
    if (millis < 0) {
        shared_->changed.wait(guard, done);
    } else {
        shared_->changed.wait_for(guard, std::chrono::milliseconds(millis), done);
    }
    // A cancel or a timeout gives false unless the child ended in the meantime.
    return shared_->ended;
}

void ChildProcess::cancelWaits() {
    {
        std::lock_guard<std::mutex> guard(shared_->lock);
        ++shared_->cancels;
    }
    shared_->changed.notify_all();
}

bool ChildProcess::destroy(bool forcibly) {
    int code;
    // An ended child counts as destroyed, and its pid gets no signal.
    if (exitCode(&code)) return true;
    return platform::signalProcess(pid_, forcibly);
}

}  // namespace kiv
