// The process record of a started child: its id, and a watcher thread that
// waits for its end and records the exit code, so that asking whether the
// child has ended never blocks and waiting for it can be cut short.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <mutex>

#include "memory/peer_table.h"

namespace kiv {

class ChildProcess : public PlatformObject {
public:
    // Starts watching the child `pid`.
    explicit ChildProcess(int pid);

    int pid() const { return pid_; }
    // True with *code set once the child has ended.
    bool exitCode(int* code) const;
    // Waits at most `millis` (-1: without limit) or until cancelWaits; true
    // once the child has ended.
    bool waitFor(int64_t millis);
    // Wakes every waitFor (an interrupt of the waiting Java thread).
    void cancelWaits();
    bool destroy(bool forcibly);

private:
    ~ChildProcess() override;
    struct Shared;
    Shared* shared_;   // shared with the watcher thread, which frees it last
    int pid_;
};

}  // namespace kiv
