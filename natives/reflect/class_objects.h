// java/lang/Class objects: one per RuntimeClass (made on first request and
// kept for the life of the VM) and one per array or primitive descriptor.
// Slot layout of java/lang/Class: nativeClass (class registry id), typeName,
// classLoaderForTarget, name, nativeWeakSet, myReflect.
#pragma once
#include <string_view>

#include "classload/runtime_class.h"
#include "memory/object_handle.h"

namespace kiv {

enum ClassObjectSlot {
    CLASS_SLOT_NATIVE_CLASS = 0,
    CLASS_SLOT_TYPE_NAME = 1,
    CLASS_SLOT_LOADER = 2,
    CLASS_SLOT_NAME = 3,
    CLASS_SLOT_WEAK_SET = 4,
    CLASS_SLOT_REFLECT = 5,
};

// The Class object of a class; 0 with an exception pending when it cannot be made.
ObjectHandle classObjectOf(RuntimeClass* cls);
// The Class object of an array or primitive type descriptor ("[I", "I", ...);
// a descriptor "Lname;" gives the class's own Class object when it loads.
ObjectHandle classObjectForDescriptor(std::string_view descriptor);
// The Class object of an object's class, or of an array's descriptor.
ObjectHandle classObjectOfValue(ObjectHandle object);
// The RuntimeClass behind a Class object, nullptr for arrays and primitives.
RuntimeClass* classOfClassObject(ObjectHandle classObject);
// The descriptor of an array value with "/" kept (e.g. "[Ljava/lang/String;").
std::string arrayDescriptor(ObjectHandle array);
// Visits every Class object held by the two tables (roots for the collector).
void forEachClassObject(void (*visit)(ObjectHandle, void*), void* context);

}  // namespace kiv
