// Marking: iterative depth-first with an explicit stack kept in the work
// words of the HandleEntries (slot k of the stack is the work word of entry
// k). An object is pushed only when its mark bit is first set, so the stack
// never holds more than entryCount handles and marking never allocates.
#include <string>

#include "classload/class_lookup.h"
#include "engine/debug_output.h"
#include "memory/array_layout.h"
#include "memory/collector.h"
#include "memory/collector_internal.h"
#include "memory/references.h"

namespace kiv {

namespace {

uint32_t stackTop = 0;

void push(uint32_t value) {
    HandleEntry* e = gc::liveEntry(value);
    if (!e || gc::isMarked(e)) return;
    gc::setMark(e);
    handleEntry(objectHeap(), stackTop++)->work = value;
}

bool slotHoldsReference(const RuntimeClass* cls, uint32_t slot) {
    return cls->referenceMap && (cls->referenceMap[slot / 8] & (0x80u >> (slot % 8)));
}

// The field that owns an instance slot: walks up the superclass chain until
// the slot falls in the class that declares it.
const RuntimeField* fieldOfSlot(const RuntimeClass* cls, uint32_t slot, const RuntimeClass** owner) {
    for (const RuntimeClass* c = cls; c; c = c->superclass()) {
        for (uint16_t i = 0; i < c->fieldCount; ++i) {
            const RuntimeField& f = c->fields[i];
            if (f.flags & ACC_STATIC) continue;
            uint32_t width = (f.flags & FIELD_WIDE) ? 2 : 1;
            if (slot >= f.slot && slot < f.slot + width) {
                *owner = c;
                return &f;
            }
        }
    }
    return nullptr;
}

// A reference slot of a marked object holds neither 0 nor a handle. Only
// reported: the value is ignored and the collection goes on.
void reportBadSlot(const RuntimeClass* cls, uint32_t slot) {
    debugLine("VM error - invalid Object field value!");
    debugLine(cls->name);
    const RuntimeClass* owner = nullptr;
    const RuntimeField* field = fieldOfSlot(cls, slot, &owner);
    debugLine(field ? fieldName(field, owner) : std::string_view("?"));
    debugLine(field ? fieldDescriptor(field, owner) : std::string_view("?"));
    debugLine("----------");
}

void scanObject(uint8_t* storage, uint32_t header) {
    RuntimeClass* cls = classByRegistryId(header >> 2);
    if (!cls) return;
    Slot* slots = objectSlots(storage);
    uint32_t first = 0;
    // A Reference's queue is not traced and its referent only flagged, except
    // that a soft referent is kept while memory is not short.
    if ((cls->kind & KIND_REFERENCE) && cls->instanceSlots > REF_TYPE) {
        uint32_t referent = slots[REF_OBJ];
        if (referent) gc::flagWeaklyReferenced(referent);
        if (!emergencyCollection() && slots[REF_TYPE] == REF_SOFT) push(referent);
        first = REF_TYPE;
    }
    for (uint32_t s = first; s < cls->instanceSlots; ++s) {
        if (!slotHoldsReference(cls, s)) continue;
        uint32_t value = slots[s];
        if (value == 0) continue;
        if (!isHandle(value)) {
            reportBadSlot(cls, s);
            continue;
        }
        push(value);
    }
    if (cls->loader) push(cls->loader);
}

void scanArray(uint8_t* storage) {
    uint32_t type = arrayWord(storage, ARRAY_TYPE_WORD);
    if (type != ELEM_OBJECT && type != ELEM_ARRAY) return;
    uint32_t length = arrayWord(storage, ARRAY_LENGTH_WORD);
    const uint8_t* elements = storage + ARRAY_HEADER_BYTES;
    for (uint32_t i = 0; i < length; ++i) {
        uint32_t value;
        std::memcpy(&value, elements + 4 * size_t{i}, 4);
        push(value);
    }
}

void scan(ObjectHandle h) {
    ObjectHeap& heap = objectHeap();
    uint8_t* storage = storageAddress(heap, handleEntry(heap, entryIndexOf(h))->storage);
    uint32_t header = headerWord(storage);
    if (header > 3)
        scanObject(storage, header);
    else
        scanArray(storage);
}

}  // namespace

namespace gc {
void flagWeaklyReferenced(uint32_t value) {
    if (HandleEntry* e = liveEntry(value)) {
        uint8_t* storage = storageAddress(objectHeap(), e->storage);
        setHeaderWord(storage, headerWord(storage) | WEAKLY_REFERENCED);
    }
}
}  // namespace gc

void markObject(ObjectHandle h) {
    push(h);
    ObjectHeap& heap = objectHeap();
    while (stackTop > 0) {
        HandleEntry* slot = handleEntry(heap, --stackTop);
        ObjectHandle current = slot->work;
        slot->work = 0;
        scan(current);
    }
}

}  // namespace kiv
