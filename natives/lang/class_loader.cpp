// Natives of java/lang/ClassLoader: the chain of created loaders and
// defineClass.
#include "engine/bytecode_verifier.h"
#include <optional>
#include <string>

#include "classload/class_lookup.h"
#include "classload/class_tables.h"
#include "engine/exceptions.h"
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "engine/object_fields.h"
#include "memory/objects.h"
#include "natives/reflect/class_objects.h"

namespace kiv {

namespace {
// The most recently created loader. Each loader's `nextLoader` keeps the one
// made before it, so the newest keeps every earlier loader (and its classes)
// alive; this handle is the head of that chain and a collector root.
ObjectHandle newestLoader = 0;
}  // namespace

void forEachLoaderChainRoot(void (*visit)(uint32_t, void*), void* context) { visit(newestLoader, context); }

}  // namespace kiv

namespace kiv::natives {

Slot classLoaderNativeCreate(Slot* args) {
    ObjectHandle loader = argObject(args, 0);
    writeField(loader, "nextLoader", newestLoader);
    newestLoader = loader;
    return 0;
}

namespace {

// Defines data[offset .. offset+length-1] for `loader`. A null name means
// "whatever class the bytes hold", as in Java.
Slot defineFor(ObjectHandle loader, ObjectHandle name, ObjectHandle data, int32_t offset, int32_t length,
               bool proxy = false) {
    if (!data || !storageOf(data)) {
        throwException("java/lang/NullPointerException");
        return 0;
    }
    if (!isArray(data) || elementSize(arrayElementType(data)) != 1 || offset < 0 || length < 0 ||
        static_cast<int64_t>(offset) + length > arrayLength(data)) {
        throwException("java/lang/ArrayIndexOutOfBoundsException");
        return 0;
    }
    const uint8_t* bytes = arrayElements(data) + offset;
    std::string className;
    if (name) {
        className = stringToUtf8(name);
        for (char& c : className)
            if (c == '.') c = '/';
    } else {
        std::optional<std::string> inBytes = classFileName(bytes, static_cast<size_t>(length));
        if (!inBytes) {
            throwException("java/lang/ClassFormatError", "Incompatible magic value or truncated class file");
            return 0;
        }
        className = *inBytes;
    }
    RuntimeClass* cls = defineClass(className, bytes, static_cast<size_t>(length), loader);
    if (cls && proxy) cls->kind |= KIND_PROXY;   // its code may use the proxy opcodes
    return cls ? classObjectOf(cls) : 0;
}

}  // namespace

// findDefined(name): the class of that (dotted) name this loader defined, or null.
Slot classLoaderFindDefined(Slot* args) {
    ObjectHandle loader = argObject(args, 0), name = argObject(args, 1);
    if (!name) return 0;
    std::string className = stringToUtf8(name);
    for (char& c : className)
        if (c == '.') c = '/';
    RuntimeClass* cls = searchDefinedBy(className, loader);
    return cls && cls->linked ? classObjectOf(cls) : 0;
}

// defineClass(name, data, offset, length) on this loader.
Slot classLoaderDefineClass(Slot* args) {
    return defineFor(argObject(args, 0), argObject(args, 1), argObject(args, 2), argInt(args, 3), argInt(args, 4));
}

// Proxy.createClass(loader, name, data, offset, length): defineClass with the
// loader passed first; a null loader defines the class as one of the VM's own
// (the proxy then resolves its interfaces through the class path).
Slot proxyCreateClass(Slot* args) {
    return defineFor(argObject(args, 0), argObject(args, 1), argObject(args, 2), argInt(args, 3), argInt(args, 4), true);
}

}  // namespace kiv::natives
