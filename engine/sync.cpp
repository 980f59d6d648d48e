// Monitors taken by synchronized methods and monitorenter/monitorexit: the
// thread is the VmThread of the time slice or, on the SystemStack, the system
// thread, which may never wait.
#include "classload/class_lookup.h"
#include "engine/exceptions.h"
#include "engine/interpreter_internal.h"
#include "engine/interpreter_state.h"
#include "engine/monitors.h"
#include "engine/vm_thread.h"
#include "engine/vm_threads.h"
#include <cstdint>
#include "natives/reflect/class_objects.h"

namespace kiv {

VmThread* monitorThread() { return CurrentThread ? CurrentThread : systemVmThread(); }

ObjectHandle syncObjectOf(RuntimeClass* cls, RuntimeMethod* method, const Slot* args) {
    if (method->isStatic()) return classObjectOf(cls);
    return args[0];
}

MonitorEntry enterMonitor(ObjectHandle object) {
    VmThread* thread = monitorThread();
    if (!thread) {
        throwException("java/lang/VirtualMachineError", "No System Thread");
        return MONITOR_FAILED;
    }
    if (!object) {
        if (!PendingException) throwException("java/lang/VirtualMachineError", "No monitor found for synchronized method");
        return MONITOR_FAILED;
    }
    if (monitorEnter(object, thread) == MonitorEnter::ACQUIRED) return MONITOR_ENTERED;
    if (CurrentThread == thread && thread->mayBlock && CurrentContext) {
        thread->state = THREAD_BLOCKED_ON_ENTRY;
        thread->monitor = reinterpret_cast<void*>(static_cast<uintptr_t>(object));
        return MONITOR_MUST_BLOCK;
    }
    // The system thread (and a call-in) may not wait.
    throwException("kiv/sys/InvalidThreadException");
    return MONITOR_FAILED;
}

bool enterMonitorOrRaise(ObjectHandle object) {
    MonitorEntry entry = enterMonitor(object);
    if (entry == MONITOR_MUST_BLOCK) {
        CurrentThread->state = THREAD_RUNNABLE;
        throwException("kiv/sys/InvalidThreadException");
    }
    return entry == MONITOR_ENTERED;
}

bool exitMonitorOrRaise(ObjectHandle object, const char* faultMessage) {
    VmThread* thread = monitorThread();
    if (object && thread && monitorExit(object, thread)) return true;
    throwException("java/lang/VirtualMachineError", faultMessage);
    return false;
}

}  // namespace kiv
