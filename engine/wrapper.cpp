// kiv/sys/Wrapper conversions by field name.
#include "engine/wrapper.h"

#include "engine/object_fields.h"

namespace kiv {

namespace {
// True for the descriptor letters whose value fits in the first slot of longValue: byte, char,
// short, int and boolean; long is excluded because it takes two slots.
bool isIntLetter(char c) { return c == 'B' || c == 'C' || c == 'S' || c == 'I' || c == 'Z'; }
}

// Goes by the letter alone and never checks the wrapper's `type` field; a missing field gives
// zeros. For example, 'F' narrows the double in doubleValue to a float in one slot, and any letter
// not handled above copies objValue as a reference.
int wrapperToSlots(ObjectHandle wrapper, char letter, Slot* out) {
    if (isIntLetter(letter)) {
        const Slot* v = fieldSlot(wrapper, "longValue");
        out[0] = v ? v[0] : 0;
        return 1;
    }
    if (letter == 'F') {
        const Slot* v = fieldSlot(wrapper, "doubleValue");
        out[0] = floatToSlot(v ? static_cast<float>(loadDouble(v)) : 0.0f);
        return 1;
    }
    if (letter == 'J' || letter == 'D') {
        const Slot* v = fieldSlot(wrapper, letter == 'J' ? "longValue" : "doubleValue");
        out[0] = v ? v[0] : 0;
        out[1] = v ? v[1] : 0;
        return 2;
    }
    out[0] = readField(wrapper, "objValue");
    return 1;
}

// Ints are sign-extended from 32 bits, so a slot holding -1 is stored as the long -1, and floats
// are widened to double. Primitive stores zero objValue, so the wrapper keeps no reference from an
// earlier value.
void slotsToWrapper(ObjectHandle wrapper, char letter, const Slot* in) {
    if (!wrapper || letter == 'V') return;
    writeField(wrapper, "type", static_cast<Slot>(letter));
    if (isIntLetter(letter) || letter == 'J') {
        if (Slot* v = fieldSlot(wrapper, "longValue"))
            storeLong(v, letter == 'J' ? loadLong(in) : static_cast<int64_t>(static_cast<int32_t>(in[0])));
        writeField(wrapper, "objValue", 0);
    } else if (letter == 'F' || letter == 'D') {
        if (Slot* v = fieldSlot(wrapper, "doubleValue"))
            storeDouble(v, letter == 'D' ? loadDouble(in) : static_cast<double>(slotToFloat(in[0])));
        writeField(wrapper, "objValue", 0);
    } else {
        writeField(wrapper, "objValue", in[0]);
    }
}

// Accepts I, S, B and C but not Z or J, and returns the first slot of longValue cut to 32 bits.
int32_t wrapperInt(ObjectHandle wrapper) {
    Slot type = readField(wrapper, "type");
    if (type != 'I' && type != 'S' && type != 'B' && type != 'C') return 0;
    const Slot* v = fieldSlot(wrapper, "longValue");
    return v ? static_cast<int32_t>(v[0]) : 0;
}

int64_t wrapperLong(ObjectHandle wrapper) {
    Slot type = readField(wrapper, "type");
    // Int-like types are accepted because slotsToWrapper stored them sign-extended across both
    // slots of longValue.
    if (type != 'J' && type != 'I' && type != 'S' && type != 'B' && type != 'C') return 0;
    const Slot* v = fieldSlot(wrapper, "longValue");
    return v ? loadLong(v) : 0;
}

double wrapperDouble(ObjectHandle wrapper) {
    Slot type = readField(wrapper, "type");
    if (type != 'F' && type != 'D') return 0.0;
    const Slot* v = fieldSlot(wrapper, "doubleValue");
    return v ? loadDouble(v) : 0.0;
}

bool wrapperBoolean(ObjectHandle wrapper) {
    if (readField(wrapper, "type") != 'Z') return false;
    const Slot* v = fieldSlot(wrapper, "longValue");
    // Any nonzero long counts as true.
    return v && loadLong(v) != 0;
}

ObjectHandle wrapperObject(ObjectHandle wrapper) {
    // Only 'L' is accepted, so an array wrapper reads as null here even though wrapperToSlots
    // copies its objValue.
    if (readField(wrapper, "type") != 'L') return 0;
    return readField(wrapper, "objValue");
}

}  // namespace kiv
