// Natives of java/lang/Object: getClass, makeClone, wait, notify.
#include <cstring>

#include "engine/exceptions.h"
#include "engine/interpreter_state.h"
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "threads/monitors.h"
#include "threads/vm_threads.h"
#include "memory/objects.h"
#include "natives/reflect/class_objects.h"

namespace kiv::natives {

Slot objectGetClass(Slot* args) { return classObjectOfValue(argObject(args, 0)); }

// A shallow copy: an object's header and slots, or an array's whole storage.
Slot objectMakeClone(Slot* args) {
    ObjectHandle original = argObject(args, 0);
    if (!storageOf(original)) return 0;
    ObjectHandle copy;
    size_t bytes;
    if (isArray(original)) {
        uint32_t type = arrayElementType(original);
        uint32_t length = arrayLength(original);
        copy = newArray(static_cast<int32_t>(length), type);
        bytes = ARRAY_HEADER_BYTES + static_cast<size_t>(length) * elementSize(type);
    } else {
        RuntimeClass* cls = classOf(original);
        copy = cls ? newObject(cls) : 0;
        bytes = cls ? 4u + 4u * cls->instanceSlots : 0;
    }
    if (!copy) return 0;
    uint8_t* from = storageOf(original);
    uint8_t* to = storageOf(copy);
    // The header word keeps the copy's own flag bits (finalization, weak references).
    Slot header;
    std::memcpy(&header, to, sizeof header);
    std::memcpy(to, from, bytes);
    std::memcpy(to, &header, sizeof header);
    return copy;
}

// wait(ms, ns (ignored), forever): gives up the monitor with all its levels
// and suspends the thread until a notify, its time or an interrupt; the
// monitor is handed back with the same count before the thread resumes.
Slot objectWait(Slot* args) {
    ObjectHandle object = argObject(args, 0);
    int64_t millis = argLong(args, 1);
    bool forever = argBool(args, 4);
    VmThread* thread = currentVmThread();
    MonitorRecord* monitor = monitorOf(object);
    if (!monitor) {
        throwException("java/lang/VirtualMachineError", "No monitor for object");
        return 0;
    }
    if (!thread) {
        throwException("kiv/sys/InvalidThreadException");
        return 0;
    }
    // Only the green thread of the running slice can be suspended.
    bool canSuspend = thread == CurrentThread && CurrentContext;
    if (thread->mayBlock && !canSuspend) {
        throwException("kiv/sys/InvalidThreadException");
        return 0;
    }
    switch (monitorStartWait(monitor, thread, forever ? -1 : millis, vmClockMillis())) {
    case WaitResult::OK: SuspendRequest = 1; break;
    case WaitResult::INTERRUPTED: throwException("java/lang/InterruptedException"); break;
    case WaitResult::MAY_NOT_BLOCK: throwException("kiv/sys/InvalidThreadException"); break;
    case WaitResult::NOT_OWNER: throwException("java/lang/IllegalMonitorStateException"); break;
    }
    return 0;
}

// notify(all): moves the first waiter (or every waiter) towards re-entry.
Slot objectNotify(Slot* args) {
    MonitorRecord* monitor = monitorOf(argObject(args, 0));
    if (!monitor) {
        throwException("java/lang/VirtualMachineError", "No monitor for object");
        return 0;
    }
    VmThread* thread = currentVmThread();
    if (!thread || !monitorNotify(monitor, thread, argBool(args, 1)))
        throwException("java/lang/IllegalMonitorStateException");
    return 0;
}

}  // namespace kiv::natives
