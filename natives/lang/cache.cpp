// Natives of kiv/sys/Cache (all static; the interpreter may call them inline,
// so each takes one reference and returns one).
#include <string>

#include "classload/class_lookup.h"
#include "engine/call_in.h"
#include "engine/exceptions.h"
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "memory/class_cache.h"
#include "memory/objects.h"
#include "natives/reflect/class_objects.h"

namespace kiv::natives {

namespace {

std::string dottedName(std::string_view name) {
    std::string text(name);
    for (char& c : text)
        if (c == '/') c = '.';
    return text;
}

// A new instance of the class a Class object describes, made with its public
// no-argument constructor; IllegalArgumentException otherwise.
ObjectHandle constructInstance(ObjectHandle classObject) {
    RuntimeClass* cls = classOfClassObject(classObject);
    if (!cls) {
        throwException("java/lang/IllegalArgumentException", "Array Object");
        return 0;
    }
    MethodRef init = lookupMethod(cls, "<init>", "()V", false);
    bool usable = (cls->flags & ACC_PUBLIC) && !(cls->flags & (ACC_ABSTRACT | ACC_INTERFACE)) && init.method &&
                  (init.method->flags & ACC_PUBLIC);
    if (!usable) {
        throwException("java/lang/IllegalArgumentException", dottedName(cls->name));
        return 0;
    }
    if (!initialiseClass(cls)) return 0;
    ObjectHandle object = newObject(cls);
    if (!object) return 0;
    RootScope keep(object);
    Slot args[1] = {object};
    callMethod(init.owner, init.method, args, 1, nullptr);
    return PendingException ? 0 : object;
}

bool nullClass(ObjectHandle classObject) {
    if (classObject) return false;
    throwException("java/lang/NullPointerException");
    return true;
}

}  // namespace

// put(o): null when the cache took o, o when it refused.
Slot cachePutNative(Slot* args) { return cachePut(argObject(args, 0)); }

Slot cacheTryGetNative(Slot* args) {
    ObjectHandle classObject = argObject(args, 0);
    if (nullClass(classObject)) return 0;
    return cacheTryGet(classObject);
}

Slot cacheGetNative(Slot* args) {
    ObjectHandle classObject = argObject(args, 0);
    if (nullClass(classObject)) return 0;
    ObjectHandle cached = cacheTryGet(classObject);
    if (cached || PendingException) return cached;
    return constructInstance(classObject);
}

Slot cacheClearNative(Slot* args) {
    ObjectHandle classObject = argObject(args, 0);
    cacheClear(classObject);
    return classObject;
}

}  // namespace kiv::natives
