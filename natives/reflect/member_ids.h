// Reflection objects keep their RuntimeField, RuntimeMethod and RuntimeClass
// as 32-bit ids in int fields: methods and classes by registry id, fields as
// (declaring class id << 16) | field index, since fields have no registry.
#pragma once
#include <cstdint>

#include "classload/class_lookup.h"
#include "classload/runtime_class.h"

namespace kiv {

inline uint32_t fieldId(const RuntimeClass* owner, const RuntimeField* field) {
    return owner->id << 16 | static_cast<uint32_t>(field - owner->fields);
}

inline RuntimeField* fieldById(uint32_t id, RuntimeClass** owner) {
    RuntimeClass* cls = id ? classByRegistryId(id >> 16) : nullptr;
    uint32_t index = id & 0xFFFF;
    if (!cls || index >= cls->fieldCount) return nullptr;
    if (owner) *owner = cls;
    return &cls->fields[index];
}

}  // namespace kiv
