// Natives of kiv/sys/Vm handled by the engine: stringChars, the native
// property, debug output, the system-thread test.
#include <string>

#include "classload/class_lookup.h"
#include "engine/call_in.h"
#include "engine/debug_output.h"
#include "engine/exceptions.h"
#include "engine/interpreter.h"
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "engine/stack_trace.h"
#include "engine/vm_threads.h"
#include "memory/objects.h"
#include "memory/strings.h"
#include "natives/reflect/class_objects.h"
#include "startup/host_core.h"
#include "startup/system_properties.h"

namespace kiv::natives {

// stringChars(chars, string): the String's own char[] (not a copy), or a new
// String around the given char[].
Slot vmStringChars(Slot* args) {
    ObjectHandle chars = argObject(args, 0), string = argObject(args, 1);
    if (string) return stringCharsArray(string);
    ObjectHandle made = newString(0, nullptr);
    if (!made) return 0;
    if (uint8_t* storage = storageOf(made)) objectSlots(storage)[STRING_CHARS_SLOT] = chars;
    return made;
}

Slot vmGetNativeProperty(Slot* args) {
    ObjectHandle key = argObject(args, 0);
    if (!key) return 0;
    std::optional<std::string> value = getNativeProperty(stringToUtf8(key));
    return value ? newStringUtf8(*value) : 0;
}

// debug(op, object): 0 prints the object's toString; 18 the current stack;
// 16/17 and 19/20 move the object-creation and per-class trace counters.
Slot vmDebug(Slot* args) {
    static int objectCreationTraceDepth = 0;
    int32_t op = argInt(args, 0);
    ObjectHandle object = argObject(args, 1);
    switch (op) {
    case 0: {
        if (!object || !storageOf(object)) break;
        RuntimeClass* cls = classOf(object);
        MethodRef toString = cls ? lookupMethod(cls, "toString", "()Ljava/lang/String;", true) : MethodRef{};
        if (!toString.method) break;
        Slot text = 0;
        Slot callArgs[1] = {object};
        callMethod(toString.owner, toString.method, callArgs, 1, &text);
        if (!PendingException && text) debugLine(stringToUtf8(text));
        break;
    }
    case 16: ++objectCreationTraceDepth; break;
    case 17: if (objectCreationTraceDepth > 0) --objectCreationTraceDepth; break;
    case 18: captureStackTrace(0, 0); break;
    case 19:
    case 20: {
        RuntimeClass* cls = classOfClassObject(object);
        if (cls && cls->name != "java/lang/Class") cls->stackTraceCounter += op == 19 ? 1 : -1;
        break;
    }
    default: break;
    }
    return 0;
}

Slot vmNativeAppStarted(Slot*) {
    if (HostCore* host = vmHost()) host->applicationStarted();
    return 0;
}

Slot vmCheckSystemThread(Slot* args) {
    VmThread* system = systemVmThread();
    return system && system->threadObject == argObject(args, 0) ? 1 : 0;
}

}  // namespace kiv::natives
