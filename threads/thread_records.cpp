// The thread list: making and reusing VmThread records, the system thread,
// ids kept in Thread.nativeObject, and the objects held for callbacks.
#include <algorithm>
#include <memory>
#include <vector>

#include "classload/runtime_class.h"
#include "engine/interpreter_state.h"
#include "memory/objects.h"
#include "startup/host_core.h"
#include "threads/thread_list_lock.h"
#include "threads/vm_threads.h"

namespace kiv {

std::atomic<bool> ExitRequested{false};

namespace {

// Every record ever made, indexed by id - 1. Records are never freed while
// the VM runs, so ids and pointers stay valid.
std::vector<std::unique_ptr<VmThread>>& records() {
    // Records are indexed by id - 1, and each VmThread lives behind a unique_ptr, so growing the
    // vector moves only the pointers and never the records themselves.
    static std::vector<std::unique_ptr<VmThread>> all;
    return all;
}
// New records are linked in at the head, so the list runs from newest to oldest; the links change
// only under the thread-list lock, which other code holds while it walks the list.
VmThread* threadList = nullptr;
VmThread* systemThread = nullptr;
// Counts only Java threads: startThread raises it and noteThreadFinished lowers it, so callbacks
// and the system thread are never counted.
int liveThreads = 0;
// May hold duplicates: each holdObject adds one entry and each dropHeldObject removes one.
std::vector<ObjectHandle> heldObjects;

// The first record that is not alive, or a new one at the head of the list
// (with its stack of 1000 slots). nullptr when memory is short: the list is
// left without it.
VmThread* takeRecord() {
    // Reuse takes the first dead record in list order, which is the newest one; it keeps its id
    // and any stack it already has.
    for (VmThread* t = threadList; t; t = t->next)
        if (!t->alive && t != systemThread) {
            // A reused record without a stack base gets one now; if that fails the record stays
            // dead and can be tried again later.
            if (!t->stack.base && !initThreadStack(t->stack, t)) return nullptr;
            return t;
        }
    auto record = std::make_unique<VmThread>();
    // If the stack cannot be made, the record is freed here before it gets an id or is linked in,
    // so ids stay dense.
    if (!initThreadStack(record->stack, record.get())) return nullptr;
    auto& all = records();
    all.push_back(std::move(record));
    VmThread* t = all.back().get();
    // The id is the vector size after the push (the first record is id 1, at index 0), so 0 never
    // names a record.
    t->id = static_cast<uint32_t>(all.size());
    ThreadListGuard guard(threadListLock());
    t->next = threadList;
    threadList = t;
    return t;
}

// The fields every new slice of life starts with.
void resetRecord(VmThread* t, uint8_t kind) {
    // Leaves alive, wakeRequested, id, next and the stack base alone; callers set alive under the
    // thread-list lock.
    t->queueLink = nullptr;
    t->stack.top = 0;
    t->context = InterpreterContext{};
    t->secondObject = 0;
    t->kind = kind;
    t->interruptPending = 0;
    t->started = 0;
    t->runnableNow = 0;
    // A wake time of -1 means the thread has no deadline.
    t->wakeTime = -1;
    t->state = THREAD_RUNNABLE;
    t->savedMonitorCount = 0;
    t->monitor = nullptr;
    t->monitorGranted = nullptr;
    t->interrupted = 0;
    t->nativeCallHandler = nullptr;
    t->mayBlock = 1;
    t->eventHandler = 0;
}

}  // namespace

void holdObject(ObjectHandle object) {
    if (object) heldObjects.push_back(object);
}

void dropHeldObject(ObjectHandle object) {
    if (!object) return;
    // Only the first match is removed, so an object held twice stays held after one drop.
    auto it = std::find(heldObjects.begin(), heldObjects.end(), object);
    if (it != heldObjects.end()) heldObjects.erase(it);
}

void setThreadNativeObject(ObjectHandle threadObject, uint32_t id) {
    if (uint8_t* storage = storageOf(threadObject)) objectSlots(storage)[THREAD_NATIVE_OBJECT_SLOT] = id;
}

VmThread* firstVmThread() { return threadList; }

VmThread* vmThreadById(uint32_t id) {
    auto& all = records();
    // An id of 0, one past the end, or one whose record is dead gives nullptr, so an id left in a
    // finished thread's object finds nothing.
    if (id == 0 || id > all.size()) return nullptr;
    VmThread* t = all[id - 1].get();
    return t->alive ? t : nullptr;
}

VmThread* vmThreadOfObject(ObjectHandle threadObject) {
    uint8_t* storage = storageOf(threadObject);
    if (!storage || isArray(threadObject)) return nullptr;
    RuntimeClass* cls = classOf(threadObject);
    if (!cls || cls->instanceSlots <= THREAD_NATIVE_OBJECT_SLOT) return nullptr;
    VmThread* t = vmThreadById(objectSlots(storage)[THREAD_NATIVE_OBJECT_SLOT]);
    // A slot value that points at a record bound to a different object gives nullptr.
    return t && t->threadObject == threadObject ? t : nullptr;
}

VmThread* attachSystemThread(ObjectHandle threadObject) {
    // The record is made only once; later calls only rebind it to the new Thread object.
    if (!systemThread) {
        // The system thread runs on the SystemStack; its record needs no stack.
        auto& all = records();
        all.push_back(std::make_unique<VmThread>());
        systemThread = all.back().get();
        systemThread->id = static_cast<uint32_t>(all.size());
        resetRecord(systemThread, THREAD_KIND_SYSTEM);
        // mayBlock 0 makes sleepOrJoin refuse to suspend this thread.
        systemThread->mayBlock = 0;
        systemThread->started = 1;
        systemThread->alive = 1;
        ThreadListGuard guard(threadListLock());
        systemThread->next = threadList;
        threadList = systemThread;
    }
    systemThread->threadObject = threadObject;
    setThreadNativeObject(threadObject, systemThread->id);
    return systemThread;
}

VmThread* systemVmThread() {
    if (systemThread) return systemThread;
    ObjectHandle object = systemThreadObject();
    return object ? attachSystemThread(object) : nullptr;
}

VmThread* currentVmThread() { return CurrentThread ? CurrentThread : systemVmThread(); }

VmThread* startThread(ObjectHandle threadObject) {
    if (!storageOf(threadObject)) return nullptr;
    VmThread* t = takeRecord();
    if (!t) return nullptr;
    resetRecord(t, THREAD_KIND_JAVA);
    t->threadObject = threadObject;
    ++liveThreads;
    setThreadNativeObject(threadObject, t->id);
    {
        // wakeRequested and alive are set under the lock together with the wake, so the scheduler
        // sees both once it is woken.
        ThreadListGuard guard(threadListLock());
        t->wakeRequested = 1;
        t->alive = 1;
        wakeSchedulerLocked();
    }
    return t;
}

VmThread* startCallback(ObjectHandle target, ObjectHandle argument) {
    if (!storageOf(target)) return nullptr;
    VmThread* t = takeRecord();
    if (!t) return nullptr;
    resetRecord(t, THREAD_KIND_CALLBACK);
    t->threadObject = target;
    t->secondObject = argument;
    holdObject(target);
    holdObject(argument);
    {
        ThreadListGuard guard(threadListLock());
        t->wakeRequested = 1;
        t->alive = 1;
        wakeSchedulerLocked();
    }
    return t;
}

void noteThreadFinished(VmThread* t) {
    // Only Java threads have their nativeObject cleared and the live count lowered.
    if (t->kind != THREAD_KIND_JAVA) return;
    setThreadNativeObject(t->threadObject, 0);
    --liveThreads;
}

void releaseThreadRecord(VmThread* t) {
    if (t->kind == THREAD_KIND_CALLBACK) {
        dropHeldObject(t->threadObject);
        dropHeldObject(t->secondObject);
    }
    // alive is cleared under the lock, so takeRecord can reuse the record; the stack base is kept,
    // so reuse skips making a stack.
    ThreadListGuard guard(threadListLock());
    t->threadObject = 0;
    t->secondObject = 0;
    t->wakeRequested = 0;
    t->runnableNow = 0;
    t->wakeTime = -1;
    t->alive = 0;
}

int liveThreadCount() { return liveThreads; }

void forEachHeldObject(void (*visit)(uint32_t value, void* context), void* context) {
    for (ObjectHandle object : heldObjects) visit(object, context);
}

bool vmQuitting() {
    // The exit flag is checked first; when no host exists, only the exit flag counts.
    if (ExitRequested.load()) return true;
    HostCore* host = vmHost();
    return host && host->quit();
}

}  // namespace kiv
