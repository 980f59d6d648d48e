// Raising Java exceptions by class name. The instance is made without running
// a constructor (newObject captures its stack trace), its message goes into
// Throwable.message, and it becomes the PendingException.
#include "engine/exceptions.h"

#include "classload/class_lookup.h"
#include "memory/objects.h"

namespace kiv {

ObjectHandle PendingException = 0;
ObjectHandle LastThrown = 0;

namespace {
// A missing exception class raises NoClassDefFoundError, whose own absence
// must not recurse without end.
int raiseDepth = 0;
}

ObjectHandle throwExceptionString(std::string_view className, ObjectHandle message) {
    if (raiseDepth > 2) return 0;
    ++raiseDepth;
    bool rooted = message && pushRoot(message) == 0;
    ObjectHandle exception = 0;
    RuntimeClass* cls = findClass(className);
    if (!cls) {
        if (!PendingException) findClassOrThrow(className);
    } else {
        exception = newObject(cls);
        if (exception) {
            PendingException = exception;
            if (uint8_t* storage = storageOf(exception); storage && cls->instanceSlots > 0)
                objectSlots(storage)[0] = message;   // Throwable.message
        }
    }
    if (rooted) popRoot();
    --raiseDepth;
    return exception;
}

ObjectHandle throwException(std::string_view className, std::string_view message) {
    ObjectHandle text = newStringUtf8(message);
    if (!text) return 0;   // the allocation failure is what is pending
    return throwExceptionString(className, text);
}

ObjectHandle throwException(std::string_view className, const char* message) {
    if (!message) return throwExceptionString(className, 0);
    return throwException(className, std::string_view(message));
}

}  // namespace kiv
