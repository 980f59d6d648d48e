// Binding natives: system classes from the built-in table at class load;
// everything else (and anything the table lacks) at the first call, from
// library exports named "Kni_<class>_<method>" (second form: one more "_"),
// then the "kiv/" fallback to stubZero.
#include "engine/native_binding.h"

#include <string>

#include "classload/class_lookup.h"
#include "classpath/native_libraries.h"
#include "engine/exceptions.h"
#include "engine/interpreter.h"
#include "engine/library_natives.h"

namespace kiv {

namespace {

NativeFunction* slotOf(RuntimeMethod* method) {
    return method->nativeSlot ? method->nativeSlot : &method->native;
}

}  // namespace

// Clears the upper result word too, so a long or double native that falls
// back here reads as 0 rather than as whatever the last wide result left.
Slot stubZero(Slot*) {
    ReturnCell = 0;
    return 0;
}

Slot stubUnsatisfied(Slot*) {
    throwException("java/lang/UnsatisfiedLinkError");
    return 0;
}

namespace natives {
Slot stubZeroNative(Slot* args) { return stubZero(args); }
Slot stubUnsatisfiedNative(Slot* args) { return stubUnsatisfied(args); }
}  // namespace natives

void bindAtLoad(RuntimeClass* cls, RuntimeMethod* method) {
    if (!cls || !method || !(method->flags & ACC_NATIVE) || !cls->isSystem()) return;
    uint32_t hash = nativeHash(cls->name, methodName(method), methodDescriptor(method));
    if (NativeFunction fn = findBuiltinNative(hash)) *slotOf(method) = fn;
}

NativeFunction bindAtCall(RuntimeClass* cls, RuntimeMethod* method) {
    if (!method) return nullptr;
    NativeFunction* slot = slotOf(method);
    if (*slot) return *slot;
    if (!cls) return nullptr;   // built-in array methods are always bound
    std::string exportName = "Kni_" + std::string(cls->name) + "_" + std::string(methodName(method));
    for (char& ch : exportName)
        if (ch == '/') ch = '_';
    void* symbol = findLibrarySymbol(exportName.c_str());
    bool secondForm = false;
    if (!symbol) {
        exportName += '_';
        symbol = findLibrarySymbol(exportName.c_str());
        secondForm = symbol != nullptr;
    }
    if (symbol) {
        method->nativeBinding = static_cast<uint8_t>(1 | (secondForm ? 2 : 0));
        registerLibraryNative(method, symbol);
        *slot = &callLibraryNative;
        return *slot;
    }
    // Unknown natives of the VM's own packages quietly return 0.
    if (cls->name.size() >= 5 && cls->name.substr(0, 4) == "kiv/") {
        *slot = &stubZero;
        return *slot;
    }
    return nullptr;
}

}  // namespace kiv
