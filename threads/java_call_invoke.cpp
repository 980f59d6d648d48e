// JavaCall::invoke: a call of a Java method from any OS thread.
//
// On the interpreter's own thread the method runs at once (invokeHere). From
// another OS thread the caller takes the VM lock, fills a
// kiv/nativeaccess/VmMethodCall (class, method name and descriptor, target,
// arguments boxed in kiv/sys/Wrapper objects, the id of a completion record)
// and calls its execute(false), which starts a Java thread that performs the
// call by reflection and reports through VmMethodCall.complete. Meanwhile the
// caller gives the VM lock up completely and sleeps on the completion record,
// so the scheduler can run that thread; then it takes the lock back with the
// count it had and unboxes the result.
#include <string>

#include "classload/class_lookup.h"
#include "engine/call_in.h"
#include "engine/exceptions.h"
#include "engine/interpreter_state.h"
#include "engine/object_fields.h"
#include "engine/stack_trace.h"
#include "engine/wrapper.h"
#include "memory/objects.h"
#include "natives/reflect/class_objects.h"
#include "threads/foreign_calls.h"
#include "threads/thread_list_lock.h"
#include "threads/vm_lock.h"
#include "threads/vm_threads.h"

namespace kiv {

namespace {

constexpr const char* EXITING_MESSAGE = "The VM is exiting";

// The objects a call-in keeps alive while the VM lock is given up.
class HeldObjects {
public:
    ~HeldObjects() {
        for (ObjectHandle h : held_) dropHeldObject(h);
    }
    ObjectHandle hold(ObjectHandle h) {
        if (h) {
            holdObject(h);
            held_.push_back(h);
        }
        return h;
    }
    // The VM is going away: nothing may be touched any more.
    void abandon() { held_.clear(); }

private:
    std::vector<ObjectHandle> held_;
};

// Descriptor letters of the parameters, one per argument.
std::string parameterLetters(std::string_view descriptor) {
    std::string letters;
    size_t i = 1;
    while (i < descriptor.size() && descriptor[i] != ')') {
        char letter = descriptor[i];
        while (i < descriptor.size() && descriptor[i] == '[') ++i;
        if (i < descriptor.size() && descriptor[i] == 'L') i = descriptor.find(';', i);
        if (i == std::string_view::npos) break;
        ++i;
        letters += letter;
    }
    return letters;
}

char returnLetter(std::string_view descriptor) {
    size_t close = descriptor.find(')');
    return close != std::string_view::npos && close + 1 < descriptor.size() ? descriptor[close + 1] : 'V';
}

// The VmMethodCall for the call, its fields filled; 0 with an exception
// pending when an allocation failed.
ObjectHandle makeMethodCall(RuntimeClass* callClass, JavaCall& call, const std::vector<Slot>& slots,
                            int32_t completion, HeldObjects& held) {
    ObjectHandle object = held.hold(newObject(callClass));
    if (!object) return 0;
    const std::string_view descriptor = methodDescriptor(call.method);
    writeField(object, "nativeObject", static_cast<Slot>(completion));
    writeField(object, "c", held.hold(classObjectOf(call.cls)));
    writeField(object, "name", held.hold(newStringUtf8(methodName(call.method))));
    writeField(object, "desc", held.hold(newStringUtf8(descriptor)));
    if (!call.isStatic) writeField(object, "target", call.target);
    const std::string letters = parameterLetters(descriptor);
    RuntimeClass* wrapperClass = findClass("kiv/sys/Wrapper");
    if (!wrapperClass) return 0;
    ObjectHandle parameters = held.hold(newObjectArray(wrapperClass, static_cast<int32_t>(letters.size())));
    if (!parameters) return 0;
    writeField(object, "parameters", parameters);
    size_t slot = call.isStatic ? 0 : 1;
    for (size_t i = 0; i < letters.size(); ++i) {
        ObjectHandle wrapper = held.hold(newObject(wrapperClass));
        if (!wrapper) return 0;
        char letter = letters[i] == '[' ? 'L' : letters[i];
        Slot pair[2] = {slot < slots.size() ? slots[slot] : 0, slot + 1 < slots.size() ? slots[slot + 1] : 0};
        slotsToWrapper(wrapper, letter, pair);
        slot += (letter == 'J' || letter == 'D') ? 2 : 1;
        reinterpret_cast<ObjectHandle*>(arrayElements(parameters))[i] = wrapper;
    }
    return object;
}

}  // namespace

bool JavaCall::invoke() {
    exception = 0;
    exceptionMessage.clear();
    vmExiting = false;
    value_[0] = value_[1] = 0;
    if (foreignCallsClosed()) {
        vmExiting = true;
        exceptionMessage = EXITING_MESSAGE;
        return false;
    }
    const bool here = onInterpreterThread();
    vmLock().lock();
    if (foreignCallsClosed()) {
        vmLock().unlock();
        vmExiting = true;
        exceptionMessage = EXITING_MESSAGE;
        return false;
    }
    if (!method) {
        const ObjectHandle saved = PendingException;
        exception = throwException("java/lang/NoSuchMethodError");
        PendingException = here ? exception : saved;
        vmLock().unlock();
        return false;
    }
    RuntimeClass* callClass = here ? nullptr : findClass("kiv/nativeaccess/VmMethodCall");
    MethodRef execute = callClass ? lookupMethod(callClass, "execute", "(Z)V", false) : MethodRef{};
    if (!execute.method) {
        invokeHere();
        vmLock().unlock();
        return exception == 0;
    }

    // Interpreter globals as the scheduler left them between two slices.
    const ObjectHandle savedPending = PendingException;
    PendingException = 0;
    bool ok = false;
    {
        HeldObjects held;
        const int32_t completion = openCompletion();
        ObjectHandle object = makeMethodCall(callClass, *this, slots_, completion, held);
        if (object) {
            Slot args[2] = {object, 0};
            callMethod(execute.owner, execute.method, args, 2, nullptr);
        }
        if (!object || PendingException) {
            exception = PendingException ? PendingException : throwException("java/lang/OutOfMemoryError");
            PendingException = 0;
            completeCompletion(completion);
            awaitCompletion(completion);
        } else {
            wakeScheduler();
            const int count = vmLock().releaseAll();
            const bool done = awaitCompletion(completion);
            if (!done) {
                // The VM is going away: the caller gets its own lock levels
                // back, the call's objects are left alone.
                vmLock().relock(count - 1);
                held.abandon();
                vmExiting = true;
                exceptionMessage = EXITING_MESSAGE;
                return false;
            }
            vmLock().relock(count);
            if (foreignCallsClosed()) {
                // The call finished, but the VM shut down (and released its
                // memory) before this thread had the lock back: nothing of
                // the call may be read any more.
                vmLock().unlock();
                held.abandon();
                vmExiting = true;
                exceptionMessage = EXITING_MESSAGE;
                return false;
            }
            exception = readField(object, "error");
            if (!exception) {
                Slot out[2] = {0, 0};
                const char letter = returnLetter(methodDescriptor(method));
                ObjectHandle result = readField(object, "retValue");
                if (letter != 'V' && result) {
                    wrapperToSlots(result, letter == '[' ? 'L' : letter, out);
                    if (letter == 'Z') out[0] = out[0] ? 1 : 0;
                }
                value_[0] = out[0];
                value_[1] = out[1];
            }
        }
        if (exception) {
            if (ObjectHandle message = throwableMessage(exception)) exceptionMessage = stringToUtf8(message);
        }
        ok = exception == 0;
    }
    PendingException = savedPending;
    vmLock().unlock();
    return ok;
}

}  // namespace kiv
