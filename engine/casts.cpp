// checkcast and instanceof: a one-entry cast cache (object class, current
// class, constant index), a per-class memory of the last class an instance
// passed, then the class test; array types use the array-descriptor rule.
#include <string>
#include <vector>

#include "classload/class_lookup.h"
#include "engine/array_types.h"
#include "engine/constant_pool.h"
#include "engine/exceptions.h"
#include "engine/interpreter_internal.h"
#include "engine/resolve.h"
#include "memory/objects.h"
#include "natives/reflect/class_objects.h"

namespace kiv {

namespace {

struct CastCache {
    const RuntimeClass* objectClass = nullptr;
    const RuntimeClass* currentClass = nullptr;
    uint16_t index = 0;
} castCache;

// Per class id: the last class an instance of that class was cast to.
std::vector<RuntimeClass*>& lastPassed() {
    static std::vector<RuntimeClass*> table;
    return table;
}

bool isArrayAssignableTo(RuntimeClass* target) {
    // Arrays are Objects, Cloneable and Serializable.
    return target->name == "java/lang/Object" || target->name == "java/lang/Cloneable" ||
           target->name == "java/io/Serializable";
}

}  // namespace

bool castPasses(RuntimeClass* current, uint16_t index, ObjectHandle object) {
    if (!storageOf(object)) return false;
    RuntimeClass* objectClass = isArray(object) ? nullptr : classOf(object);
    if (objectClass && castCache.objectClass == objectClass && castCache.currentClass == current &&
        castCache.index == index)
        return true;
    bool passes = false;
    RuntimeClass* target = resolveClassRef(current, index, false);
    if (target) {
        if (!objectClass) {
            passes = isArrayAssignableTo(target);
        } else {
            auto& memory = lastPassed();
            if (objectClass->id < memory.size() && memory[objectClass->id] == target) {
                passes = true;
            } else if (isAssignable(objectClass, target)) {
                passes = true;
                if (objectClass->id >= memory.size()) memory.resize(objectClass->id + 1, nullptr);
                memory[objectClass->id] = target;
            }
        }
    } else if (constantTag(current, index) == CONSTANT_Class) {
        std::string_view name = constantName(index, current);
        if (name.size() >= 2 && name[0] == '[') passes = objectClass == nullptr && arrayMatchesDescriptor(object, name);
    }
    if (passes && objectClass) castCache = CastCache{objectClass, current, index};
    return passes;
}

void raiseClassCast(ObjectHandle object) {
    if (isArray(object)) {
        throwException("java/lang/ClassCastException", arrayDescriptor(object));
        return;
    }
    RuntimeClass* cls = classOf(object);
    if (cls && !cls->name.empty()) throwException("java/lang/ClassCastException", cls->name);
    else throwException("java/lang/ClassCastException");
}

}  // namespace kiv
