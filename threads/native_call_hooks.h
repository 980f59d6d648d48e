// Where the native call layer plugs into the scheduler. A native that runs
// its work on a native call thread puts the calling green thread in state 6
// (or 7 while queued for a worker); the scheduler then asks that layer to
// start, step and interrupt the thread's handler through these hooks. Until
// the layer installs them a thread never enters those states.
#pragma once

namespace kiv {

struct VmThread;

struct NativeCallHooks {
    // The slice of a thread in state 6: the handler takes its next step.
    void (*step)(VmThread* thread) = nullptr;
    // A slice ended with the thread in state 6: its handler starts now.
    void (*start)(VmThread* thread) = nullptr;
    // True while the thread's handler is active.
    bool (*active)(VmThread* thread) = nullptr;
    // Marks the handler interrupted and asks it to stop its operation; the
    // result is the result of Thread.interrupt.
    bool (*interrupt)(VmThread* thread) = nullptr;
};

void setNativeCallHooks(const NativeCallHooks& hooks);
const NativeCallHooks& nativeCallHooks();

}  // namespace kiv
