// Field access by name over the class model's field search.
#include "engine/object_fields.h"

#include "classload/class_lookup.h"
#include "memory/objects.h"

namespace kiv {

// Walks from the object's class up through its superclasses, skipping static fields. The first
// match wins, so a subclass field hides a superclass field of the same name. An empty descriptor
// matches any type.
RuntimeField* instanceField(ObjectHandle object, std::string_view name, std::string_view descriptor) {
    if (!object || !storageOf(object) || isArray(object)) return nullptr;
    RuntimeClass* cls = classOf(object);
    for (RuntimeClass* k = cls; k; k = k->superclass()) {
        for (uint16_t i = 0; i < k->fieldCount; ++i) {
            RuntimeField* f = &k->fields[i];
            if (f->flags & ACC_STATIC) continue;
            if (fieldName(f, k) != name) continue;
            if (!descriptor.empty() && fieldDescriptor(f, k) != descriptor) continue;
            return f;
        }
    }
    return nullptr;
}

// f->slot is the field's index among the object's slots; for long and double it is the first of
// their two slots.
Slot* fieldSlot(ObjectHandle object, std::string_view name, std::string_view descriptor) {
    RuntimeField* f = instanceField(object, name, descriptor);
    if (!f) return nullptr;
    return objectSlots(storageOf(object)) + f->slot;
}

// fallback is returned when the object is null or an array, or the field is absent.
Slot readField(ObjectHandle object, std::string_view name, Slot fallback) {
    Slot* s = fieldSlot(object, name);
    return s ? *s : fallback;
}

// Returns false and leaves the object unchanged when there is no such field.
bool writeField(ObjectHandle object, std::string_view name, Slot value) {
    Slot* s = fieldSlot(object, name);
    if (!s) return false;
    *s = value;
    return true;
}

}  // namespace kiv
