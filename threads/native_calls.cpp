// The native call protocol between a native, the scheduler and the workers.
//
// A call moves through these steps:
//  1. startNativeCall (scheduler thread, VM lock): the calling green thread
//     gets state 6 and the call record; the native returns and the
//     interpreter suspends the thread (its native frame stays on the stack).
//  2. The start hook, at the end of that slice: state 7, the handler goes to
//     a worker.
//  3. The worker runs execute without the VM lock, then, under the
//     thread-list lock, marks the call done, asks for the thread's wake-up
//     and wakes the scheduler. The worker never writes the VmThread's state
//     and never takes the VM lock, so it cannot contend with time slices.
//  4. The step hook, at the thread's next slice (VM lock): deliver turns the
//     handler's outcome into the native's result or a pending exception in
//     the thread's context, the thread becomes runnable and resumes with
//     the native's return in its following slice.
#include "threads/native_calls.h"

#include <atomic>
#include <mutex>

#include "classload/runtime_class.h"
#include "engine/exceptions.h"
#include "engine/interpreter.h"
#include "engine/interpreter_state.h"
#include "engine/vm_thread.h"
#include "threads/native_call_hooks.h"
#include "threads/native_call_workers.h"
#include "threads/thread_list_lock.h"

namespace kiv {

namespace {

struct NativeCall {
    std::unique_ptr<NativeCallHandler> handler;
    VmThread* thread = nullptr;
    std::atomic<bool> done{false};
    // Set under `lock` by an interrupt of an interruptible handler.
    std::mutex lock;
    bool interrupted = false;
};

NativeCall* callOf(VmThread* t) { return static_cast<NativeCall*>(t->nativeCallHandler); }

void requestWake(VmThread* t) {
    ThreadListGuard guard(threadListLock());
    t->wakeRequested = 1;
    wakeSchedulerLocked();
}

// The outcome of the work as the native's result: interrupted, failed or
// delivered. Exceptions are raised on the waiting thread's stack, so their
// traces show where it called the native.
Slot deliverOutcome(NativeCall* call, Slot* high) {
    *high = 0;
    bool interrupted;
    {
        std::lock_guard<std::mutex> guard(call->lock);
        interrupted = call->interrupted;
    }
    NativeCallHandler& h = *call->handler;
    if (interrupted) {
        throwException("java/lang/InterruptedException");
        return 0;
    }
    if (h.failed()) {
        if (h.errorMessage().empty()) {
            throwException(h.errorClass());
        } else {
            throwException(h.errorClass(), std::string_view(h.errorMessage()));
        }
        return 0;
    }
    return h.deliver(high);
}

void finishOnThread(VmThread* t, NativeCall* call) {
    ThreadStack* const savedStack = CurrentStack;
    const uint32_t savedInstruction = CurrentInstruction;
    const ObjectHandle savedPending = PendingException;
    CurrentStack = &t->stack;
    CurrentInstruction = t->context.currentInstruction;
    PendingException = 0;

    Slot high = 0;
    Slot low = deliverOutcome(call, &high);
    t->context.resultLow = low;
    t->context.resultHigh = high;
    if (PendingException) t->context.pendingException = PendingException;

    PendingException = savedPending;
    CurrentStack = savedStack;
    CurrentInstruction = savedInstruction;
    t->nativeCallHandler = nullptr;
    delete call;
    t->state = THREAD_RUNNABLE;
    requestWake(t);
}

// Start hook: the thread has suspended in its native; its work goes to a worker.
void startCall(VmThread* t) {
    NativeCall* call = callOf(t);
    if (!call) {
        t->state = THREAD_RUNNABLE;
        requestWake(t);
        return;
    }
    t->state = THREAD_NATIVE_CALL_QUEUED;
    runOnWorker([call] {
        bool skip;
        {
            std::lock_guard<std::mutex> guard(call->lock);
            skip = call->interrupted;
        }
        if (!skip) call->handler->execute();
        ThreadListGuard guard(threadListLock());
        call->done.store(true, std::memory_order_release);
        call->thread->wakeRequested = 1;
        wakeSchedulerLocked();
    });
}

// Step hook: a slice of a thread in state 6 or 7; delivers once the work is done.
void stepCall(VmThread* t) {
    NativeCall* call = callOf(t);
    if (!call) {
        t->state = THREAD_RUNNABLE;
        requestWake(t);
        return;
    }
    if (t->state == THREAD_IN_NATIVE_CALL) {
        startCall(t);
        return;
    }
    if (!call->done.load(std::memory_order_acquire)) return;
    finishOnThread(t, call);
}

bool callActive(VmThread* t) { return callOf(t) != nullptr; }

bool interruptCall(VmThread* t) {
    NativeCall* call = callOf(t);
    if (call && call->handler->interruptible()) {
        std::lock_guard<std::mutex> guard(call->lock);
        call->interrupted = true;
        call->handler->interrupt();
        return true;
    }
    // Work that an interrupt does not stop: only the status is set.
    ThreadListGuard guard(threadListLock());
    t->interruptPending = 1;
    return true;
}

void installHooks() {
    static std::once_flag once;
    std::call_once(once, [] {
        NativeCallHooks hooks;
        hooks.step = stepCall;
        hooks.start = startCall;
        hooks.active = callActive;
        hooks.interrupt = interruptCall;
        setNativeCallHooks(hooks);
    });
}

// The synchronous run: the work on the calling thread, the outcome at once.
Slot runHere(std::unique_ptr<NativeCallHandler> handler) {
    NativeCall call;
    call.handler = std::move(handler);
    call.handler->execute();
    Slot high = 0;
    Slot low = deliverOutcome(&call, &high);
    ReturnCell = high;
    return low;
}

}  // namespace

bool nativeCallCanSuspend() {
    VmThread* t = CurrentThread;
    if (!t || !t->mayBlock || CurrentContext != &t->context || t->nativeCallHandler) return false;
    // Only a native entered by an invoke instruction can be suspended: its
    // frame (arguments, count, method id, class id) is the top of the stack.
    // A native reached another way (reflection, a call-in) runs here.
    const ThreadStack& stack = t->stack;
    if (!CurrentNativeMethod || stack.top < 3 || stack.base != CurrentStack->base) return false;
    return stack.base[stack.top - 2] == CurrentNativeMethod->id;
}

Slot startNativeCall(std::unique_ptr<NativeCallHandler> handler) {
    if (!nativeCallCanSuspend()) return runHere(std::move(handler));
    installHooks();
    VmThread* t = CurrentThread;
    auto* call = new NativeCall();
    call->handler = std::move(handler);
    call->thread = t;
    t->nativeCallHandler = call;
    t->state = THREAD_IN_NATIVE_CALL;
    return 0;
}

int nativeCallWorkerCount() { return workerThreadCount(); }

}  // namespace kiv
