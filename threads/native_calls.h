// Native call threads: a native whose work may block (reading the console or
// a pipe, waiting for a process, a long computation in a library) describes
// that work as a NativeCallHandler and hands it to startNativeCall. When the
// caller is a green thread, the thread is suspended in the native-call state,
// the work runs on a pooled worker OS thread without the VM lock, and the
// thread resumes with the result once the worker is done; the other Java
// threads run meanwhile. When the caller cannot be suspended (the system
// thread, a class initialiser, a call-in) the work runs at once on the
// calling thread.
#pragma once
#include <memory>
#include <string>

#include "engine/slot.h"

namespace kiv {

class NativeCallHandler {
public:
    virtual ~NativeCallHandler() = default;

    // The blocking work. Runs on a worker OS thread without the VM lock, so
    // it must not touch Java objects or interpreter state: everything it
    // needs is copied into the handler before, and its results stay in the
    // handler until deliver.
    virtual void execute() = 0;
    // With the VM lock held, after execute: the native's result (the low word
    // returned, the high word of a long in *high). It may raise an exception
    // instead (throwException); it is not called when execute failed.
    virtual Slot deliver(Slot* high) {
        *high = 0;
        return 0;
    }
    // True when an interrupt of the waiting thread ends the work early with
    // InterruptedException (waiting for a process). Other work (reading a
    // stream) goes on; the interrupt then only sets the thread's status, as
    // for any running thread.
    virtual bool interruptible() const { return false; }
    // Asks running work to stop; called from the scheduler thread while
    // execute may be running, so it must be safe against it.
    virtual void interrupt() {}

    // Records a failure of execute, raised as `exceptionClass` (internal
    // form) with `message` when the result is delivered.
    void fail(std::string exceptionClass, std::string message) {
        errorClass_ = std::move(exceptionClass);
        errorMessage_ = std::move(message);
    }
    bool failed() const { return !errorClass_.empty(); }
    const std::string& errorClass() const { return errorClass_; }
    const std::string& errorMessage() const { return errorMessage_; }

private:
    std::string errorClass_;
    std::string errorMessage_;
};

// Called by a native with the VM lock held. With a green thread that may
// block, the thread is put in the native-call state and 0 is returned: the
// interpreter suspends the thread when the native returns and completes the
// native's return with the delivered result later. Otherwise the handler runs
// synchronously and its result is returned (high word in the ReturnCell).
Slot startNativeCall(std::unique_ptr<NativeCallHandler> handler);

// True when startNativeCall would suspend the calling thread.
bool nativeCallCanSuspend();

// Worker threads in the pool right now (busy and idle); for tests.
int nativeCallWorkerCount();

}  // namespace kiv
