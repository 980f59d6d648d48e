// Classes defined by Java class loaders, and their unloading.
#include <cstdlib>

#include "classload/class_constants.h"
#include "classload/class_lookup.h"
#include "classload/class_tables.h"

namespace kiv {

RuntimeClass* defineClass(std::string_view name, const uint8_t* bytes, size_t length, ObjectHandle loader) {
    // parseClass makes the security check ("kiv/" and "java/" names are the
    // VM's own) and the name check against the class's this-class constant;
    // the bytes are copied because the byte array may move or die.
    return parseClass(name, loader, bytes, length, true, nullptr);
}

void unloadClass(RuntimeClass* cls) {
    if (!cls || !cls->loader) return;   // the VM's own classes live in class memory for the run
    forgetResolvedConstants(cls);
    unregisterClass(cls);
    std::free(cls->ownedBytes);
    std::free(cls->constantOffsets);
    std::free(cls->ancestors);
    for (uint16_t i = 0; i < cls->fieldCount && cls->fields; ++i) std::free(cls->fields[i].staticStorage);
    std::free(cls->fields);
    std::free(cls->referenceMap);
    for (uint16_t i = 0; i < cls->methodCount && cls->methods; ++i) {
        MethodExtras* extras = cls->methods[i].extras;
        if (!extras) continue;
        std::free(const_cast<ExceptionTableEntry*>(extras->exceptionTable));
        std::free(extras);
    }
    std::free(cls->methods);
    std::free(cls->methodTable);
    // The interface cache belongs to the invocation code, which frees its own records.
    std::free(cls);
}

}  // namespace kiv
