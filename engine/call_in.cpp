// callMethod and the JavaCall helper.
#include "engine/call_in.h"

#include "classload/class_lookup.h"
#include "engine/exceptions.h"
#include "engine/interpreter.h"
#include "engine/stack_trace.h"
#include "memory/objects.h"

namespace kiv {

// A thin forwarder to `interpret`. The first result word lands in `result[0]`, and the high word
// and any exception are left in the interpreter's globals.
void callMethod(RuntimeClass* cls, RuntimeMethod* method, const Slot* args, int count, Slot* result) {
    interpret(cls, method, args, count, result, nullptr);
}

void JavaCall::setTarget(ObjectHandle object, std::string_view name, std::string_view descriptor) {
    // The lookup runs only while no method is set, so the first successful call fixes `method`,
    // `cls` and `isStatic` and later calls only swap the target and slots.
    if (!method) {
        // Null objects, objects without storage and arrays return with nothing changed, so the
        // previous target and slots stay.
        if (!object || !storageOf(object) || isArray(object)) return;
        MethodRef ref = lookupMethod(classOf(object), name, descriptor, searchInherited);
        if (!ref.method) {
            // Recorded in the call, not raised.
            std::string message = "Method not found: ";
            message += name;
            message += descriptor;
            exception = throwException("java/lang/NoSuchMethodError", message);
            exceptionMessage = message;
            // The error is recorded only in this call's fields and not left pending. `method`
            // stays null, so `invokeHere` does nothing and the next `setTarget` tries the lookup
            // again.
            PendingException = 0;
            return;
        }
        method = ref.method;
        cls = searchInherited ? ref.owner : classOf(object);
        isStatic = method->isStatic();
    }
    target = object;
    slots_.clear();
    // The receiver is slot 0; arguments follow through `addSlot` and `addLong`.
    slots_.push_back(object);
}

void JavaCall::prepare(RuntimeMethod* m, RuntimeClass* c, ObjectHandle t, const Slot* slots, int count) {
    method = m;
    cls = c;
    target = t;
    isStatic = m && m->isStatic();
    slots_.clear();
    // A null `m` counts as non-static, so `t` is still pushed.
    if (!isStatic) slots_.push_back(t);
    slots_.insert(slots_.end(), slots, slots + count);
}

void JavaCall::addLong(int64_t value) {
    Slot pair[2];
    storeLong(pair, value);
    slots_.push_back(pair[0]);
    slots_.push_back(pair[1]);
}

void JavaCall::invokeHere() {
    exception = 0;
    exceptionMessage.clear();
    if (!method) return;
    value_[0] = value_[1] = 0;
    callMethod(cls, method, slots_.data(), static_cast<int>(slots_.size()), &value_[0]);
    // The high word is copied right after the call, before anything else can overwrite
    // `ReturnCell`.
    value_[1] = ReturnCell;
    // Copied but not cleared, so the exception stays pending for the caller.
    exception = PendingException;
    if (exception) {
        if (ObjectHandle message = throwableMessage(exception)) exceptionMessage = stringToUtf8(message);
    }
}

int64_t JavaCall::resultLong() {
    int64_t v = loadLong(value_);
    // Both words are zeroed after reading, so a second call returns 0.
    value_[0] = value_[1] = 0;
    return v;
}

}  // namespace kiv
