// Natives of java/lang/Object: getClass, makeClone, wait, notify.
#include <cstring>

#include "engine/exceptions.h"
#include "engine/monitors.h"
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "engine/vm_threads.h"
#include "memory/objects.h"
#include "natives/reflect/class_objects.h"
#include "engine/interpreter_state.h"
#include <cstdint>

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

// wait(ms, ns, forever): gives up the monitor with all its levels and
// suspends the thread until notify, its time or an interrupt; the runner
// takes the monitor back with the same count before the thread resumes.
Slot objectWait(Slot* args) {
    ObjectHandle object = argObject(args, 0);
    int64_t millis = argLong(args, 1);
    bool forever = argBool(args, 4);
    VmThread* thread = currentVmThread();
    if (!thread || monitorOwner(object) != thread) {
        throwException("java/lang/IllegalMonitorStateException");
        return 0;
    }
    if (!thread->mayBlock || thread != CurrentThread) {
        throwException("kiv/sys/InvalidThreadException");
        return 0;
    }
    if (thread->interruptPending) {
        thread->interruptPending = 0;
        throwException("java/lang/InterruptedException");
        return 0;
    }
    thread->savedMonitorCount = monitorReleaseAll(object, thread);
    thread->monitor = reinterpret_cast<void*>(static_cast<uintptr_t>(object));
    thread->state = THREAD_WAITING;
    thread->wakeTime = forever ? -1 : vmClockMillis() + (millis < 0 ? 0 : millis);
    SuspendRequest = 1;
    return 0;
}

// notify(all): moves one (or every) thread waiting on the object to the
// notified state; each takes the monitor back when it is free.
Slot objectNotify(Slot* args) {
    ObjectHandle object = argObject(args, 0);
    VmThread* thread = currentVmThread();
    if (!thread || monitorOwner(object) != thread) {
        throwException("java/lang/IllegalMonitorStateException");
        return 0;
    }
    bool all = argBool(args, 1);
    void* key = reinterpret_cast<void*>(static_cast<uintptr_t>(object));
    for (VmThread* t = firstVmThread(); t; t = t->next) {
        if (!t->alive || t->state != THREAD_WAITING || t->monitor != key) continue;
        t->state = THREAD_NOTIFIED;
        if (!all) break;
    }
    return 0;
}

}  // namespace kiv::natives
