// Native of kiv/sys/WeakSet: setOperation(op, o) on the set's record, whose
// peer id is in the set's first slot (`nativeObject`).
#include "classload/class_lookup.h"
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "engine/wrapper.h"
#include "memory/object_flags.h"
#include "memory/weak_set.h"

namespace kiv::natives {

namespace {

// Op codes of setOperation's int argument. OP_SETUP creates the record; every other op needs a
// record already registered under the id in the set's native slot.
enum WeakSetOp : int32_t {
    OP_SETUP = 1,
    OP_COUNT = 2,
    OP_ADD = 3,
    OP_REMOVE = 4,
    OP_TAKE = 5,
    OP_CLEANUP = 6,
    OP_CLEAR = 7,
    OP_GET_REFS = 8,
    OP_CONTAINS = 9,
    OP_SET = 10,
    OP_GET = 11,
};

// Slot 0 of the set instance holds the peer id of its WeakSetRecord, and 0 there means the set has
// no record.
constexpr uint32_t WEAK_SET_NATIVE_SLOT = 0;

// An instance field's slot by name, or -1.
int fieldSlot(ObjectHandle object, std::string_view name, std::string_view descriptor) {
    RuntimeClass* cls = classOf(object);
    RuntimeField* field = cls ? findField(cls, name, descriptor, true, nullptr) : nullptr;
    return field && !(field->flags & ACC_STATIC) ? field->slot : -1;
}

Slot setup(ObjectHandle set) {
    // Returns 0 at once when the set has no usable slot 0, leaving it untouched.
    if (!instanceSlot(set, WEAK_SET_NATIVE_SLOT)) return 0;
    // A set class without an isSoft boolean field gets a non-soft record.
    int softSlot = fieldSlot(set, "isSoft", "Z");
    bool soft = softSlot >= 0 && readSlot(set, static_cast<uint32_t>(softSlot)) != 0;
    auto* record = new WeakSetRecord(soft);
    uint32_t id = registerPeer(record);
    // An id of 0 means registration failed: the new record's reference is dropped, and the set
    // keeps whatever record it had before.
    if (id == 0) {
        dropPeerReference(record);
        return 0;
    }
    // A second setup replaces the first record, which this set held.
    releasePeerInSlot0(set);
    writeSlot(set, WEAK_SET_NATIVE_SLOT, id);
    return 1;
}

// Appends members to a Vector's element array, as many as its spare
// capacity holds, and raises its count by that number.
void appendToVector(const WeakSetRecord& record, ObjectHandle vector) {
    // A Vector without both fields, or whose count does not lie within its array, is left
    // unchanged.
    int dataSlot = fieldSlot(vector, "elementData", "[Ljava/lang/Object;");
    int countSlot = fieldSlot(vector, "elementCount", "I");
    if (dataSlot < 0 || countSlot < 0) return;
    ObjectHandle data = readSlot(vector, static_cast<uint32_t>(dataSlot));
    int32_t count = static_cast<int32_t>(readSlot(vector, static_cast<uint32_t>(countSlot)));
    uint32_t capacity = arrayLength(data);
    if (!isArray(data) || count < 0 || static_cast<uint32_t>(count) > capacity) return;
    Slot* elements = reinterpret_cast<Slot*>(arrayElements(data));
    uint32_t added = 0;
    for (ObjectHandle member : record.members()) {
        // Members beyond the spare capacity are not appended. For example, capacity 10, count 8
        // and 5 members add 2 and set the count to 10.
        if (static_cast<uint32_t>(count) + added >= capacity) break;
        elements[count + added++] = member;
    }
    writeSlot(vector, static_cast<uint32_t>(countSlot), static_cast<Slot>(count) + added);
}

}  // namespace

Slot weakSetSetOperation(Slot* args) {
    ObjectHandle set = argObject(args, 0);
    int32_t op = argInt(args, 1);
    ObjectHandle o = argObject(args, 2);
    if (op == OP_SETUP) return setup(set);
    // Every op other than setup looks up the record by the id read from slot 0. A set never set
    // up, or whose id resolves to nothing, gets 0 for all of them.
    WeakSetRecord* record = weakSetById(readSlot(set, WEAK_SET_NATIVE_SLOT));
    if (!record) return 0;
    switch (op) {
    // The size is stored into o as an int wrapper, and o itself is returned.
    case OP_COUNT: {
        Slot count = static_cast<Slot>(record->size());
        slotsToWrapper(o, 'I', &count);
        return o;
    }
    case OP_ADD: record->add(o); return o;
    case OP_REMOVE: record->remove(o); return o;
    case OP_TAKE: return record->take();
    // OP_CLEANUP and OP_CLEAR do the same thing here: both empty the record.
    case OP_CLEANUP:
    case OP_CLEAR: record->clear(); return o;
    case OP_GET_REFS: appendToVector(*record, o); return o;
    // Returns o when it is a member, and 0 for a null o or a non-member.
    case OP_CONTAINS: return o && record->contains(o) ? o : 0;
    // Clearing before adding leaves o as the only member.
    case OP_SET:
        record->clear();
        record->add(o);
        return o;
    case OP_GET: return record->first();
    default: return 0;
    }
}

}  // namespace kiv::natives
