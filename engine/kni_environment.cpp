// The KniEnvironment: the VM services a native library may call. Classes,
// fields and methods are handed out as opaque pointers to the VM's records.
//
// Library natives of the first name form run on native-call workers, and
// libraries may run threads of their own, so a service can be called from an
// OS thread without the VM lock. Every service that touches VM state then
// takes the lock for its own duration (a library that uses storage addresses
// across calls takes it itself with vmLock), and does nothing once the VM is
// exiting. On such threads the pending exception is the thread's own: what
// the library raises or a failed callMethod leaves there; a library native
// on a worker returns it to its Java caller.
#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

#include "classload/class_lookup.h"
#include "classpath/native_libraries.h"
#include "engine/call_in.h"
#include "engine/exceptions.h"
#include "engine/interpreter.h"
#include "engine/library_natives.h"
#include "kni.h"
#include "memory/objects.h"
#include "natives/reflect/class_objects.h"
#include "platform/dynamic_library.h"
#include "threads/foreign_calls.h"
#include "threads/vm_lock.h"
#include "threads/vm_threads.h"

namespace kiv {

namespace {

// Held for the duration of a service: takes the VM lock when the calling
// thread does not hold it. ok() is false once the VM is exiting on a thread
// that does not run the interpreter: the service must not touch anything.
class ServiceLock {
public:
    ServiceLock() {
        if (vmLock().heldByCurrentThread()) {
            ok_ = true;
            return;
        }
        if (foreignCallsClosed()) return;
        vmLock().lock();
        taken_ = true;
        ok_ = !foreignCallsClosed();
    }
    ~ServiceLock() {
        if (taken_) vmLock().unlock();
    }
    ServiceLock(const ServiceLock&) = delete;
    ServiceLock& operator=(const ServiceLock&) = delete;
    bool ok() const { return ok_; }

private:
    bool taken_ = false;
    bool ok_ = false;
};

// The pending exception of a thread that does not run the interpreter (held
// as a root while set).
thread_local ObjectHandle threadException = 0;

void setThreadException(ObjectHandle exception) {
    if (threadException) dropHeldObject(threadException);
    threadException = exception;
    if (exception) holdObject(exception);
}

RuntimeClass* asClass(KniClass* c) { return reinterpret_cast<RuntimeClass*>(c); }
KniClass* asKni(RuntimeClass* c) { return reinterpret_cast<KniClass*>(c); }

// Handles libraries hold with no list of their own.
std::vector<ObjectHandle>& heldObjects() {
    static std::vector<ObjectHandle> held;
    return held;
}

int holdObject(void* list, KniHandle object, int op) {
    ServiceLock lock;
    if (!lock.ok()) return 0;
    auto* target = list ? static_cast<std::vector<ObjectHandle>*>(list) : &heldObjects();
    if (op == 1) {
        target->push_back(object);
        return 1;
    }
    auto it = std::find(target->begin(), target->end(), object);
    if (it == target->end()) return 0;
    target->erase(it);
    return 1;
}

uint8_t* kniStorageOf(KniHandle object) {
    ServiceLock lock;
    return lock.ok() ? storageOf(object) : nullptr;
}
void kniStoreDouble(KniSlot* s, double v) { storeDouble(s, v); }
double kniLoadDouble(const KniSlot* s) { return loadDouble(s); }
void kniStoreLong(KniSlot* s, int64_t v) { storeLong(s, v); }
int64_t kniLoadLong(const KniSlot* s) { return loadLong(s); }

KniHandle kniNewString(const uint16_t* chars, int32_t count) {
    ServiceLock lock;
    return lock.ok() ? newString(count, chars) : 0;
}

KniHandle kniNewArray(const char* descriptor, int32_t length) {
    if (!descriptor || !*descriptor) return 0;
    ServiceLock lock;
    if (!lock.ok()) return 0;
    switch (descriptor[0]) {
    case 'Z': return newArray(length, ELEM_BOOLEAN);
    case 'C': return newArray(length, ELEM_CHAR);
    case 'F': return newArray(length, ELEM_FLOAT);
    case 'D': return newArray(length, ELEM_DOUBLE);
    case 'B': return newArray(length, ELEM_BYTE);
    case 'S': return newArray(length, ELEM_SHORT);
    case 'I': return newArray(length, ELEM_INT);
    case 'J': return newArray(length, ELEM_LONG);
    case 'L': {
        std::string name(descriptor + 1);
        if (!name.empty() && name.back() == ';') name.pop_back();
        RuntimeClass* cls = findClass(name);
        return cls ? newObjectArray(cls, length) : 0;
    }
    case '[': return newMultiArray(1, descriptor, &length);
    default: return 0;
    }
}

KniClass* kniFindClass(const char* name) {
    if (!name) return nullptr;
    ServiceLock lock;
    return lock.ok() ? asKni(findClass(name)) : nullptr;
}

KniField* kniFindField(KniClass* cls, const char* name, const char* descriptor) {
    if (!cls || !name || !descriptor) return nullptr;
    ServiceLock lock;
    if (!lock.ok()) return nullptr;
    return reinterpret_cast<KniField*>(findField(asClass(cls), name, descriptor, true, nullptr));
}

// Methods are returned with their declaring class remembered beside them.
struct FoundMethod {
    RuntimeMethod* method;
    RuntimeClass* owner;
};
std::vector<FoundMethod>& foundMethods() {
    static std::vector<FoundMethod> found;
    return found;
}

KniMethod* kniFindMethod(KniClass* cls, const char* name, const char* descriptor) {
    if (!cls || !name || !descriptor) return nullptr;
    ServiceLock lock;
    if (!lock.ok()) return nullptr;
    MethodRef ref = lookupMethod(asClass(cls), name, descriptor, true);
    if (!ref.method) return nullptr;
    foundMethods().push_back({ref.method, ref.owner});
    return reinterpret_cast<KniMethod*>(ref.method);
}

// On the interpreter's thread the method runs at once; from any other thread
// it runs on a Java thread while this one waits (JavaCall::invoke).
KniSlot kniCallMethod(KniClass* cls, KniMethod* method, const KniSlot* args, int32_t count, KniSlot* high) {
    RuntimeMethod* m = reinterpret_cast<RuntimeMethod*>(method);
    if (high) *high = 0;
    if (!m || count < 0 || (count > 0 && !args)) return 0;
    RuntimeClass* owner = m->owner ? m->owner : asClass(cls);
    if (onInterpreterThread()) {
        Slot low = 0;
        callMethod(owner, m, args, count, &low);
        if (high) *high = ReturnCell;
        return low;
    }
    JavaCall call;
    const bool instance = !m->isStatic();
    if (instance && count == 0) return 0;
    call.prepare(m, owner, instance ? args[0] : 0, args + (instance ? 1 : 0), count - (instance ? 1 : 0));
    const bool ok = call.invoke();
    if (call.vmExiting) return 0;
    ServiceLock lock;
    if (!lock.ok()) return 0;
    setThreadException(ok ? 0 : call.exception);
    if (!ok) return 0;
    if (high) *high = call.resultHigh();
    return call.result();
}

KniHandle kniNewObject(KniClass* cls) {
    if (!cls) return 0;
    ServiceLock lock;
    return lock.ok() ? newObject(asClass(cls)) : 0;
}

KniHandle kniException(KniHandle exception, int getFlag) {
    if (onInterpreterThread()) {
        if (getFlag) return PendingException;
        PendingException = exception;
        return exception;
    }
    ServiceLock lock;
    if (!lock.ok()) return 0;
    if (getFlag) return threadException;
    setThreadException(exception);
    return exception;
}

int kniIsAssignable(KniClass* from, KniClass* to) {
    ServiceLock lock;
    return lock.ok() && isAssignable(asClass(from), asClass(to)) ? 1 : 0;
}

// On the interpreter's thread the lock is the scheduler's and stays held (a
// synchronous native blocks every Java thread anyway); other threads take
// and release it, recursively.
void kniVmLock(int take) {
    if (onInterpreterThread()) return;
    if (take) {
        if (!foreignCallsClosed()) vmLock().lock();
    } else {
        vmLock().unlock();
    }
}

KniClass* kniSuperclass(KniClass* cls) { return cls ? asKni(asClass(cls)->superclass()) : nullptr; }

double kniDoubleWords(KniSlot* words, double value, int write) {
    if (write) storeDouble(words, value);
    return loadDouble(words);
}
int64_t kniLongWords(KniSlot* words, int64_t value, int write) {
    if (write) storeLong(words, value);
    return loadLong(words);
}

KniSlot* kniFieldAddress(KniField* field, KniHandle object) {
    RuntimeField* f = reinterpret_cast<RuntimeField*>(field);
    if (!f) return nullptr;
    if (f->flags & ACC_STATIC) return f->staticStorage;
    ServiceLock lock;
    if (!lock.ok()) return nullptr;
    uint8_t* storage = storageOf(object);
    return storage ? objectSlots(storage) + f->slot : nullptr;
}

void kniSortWords(uint32_t* words, int32_t count, int (*compare)(uint32_t, uint32_t)) {
    if (!words || count <= 1 || !compare) return;
    std::stable_sort(words, words + count, [compare](uint32_t a, uint32_t b) { return compare(a, b) < 0; });
}

void kniPostNotification(KniHandle object) { holdObject(nullptr, object, 1); }

KniHandle kniClassObject(KniClass* cls) {
    ServiceLock lock;
    return lock.ok() ? classObjectOf(asClass(cls)) : 0;
}

KniHandle kniClassOfObject(KniHandle object) {
    ServiceLock lock;
    return lock.ok() ? classObjectOfValue(object) : 0;
}

KniEnvironment environment = {
    holdObject, kniStorageOf, kniStoreDouble, kniLoadDouble, kniStoreLong, kniLoadLong, kniNewString,
    kniNewArray, kniFindClass, kniFindField, kniFindMethod, kniCallMethod, kniNewObject, kniException,
    kniIsAssignable, kniVmLock, kniSuperclass, kniDoubleWords, kniLongWords, kniFieldAddress, nullptr,
    kniSortWords, kniPostNotification, kniClassObject, kniClassOfObject, nullptr,
};

}  // namespace

KniEnvironment* kniEnvironment() { return &environment; }

ObjectHandle takeLibraryThreadException() {
    ObjectHandle exception = threadException;
    threadException = 0;
    return exception;
}

void forEachHeldLibraryObject(void (*visit)(uint32_t, void*), void* context) {
    for (ObjectHandle h : heldObjects()) visit(h, context);
}

void startNativeLibrary(void* libraryHandle) {
    if (!libraryHandle) return;
    if (void* init = platform::librarySymbol(libraryHandle, "KivDLLInit"))
        reinterpret_cast<KivDLLInitFunction>(init)(&environment);
    if (void* init = platform::librarySymbol(libraryHandle, "KniInitializeLibrary")) {
        uint32_t record[3] = {0, 512, 256};
        reinterpret_cast<int (*)(uint32_t*)>(init)(record);
    }
}

namespace {
void startLoadedLibrary(const NativeLibrary& library) { startNativeLibrary(library.handle); }
}  // namespace

void installNativeLibraryStartHook() { setNativeLibraryStartHook(&startLoadedLibrary); }

}  // namespace kiv
