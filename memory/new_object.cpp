// newObject: an instance of a class, with its header word set and, for
// throwables, the current stack trace captured into it.
#include "classload/runtime_class.h"
#include "engine/stack_trace.h"
#include "memory/array_layout.h"
#include "memory/objects.h"

namespace kiv {

ObjectHandle newObject(RuntimeClass* cls) {
    if (!cls) return NULL_HANDLE;
    // Abstract classes and interfaces (which carry ACC_ABSTRACT too) have no
    // instances; the caller decides whether that is an error.
    if (cls->flags & (ACC_ABSTRACT | ACC_INTERFACE)) return NULL_HANDLE;
    // The header word holds id << 2 and must come out above 3; a class
    // without a registry id cannot have instances.
    if (cls->id == 0 || cls->id > MAXIMUM_CLASS_ID) return NULL_HANDLE;
    // Object-creation tracing (class names and stack traces on the debug
    // output, switched on through kiv/sys/Vm.debug) hooks in here.
    const bool outOfMemoryError = cls->name == "java/lang/OutOfMemoryError";
    ObjectHandle object = allocateStorage(objectStorageSize(cls->instanceSlots), outOfMemoryError);
    if (object == NULL_HANDLE) return NULL_HANDLE;
    setHeaderWord(storageOf(object), objectHeader(cls->id));
    // An OutOfMemoryError gets no trace: it is made when memory is short and
    // capturing one would allocate.
    if ((cls->vmFlags & VMFLAG_THROWABLE) && !outOfMemoryError) {
        RootScope keep(object);
        if (keep.ok()) captureStackTrace(object);
    }
    return object;
}

}  // namespace kiv
