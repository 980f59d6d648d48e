// Reflective invocation for Method.nativeInvoke and Constructor.nativeNewInstance.
// Both natives are bound to stubs that are never called: the interpreter
// recognises the stubs and asks prepareReflectiveCall what to do: fail (the
// native returns null), done (a native target already ran), or run a frame in
// the same activation, so a reflectively invoked method may block its thread.
#include <string>

#include "classload/class_lookup.h"
#include "engine/call_in.h"
#include "engine/interpreter.h"
#include "engine/exceptions.h"
#include "engine/interpreter_internal.h"
#include "engine/object_fields.h"
#include "engine/resolve.h"
#include "engine/wrapper.h"
#include "memory/objects.h"

namespace kiv {

namespace natives {
// The stub returns 0 and is never meant to run; only its address matters, compared in
// isReflectiveStub and isConstructorStub.
Slot reflectiveInvokeStub(Slot*) { return 0; }
Slot reflectiveNewInstanceStub(Slot*) { return 0; }
}  // namespace natives

// Matches by function address, so a native bound to either stub is told apart from every other
// native without a name lookup.
bool isReflectiveStub(NativeFunction f) {
    return f == &natives::reflectiveInvokeStub || f == &natives::reflectiveNewInstanceStub;
}
// Tells Constructor.nativeNewInstance from Method.nativeInvoke by address; the answer matches the
// `constructor` flag taken by prepareReflectiveCall.
bool isConstructorStub(NativeFunction f) { return f == &natives::reflectiveNewInstanceStub; }

namespace {

// Descriptor letters of the parameters ('L' for every reference type).
std::string parameterLetters(std::string_view descriptor) {
    std::string letters;
    // Starts after the '(' at index 0 and stops at ')', giving one letter per parameter, so the
    // length is the parameter count. Example: "(I[JLjava/lang/String;D)V" gives "ILLD".
    for (size_t i = 1; i < descriptor.size() && descriptor[i] != ')'; ++i) {
        char ch = descriptor[i];
        if (ch == '[') {
            while (i < descriptor.size() && descriptor[i] == '[') ++i;
            // For an object array, i jumps to the ';' that ends the element name; for a primitive
            // array it stays on the element letter, which the loop's ++i then passes.
            if (i < descriptor.size() && descriptor[i] == 'L') i = descriptor.find(';', i);
            // Without a closing ';' the scan ends here and this parameter adds no letter.
            if (i == std::string_view::npos) break;
            letters += 'L';
        } else if (ch == 'L') {
            i = descriptor.find(';', i);
            if (i == std::string_view::npos) break;
            letters += 'L';
        } else {
            letters += ch;
        }
    }
    return letters;
}

char returnLetter(std::string_view descriptor) {
    size_t close = descriptor.find(')');
    // Example: "(I)J" gives 'J', and "()[I" gives '['; 'V' also comes back when ')' is missing or
    // nothing follows it.
    return close == std::string_view::npos || close + 1 >= descriptor.size() ? 'V' : descriptor[close + 1];
}

}  // namespace

// The return letter tells slotsToWrapper how to turn the two result slots into the wrapper's
// value.
void storeReflectiveResult(ObjectHandle wrapper, RuntimeMethod* method, Slot low, Slot high) {
    Slot in[2] = {low, high};
    slotsToWrapper(wrapper, returnLetter(methodDescriptor(method)), in);
}

// Returns nullptr when no initialiser is needed: the member or its storage is missing, either id
// fails to resolve, the class is already initialised, or the target is an instance method.
RuntimeClass* reflectiveClassToInitialise(bool constructor, const Slot* args) {
    ObjectHandle member = args[0];
    if (!member || !storageOf(member)) return nullptr;
    RuntimeMethod* method = methodByRegistryId(readField(member, "_method_"));
    RuntimeClass* cls = classByRegistryId(readField(member, "_vclass_"));
    if (!method || !cls || cls->initialised()) return nullptr;
    return constructor || method->isStatic() ? cls : nullptr;
}

// Each early return leaves `call` default-constructed, which is the fail outcome; unresolvable ids
// return this way with no exception raised here.
ReflectiveCall prepareReflectiveCall(bool constructor, const Slot* args) {
    ReflectiveCall call;
    ObjectHandle member = args[0];
    RuntimeMethod* method = methodByRegistryId(readField(member, "_method_"));
    RuntimeClass* cls = classByRegistryId(readField(member, "_vclass_"));
    if (!method || !cls) return call;
    // A constructor or a static method uses its class actively.
    if ((constructor || method->isStatic()) && !cls->initialised() && !initialiseClass(cls)) return call;
    // Argument layout: a constructor gets (member, argument array); a method gets (member, target,
    // argument array, result wrapper in args[3]).
    ObjectHandle wrappers = constructor ? args[1] : args[2];
    ObjectHandle target = constructor ? 0 : args[1];
    std::string_view descriptor = methodDescriptor(method);
    std::string letters = parameterLetters(descriptor);
    uint32_t given = wrappers ? arrayLength(wrappers) : 0;
    // A null argument array counts as zero arguments, so it is accepted for a method without
    // parameters.
    if (given != letters.size()) {
        throwException("java/lang/IllegalArgumentException");
        return call;
    }
    if (constructor) {
        if (cls->flags & (ACC_ABSTRACT | ACC_INTERFACE)) {
            throwException("java/lang/InstantiationError", cls->name);
            return call;
        }
        target = newObject(cls);
        if (!target) return call;
        // Rooting keeps the new object alive while arguments are unboxed and the constructor runs;
        // each later failure for a constructor pops it.
        if (pushRoot(target) != 0) return call;   // popped when the constructor returns
    } else if (!method->isStatic()) {
        if (!target) {
            throwException("java/lang/NullPointerException");
            return call;
        }
        // Calls of overridable methods dispatch on the target's class.
        if (!isArray(target) && !(method->flags & ACC_PRIVATE) && !(method->info & INFO_INIT_OR_CLINIT)) {
            RuntimeClass* targetClass = classOf(target);
            if (targetClass != cls) {
                // Looks the method up again by name and descriptor in the receiver's class so that
                // an override runs; when nothing is found, the declared method stays.
                int n = findMethodNumber(targetClass, methodName(method), descriptor, MethodScope::All);
                MethodRef ref = n >= 0 ? methodByNumber(targetClass, n) : MethodRef{};
                if (ref.method) {
                    method = ref.method;
                    cls = ref.owner;
                }
            }
        }
    }
    if (method->flags & ACC_ABSTRACT) {
        throwException("java/lang/AbstractMethodError", methodName(method));
        if (constructor) popRoot();
        return call;
    }
    // The receiver comes first for non-static methods, then each wrapper gives the one or two
    // slots its letter needs, as returned by wrapperToSlots.
    if (!method->isStatic()) call.slots.push_back(target);
    for (size_t i = 0; i < letters.size(); ++i) {
        ObjectHandle w = reinterpret_cast<const Slot*>(arrayElements(wrappers))[i];
        Slot pair[2] = {0, 0};
        int n = wrapperToSlots(w, letters[i], pair);
        call.slots.insert(call.slots.end(), pair, pair + n);
    }
    if (method->flags & ACC_NATIVE) {
        // A native target runs at once in a nested activation.
        Slot low = 0;
        // The first result slot comes back in `low`; ReturnCell is then passed on as the high
        // slot.
        callMethod(cls, method, call.slots.data(), static_cast<int>(call.slots.size()), &low);
        if (constructor) {
            ObjectHandle instance = popRoot();
            // On an exception the result is 0, so the native returns null and the exception stays
            // pending.
            call.result = PendingException ? 0 : instance;
        } else {
            ObjectHandle wrapper = args[3];
            if (!PendingException && wrapper) storeReflectiveResult(wrapper, method, low, ReturnCell);
            call.result = PendingException ? 0 : wrapper;
        }
        call.outcome = REFLECTIVE_DONE;
        return call;
    }
    // A method that is neither native nor has code cannot be run as a frame.
    if (!(method->code && (method->flags & METHOD_HAS_CODE))) {
        throwException("java/lang/NoSuchMethodError", methodName(method));
        if (constructor) popRoot();
        return call;
    }
    // The interpreter runs this method (possibly the override chosen above) with the slots in
    // call.slots.
    call.method = method;
    call.cls = cls;
    call.outcome = REFLECTIVE_FRAME;
    return call;
}

}  // namespace kiv
