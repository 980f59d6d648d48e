// The VM-private opcodes of generated proxy methods: packargs boxes the
// method's arguments into an Object[]; unboxret turns the boxed result of
// Proxy.invoke back into slots.
#include <string>

#include "classload/class_lookup.h"
#include "engine/exceptions.h"
#include "engine/interpreter_internal.h"
#include "engine/object_fields.h"
#include "engine/opcodes.h"
#include "memory/objects.h"

namespace kiv {

namespace {

// Box class for a primitive descriptor letter, loaded on first use.
RuntimeClass* boxClass(char letter) {
    // Cache indexed by the letter's character code; every accepted letter is ASCII, below 128. A
    // failed lookup leaves the slot null, so it is tried again on the next call.
    static RuntimeClass* classes[128] = {};
    const char* name = nullptr;
    switch (letter) {
    case 'B': name = "java/lang/Byte"; break;
    case 'C': name = "java/lang/Character"; break;
    case 'S': name = "java/lang/Short"; break;
    case 'I': name = "java/lang/Integer"; break;
    case 'F': name = "java/lang/Float"; break;
    case 'Z': name = "java/lang/Boolean"; break;
    case 'J': name = "java/lang/Long"; break;
    case 'D': name = "java/lang/Double"; break;
    default: return nullptr;
    }
    // A reference to the cache slot, so a class that is found gets stored for later calls.
    RuntimeClass*& cls = classes[static_cast<unsigned char>(letter)];
    if (!cls) cls = findClass(name);
    return cls;
}

}  // namespace

// The proxy's "method" field leads to the reflected method, whose "methodSpecs" string holds its
// descriptor. locals[0] is the receiver and parameters start at local 1; long and double take two
// locals. out gets receiver, method object and array, in that order.
bool packArguments(ObjectHandle methodObject, const Slot* locals, Slot* out) {
    ObjectHandle reflected = readField(methodObject, "method");
    ObjectHandle specs = readField(reflected, "methodSpecs");
    if (!specs) {
        throwException("java/lang/NullPointerException");
        return false;
    }
    std::string descriptor = stringToUtf8(specs);
    // Count the parameters first.
    std::string letters;
    // Each parameter is reduced to one letter: arrays become '[' and classes 'L'. For example,
    // "(I[JLjava/lang/String;)V" gives "I[L", and "[[Ljava/lang/Object;" gives a single '['.
    for (size_t i = 1; i < descriptor.size() && descriptor[i] != ')'; ++i) {
        char ch = descriptor[i];
        letters += ch;
        if (ch == '[') {
            while (i < descriptor.size() && descriptor[i] == '[') ++i;
            if (i < descriptor.size() && descriptor[i] == 'L') i = descriptor.find(';', i);
            if (i == std::string::npos) break;
        } else if (ch == 'L') {
            i = descriptor.find(';', i);
            if (i == std::string::npos) break;
        }
    }
    RuntimeClass* objectClass = findClass("java/lang/Object");
    ObjectHandle array = newObjectArray(objectClass, static_cast<int32_t>(letters.size()));
    if (!array) return false;
    // Keeps the array rooted while the boxes below are allocated.
    RootScope keep(array);
    int local = 1;
    for (size_t i = 0; i < letters.size(); ++i) {
        char ch = letters[i];
        ObjectHandle value;
        if (ch == 'L' || ch == '[') {
            value = locals[local++];
        } else {
            RuntimeClass* box = boxClass(ch);
            if (!box) {
                if (!PendingException) throwException("java/lang/NoClassDefFoundError");
                return false;
            }
            value = newObject(box);
            if (!value) return false;
            Slot* slots = objectSlots(storageOf(value));
            slots[0] = locals[local++];
            // A long or double parameter fills both slots of its box from two consecutive locals.
            if (ch == 'J' || ch == 'D') slots[1] = locals[local++];
        }
        reinterpret_cast<Slot*>(arrayElements(array))[i] = value;
    }
    out[0] = locals[0];
    out[1] = methodObject;
    out[2] = array;
    return true;
}

// The top of the stack holds the boxed result of Proxy.invoke. Void and reference returns leave it
// unchanged. A primitive is replaced by the box's slot 0; for long and double, slot 1 is pushed
// too and pushed reports the extra slot. For example, an Integer holding 5 becomes 5.
void unboxReturn(uint8_t returnOpcode, Slot* sp, int* pushed) {
    *pushed = 0;
    if (returnOpcode == OP_return_ || returnOpcode == OP_areturn) return;
    uint8_t* storage = storageOf(sp[-1]);
    // A null result, or an array in place of a box, gives NullPointerException.
    if (!storage || isArray(sp[-1])) {
        throwException("java/lang/NullPointerException");
        return;
    }
    const Slot* slots = objectSlots(storage);
    sp[-1] = slots[0];
    if (returnOpcode == OP_lreturn || returnOpcode == OP_dreturn) {
        sp[0] = slots[1];
        *pushed = 1;
    }
}

}  // namespace kiv
