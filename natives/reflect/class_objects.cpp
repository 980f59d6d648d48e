// Class object tables: by class registry id for ordinary classes, by
// descriptor text for arrays and primitive types. Both are collector roots.
#include "natives/reflect/class_objects.h"

#include <string>
#include <unordered_map>

#include "classload/class_lookup.h"
#include "memory/objects.h"

namespace kiv {

namespace {

// Function-local statics are built on first use. Entries are never removed, so each Class object
// lives as long as the VM, and forEachClassObject reports them to the collector.
std::unordered_map<uint32_t, ObjectHandle>& classTable() {
    static std::unordered_map<uint32_t, ObjectHandle> table;
    return table;
}
std::unordered_map<std::string, ObjectHandle>& descriptorTable() {
    static std::unordered_map<std::string, ObjectHandle> table;
    return table;
}

// Cached only after a successful lookup; a failed lookup is tried again on the next call.
RuntimeClass* classClass() {
    static RuntimeClass* cls = nullptr;
    if (!cls) cls = findClass("java/lang/Class");
    return cls;
}

// A new Class object with its type name; 0 on failure (exception pending).
ObjectHandle makeClassObject(uint32_t classId, std::string_view typeName, ObjectHandle loader) {
    RuntimeClass* cc = classClass();
    if (!cc) return 0;
    ObjectHandle object = newObject(cc);
    if (!object) return 0;
    // The new object stays rooted while the type name is interned, because interning may allocate.
    RootScope keep(object);
    ObjectHandle name = internUtf8(reinterpret_cast<const uint8_t*>(typeName.data()), typeName.size());
    if (!name) return 0;
    Slot* slots = objectSlots(storageOf(object));
    // A class id of 0 marks array and primitive Class objects, which classOfClassObject maps to
    // nullptr. The name, weak set and reflect slots keep whatever newObject gave them.
    slots[CLASS_SLOT_NATIVE_CLASS] = classId;
    slots[CLASS_SLOT_TYPE_NAME] = name;
    slots[CLASS_SLOT_LOADER] = loader;
    return object;
}

}  // namespace

ObjectHandle classObjectOf(RuntimeClass* cls) {
    if (!cls) return 0;
    // The RuntimeClass's own pointer is the fast path. A table hit refills that pointer.
    if (cls->classObject) return cls->classObject;
    auto& table = classTable();
    auto it = table.find(cls->id);
    if (it != table.end()) return cls->classObject = it->second;
    // The type name is in descriptor form: "java/lang/String" gives "Ljava/lang/String;".
    std::string typeName = "L" + std::string(cls->name) + ";";
    ObjectHandle object = makeClassObject(cls->id, typeName, cls->loader);
    if (!object) return 0;
    table[cls->id] = object;
    cls->classObject = object;
    return object;
}

ObjectHandle classObjectForDescriptor(std::string_view descriptor) {
    // Because the size must exceed 2, "L;" falls through to the descriptor table.
    if (descriptor.size() > 2 && descriptor.front() == 'L' && descriptor.back() == ';') {
        // A Class object is no active use: the class is loaded, not initialised.
        RuntimeClass* cls = loadClassNamed(descriptor.substr(1, descriptor.size() - 2));
        return cls ? classObjectOf(cls) : 0;
    }
    // Array and primitive Class objects are keyed by the dotted descriptor, so
    // "[Ljava/lang/String;" and "[Ljava.lang.String;" name one Class.
    auto& table = descriptorTable();
    std::string key(descriptor);
    for (char& ch : key)
        if (ch == '/') ch = '.';
    auto it = table.find(key);
    if (it != table.end()) return it->second;
    // Array and primitive Class objects have id 0 and no loader. A failed creation is not stored,
    // so the next call tries again.
    ObjectHandle object = makeClassObject(0, key, 0);
    if (object) table.emplace(std::move(key), object);
    return object;
}

std::string arrayDescriptor(ObjectHandle array) {
    std::string d = "[";
    // A primitive array gets its element letter, so an int array gives "[I". An object array whose
    // element class is unknown falls back to "[Ljava/lang/Object;".
    switch (uint32_t type = arrayElementType(array)) {
    case ELEM_OBJECT: {
        RuntimeClass* element = arrayElementClass(array);
        d += "L";
        d += element ? std::string(element->name) : std::string("java/lang/Object");
        d += ";";
        break;
    }
    case ELEM_ARRAY:
        d += arrayElementDescriptor(array);
        break;
    default:
        d += elementDescriptorLetter(type);
        break;
    }
    return d;
}

ObjectHandle classObjectOfValue(ObjectHandle object) {
    if (!object || !storageOf(object)) return 0;
    if (isArray(object)) return classObjectForDescriptor(arrayDescriptor(object));
    return classObjectOf(classOf(object));
}

RuntimeClass* classOfClassObject(ObjectHandle classObject) {
    uint8_t* storage = storageOf(classObject);
    if (!storage) return nullptr;
    Slot id = objectSlots(storage)[CLASS_SLOT_NATIVE_CLASS];
    // An id of 0 means an array or primitive Class object.
    return id ? classByRegistryId(id) : nullptr;
}

void forEachClassObject(void (*visit)(ObjectHandle, void*), void* context) {
    for (auto& [id, object] : classTable()) visit(object, context);
    for (auto& [text, object] : descriptorTable()) visit(object, context);
}

}  // namespace kiv
