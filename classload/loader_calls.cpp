// Asking a Java class loader for a class: the one call-in class lookup makes
// into Java code besides the class initialisers.
#include <string>

#include "classload/class_lookup.h"
#include "engine/exceptions.h"
#include "engine/interpreter.h"
#include "memory/objects.h"
#include "natives/reflect/class_objects.h"

namespace kiv {

RuntimeClass* callLoaderLoadClass(ObjectHandle loader, std::string_view name) {
    RuntimeClass* loaderClass = classOf(loader);
    if (!loaderClass) return nullptr;
    MethodRef loadClass = lookupMethod(loaderClass, "loadClass", "(Ljava/lang/String;Z)Ljava/lang/Class;", true);
    if (!loadClass.method || loadClass.method->isStatic()) return nullptr;

    std::string dotted(name);
    for (char& ch : dotted) {
        if (ch == '/') ch = '.';
    }
    ObjectHandle text = newStringUtf8(dotted);
    if (!text) return nullptr;
    // Nothing allocates between making the name and handing it to the
    // interpreter, which keeps its arguments on its own stack.
    Slot args[3] = {loader, text, 1};
    Slot result = 0;
    interpret(loadClass.owner, loadClass.method, args, 3, &result, nullptr);
    if (PendingException) return nullptr;
    return result ? classOfClassObject(result) : nullptr;
}

}  // namespace kiv
