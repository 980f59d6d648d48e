// Natives of java/lang/ClassLoader: the chain of created loaders and
// defineClass.
#include <string>

#include "classload/class_lookup.h"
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

// defineClass(name, data, offset, length) on this loader.
Slot classLoaderDefineClass(Slot* args) {
    ObjectHandle loader = argObject(args, 0), name = argObject(args, 1), data = argObject(args, 2);
    int32_t offset = argInt(args, 3), length = argInt(args, 4);
    if (!name || !data || !storageOf(data)) {
        throwException("java/lang/NullPointerException");
        return 0;
    }
    if (!isArray(data) || elementSize(arrayElementType(data)) != 1 || offset < 0 || length < 0 ||
        static_cast<int64_t>(offset) + length > arrayLength(data)) {
        throwException("java/lang/ArrayIndexOutOfBoundsException");
        return 0;
    }
    std::string className = stringToUtf8(name);
    for (char& c : className)
        if (c == '.') c = '/';
    RuntimeClass* cls = defineClass(className, arrayElements(data) + offset, static_cast<size_t>(length), loader);
    return cls ? classObjectOf(cls) : 0;
}

}  // namespace kiv::natives
