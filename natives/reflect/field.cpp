// Natives of kiv/reflect/Field and the field queries of kiv/reflect/Reflect:
// Field objects are filled from RuntimeFields; values pass through
// kiv/sys/Wrapper by the Wrapper rules, without type conversion (the class
// library checks types before calling).
#include <string>
#include <vector>

#include "classload/class_lookup.h"
#include "engine/exceptions.h"
#include "engine/native_class_use.h"
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "engine/object_fields.h"
#include "engine/wrapper.h"
#include "memory/objects.h"
#include "natives/reflect/class_objects.h"
#include "natives/reflect/member_ids.h"

namespace kiv::natives {

namespace {

// Bits of the `which` argument. DECLARED limits a search to the class's own fields. SYSTEM accepts
// any field and reports it as public.
constexpr int32_t DECLARED = 1;
constexpr int32_t SYSTEM = 4;

// Reads the class registry id that setupReflect stores in nativeClass.
RuntimeClass* reflectClass(ObjectHandle reflect) { return classByRegistryId(readField(reflect, "nativeClass")); }

// Fills (or makes, when `target` is 0) a kiv/reflect/Field.
ObjectHandle fillField(ObjectHandle target, RuntimeField* field, RuntimeClass* owner, ObjectHandle reflect,
                       ObjectHandle givenName) {
    ObjectHandle object = target;
    if (!object) {
        RuntimeClass* fieldClass = findClass("kiv/reflect/Field");
        if (!fieldClass) return 0;
        object = newObject(fieldClass);
        if (!object) return 0;
    }
    // Each new object is rooted before the next allocation, so earlier ones survive a collection.
    RootScope keep(object);
    // A given name, as from nativeGetField, is reused instead of making a new String.
    ObjectHandle name = givenName ? givenName : newStringUtf8(fieldName(field, owner));
    if (!name) return 0;
    RootScope keepName(name);
    std::string_view descriptor = fieldDescriptor(field, owner);
    ObjectHandle type = newStringUtf8(descriptor);
    if (!type) return 0;
    RootScope keepType(type);
    ObjectHandle declaring = classObjectOf(owner);
    if (!declaring) return 0;
    // Packs the field with fieldId from member_ids.h: class id 3 with field index 2 gives 0x30002.
    writeField(object, "_field_", fieldId(owner, field));
    // The wrapper letter is the descriptor's first character: 'I' for int, 'L' for objects, '['
    // for arrays, and 0 when the descriptor is empty.
    writeField(object, "wrapperType", descriptor.empty() ? 0u : static_cast<Slot>(descriptor[0]));
    writeField(object, "fullType", type);
    writeField(object, "modifiers", field->flags);
    writeField(object, "declaringClass", declaring);
    writeField(object, "reflect", reflect);
    writeField(object, "fieldName", name);
    return object;
}

// The field's slots for a value access, nullptr when refused.
Slot* valueSlots(ObjectHandle fieldObject, ObjectHandle object, char* letter) {
    RuntimeClass* owner = nullptr;
    RuntimeField* field = fieldById(readField(fieldObject, "_field_"), &owner);
    if (!field) return nullptr;
    // Access is granted when either the field itself or the Field object's modifiers are public.
    // SYSTEM lookups rewrite the modifiers to public, so their Field objects pass.
    if (!(field->flags & ACC_PUBLIC) && !(readField(fieldObject, "modifiers") & ACC_PUBLIC)) return nullptr;
    *letter = static_cast<char>(readField(fieldObject, "wrapperType"));
    if (field->flags & ACC_STATIC) {
        // A static field's class is initialised by its first use.
        // (Deferred: the native returns and runs again after the initialiser.)
        if (owner && useClassFromNative(owner) != ClassUse::Ready) return nullptr;
        // A static value lives in the field's staticStorage, and the object argument is not used.
        return field->staticStorage;
    }
    uint8_t* storage = storageOf(object);
    // An instance value needs a non-array object; its slots start at field->slot.
    if (!storage || isArray(object)) return nullptr;
    return objectSlots(storage) + field->slot;
}

}  // namespace

Slot fieldNativeGetValue(Slot* args) {
    ObjectHandle wrapper = argObject(args, 2);
    char letter = 0;
    // A null wrapper, a refused access or a deferred initialisation returns 0 and leaves the
    // wrapper untouched.
    Slot* slots = wrapper ? valueSlots(argObject(args, 0), argObject(args, 1), &letter) : nullptr;
    if (!slots) return 0;
    slotsToWrapper(wrapper, letter, slots);
    return wrapper;
}

Slot fieldNativeSetValue(Slot* args) {
    ObjectHandle wrapper = argObject(args, 2);
    char letter = 0;
    Slot* slots = wrapper ? valueSlots(argObject(args, 0), argObject(args, 1), &letter) : nullptr;
    if (!slots) return 0;
    // The wrapper's type is set to the field's letter before its value is read.
    writeField(wrapper, "type", static_cast<Slot>(letter));
    Slot value[2] = {0, 0};
    int count = wrapperToSlots(wrapper, letter, value);
    slots[0] = value[0];
    // The second slot is written only when wrapperToSlots reports two.
    if (count == 2) slots[1] = value[1];
    return wrapper;
}

// getFields(which): DECLARED gives the class's own fields; otherwise the
// public fields of the class and its superclasses that are public classes.
Slot reflectGetFields(Slot* args) {
    ObjectHandle reflect = argObject(args, 0);
    int32_t which = argInt(args, 1);
    RuntimeClass* cls = reflectClass(reflect);
    if (!cls) return 0;
    std::vector<std::pair<RuntimeField*, RuntimeClass*>> found;
    // With DECLARED the loop stops after cls. Otherwise it climbs the superclasses, skipping every
    // non-public class, cls included.
    for (RuntimeClass* k = cls; k; k = (which & DECLARED) ? nullptr : k->superclass()) {
        if (!(which & DECLARED) && !(k->flags & ACC_PUBLIC)) continue;
        for (uint16_t i = 0; i < k->fieldCount; ++i)
            if ((which & DECLARED) || (k->fields[i].flags & ACC_PUBLIC)) found.push_back({&k->fields[i], k});
    }
    std::vector<ObjectHandle> objects;
    for (auto& [field, owner] : found) {
        ObjectHandle object = fillField(0, field, owner, reflect, 0);
        // Each Field object is pushed as a root so later allocations keep it alive. The first
        // failure stops the loop.
        if (!object || pushRoot(object) != 0) break;
        objects.push_back(object);
    }
    ObjectHandle array = 0;
    // An array is made only when every Field was made. The roots pushed are popped in every case.
    if (objects.size() == found.size()) {
        if (RuntimeClass* fieldClass = findClass("kiv/reflect/Field")) {
            array = newObjectArray(fieldClass, static_cast<int32_t>(objects.size()));
            for (size_t i = 0; array && i < objects.size(); ++i)
                reinterpret_cast<Slot*>(arrayElements(array))[i] = objects[i];
        }
    }
    for (size_t i = 0; i < objects.size(); ++i) popRoot();
    return array;
}

// nativeGetField(name, which, field): by name alone, first match wins.
Slot reflectNativeGetField(Slot* args) {
    ObjectHandle reflect = argObject(args, 0), name = argObject(args, 1), target = argObject(args, 3);
    int32_t which = argInt(args, 2);
    RuntimeClass* cls = reflectClass(reflect);
    if (!cls || !name) return 0;
    std::string wanted = stringToUtf8(name);
    for (RuntimeClass* k = cls; k; k = (which & DECLARED) ? nullptr : k->superclass()) {
        for (uint16_t i = 0; i < k->fieldCount; ++i) {
            RuntimeField* f = &k->fields[i];
            if (fieldName(f, k) != wanted) continue;
            bool accepted = (which & (SYSTEM | DECLARED)) || ((f->flags & ACC_PUBLIC) && (k->flags & ACC_PUBLIC));
            // The first field with the name decides the answer. A refused match returns 0 without
            // looking at superclasses.
            if (!accepted) return 0;
            ObjectHandle object = fillField(target, f, k, reflect, name);
            if (!object) return 0;
            if (which & SYSTEM)
                writeField(object, "modifiers", (f->flags & ~(ACC_PRIVATE | ACC_PROTECTED)) | ACC_PUBLIC);
            return 1;
        }
    }
    return 0;
}

// getExceptionTypes(): the classes of the method's Exceptions attribute.
Slot methodConstructorGetExceptionTypes(Slot* args) {
    RuntimeMethod* method = methodByRegistryId(readField(argObject(args, 0), "_method_"));
    RuntimeClass* owner = classByRegistryId(readField(argObject(args, 0), "_vclass_"));
    if (!method || !owner) return 0;
    const uint8_t* body = method->extras ? method->extras->exceptions : nullptr;
    // The Exceptions data is a u2 count followed by u2 constant-pool indexes, resolved through the
    // owner's pool.
    uint16_t count = body ? static_cast<uint16_t>(body[0] << 8 | body[1]) : 0;
    std::vector<ObjectHandle> classes;
    for (uint16_t i = 0; i < count; ++i) {
        const uint8_t* p = body + 2 + 2 * i;
        RuntimeClass* k = findClassFor(constantName(static_cast<uint16_t>(p[0] << 8 | p[1]), owner), owner);
        ObjectHandle object = k ? classObjectOf(k) : 0;
        // One class that cannot be found or wrapped makes the whole answer 0.
        if (!object) return 0;
        classes.push_back(object);
    }
    ObjectHandle array = newObjectArray(findClass("java/lang/Class"), count);
    for (size_t i = 0; array && i < classes.size(); ++i) reinterpret_cast<Slot*>(arrayElements(array))[i] = classes[i];
    return array;
}

}  // namespace kiv::natives
