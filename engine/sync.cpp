// Monitors taken by synchronized methods and monitorenter/monitorexit: the
// thread is the VmThread of the time slice or, on the SystemStack, the system
// thread, which may never wait. A green thread that finds the monitor owned
// is queued on it and suspended; the interpreter retries the entering
// instruction when the thread resumes, by which time the monitor was handed
// to it (see VmThread::monitorGranted).
#include "engine/exceptions.h"
#include "engine/interpreter_internal.h"
#include "engine/interpreter_state.h"
#include "engine/vm_thread.h"
#include "natives/reflect/class_objects.h"
#include "threads/monitors.h"
#include "threads/vm_threads.h"

namespace kiv {

namespace {

// Enters for the running code; `canSuspend` when the caller suspends the
// time slice on MONITOR_MUST_BLOCK.
MonitorEntry enterFor(ObjectHandle object, bool canSuspend) {
    VmThread* thread = monitorThread();
    if (!thread) {
        throwException("java/lang/VirtualMachineError", "No System Thread");
        return MONITOR_FAILED;
    }
    MonitorRecord* monitor = object ? monitorOf(object) : nullptr;
    if (!monitor) {
        if (!PendingException) throwException("java/lang/VirtualMachineError", "No monitor found for synchronized method");
        return MONITOR_FAILED;
    }
    bool mayBlock = canSuspend && CurrentThread == thread && thread->mayBlock && CurrentContext;
    switch (monitorEnter(monitor, thread, mayBlock)) {
    case EnterResult::ACQUIRED: return MONITOR_ENTERED;
    case EnterResult::QUEUED: return MONITOR_MUST_BLOCK;
    case EnterResult::REFUSED: break;
    }
    // The system thread (and a bottom frame that cannot suspend) may not wait.
    throwException("kiv/sys/InvalidThreadException");
    return MONITOR_FAILED;
}

}  // namespace

VmThread* monitorThread() { return CurrentThread ? CurrentThread : systemVmThread(); }

ObjectHandle syncObjectOf(RuntimeClass* cls, RuntimeMethod* method, const Slot* args) {
    if (method->isStatic()) return classObjectOf(cls);
    return args[0];
}

MonitorEntry enterMonitor(ObjectHandle object) { return enterFor(object, true); }

bool enterMonitorOrRaise(ObjectHandle object) { return enterFor(object, false) == MONITOR_ENTERED; }

bool exitMonitorOrRaise(ObjectHandle object, const char* faultMessage) {
    VmThread* thread = monitorThread();
    MonitorRecord* monitor = object && thread ? monitorOf(object) : nullptr;
    if (monitor && monitorExit(monitor, thread)) return true;
    throwException("java/lang/VirtualMachineError", faultMessage);
    return false;
}

}  // namespace kiv
