// Reading a PreparedClass record of a version-2 image. The record carries the
// results of linking (instance slots, reference map, method table, method
// order), so the reader checks them against the class's ancestors and its own
// counts instead of computing them. Offsets marked "even" or "4" in the
// record are rounded up from the record's start, which images keep 4-aligned.
#include <cstring>
#include <new>
#include <string>

#include "classload/class_bytes.h"
#include "classload/class_constants.h"
#include "classload/class_lookup.h"
#include "classload/class_parse.h"
#include "classload/load_errors.h"
#include "classpath/class_pool.h"

namespace kiv {
namespace {

constexpr uint16_t CLASS_ACCESS_BITS = 0x7FFF;
// The record's flag bits outside this mask are dropped, and FIELD_PREPARED is added.
constexpr uint16_t FIELD_KEPT_BITS = 0x60DF;    // access bits, FIELD_WIDE, FIELD_REFERENCE_OR_CONSTANT
constexpr uint16_t METHOD_ACCESS_BITS = 0x1FFF;
// Each method record has a fixed size; its u16 words sit at offsets 0 to 14, read in readMethods.
constexpr size_t METHOD_RECORD_BYTES = 16;

bool fail(std::string_view className, std::string_view reason) {
    raiseClassFormatError(className, reason);
    return false;
}

// Static storage of a prepared static field: its cells in the pool's static
// cell table when the pool has them, else storage of its own.
Slot* staticStorageFor(RuntimeClass* cls, const RuntimeField& f) {
    const ClassPool* pool = installedClassPool();
    uint32_t cells = (f.flags & FIELD_WIDE) ? 2 : 1;
    bool fromPool = pool && pool->staticCells && cls->bytes >= pool->data && cls->bytes < pool->data + pool->length;
    if (fromPool && uint64_t{f.slot} + cells <= pool->staticCellCount) return &pool->staticCells[f.slot];
    return allocateArrayForClass<Slot>(cls, cells);
}

NativeFunction* nativeCellFor(RuntimeClass* cls, uint16_t cell) {
    const ClassPool* pool = installedClassPool();
    // Uses the same test, class bytes inside the pool's data, as staticStorageFor.
    bool fromPool = pool && pool->nativeCells && cls->bytes >= pool->data && cls->bytes < pool->data + pool->length;
    if (fromPool && cell < pool->nativeCellCount) return reinterpret_cast<NativeFunction*>(&pool->nativeCells[cell]);
    return nullptr;   // finishMethods points the slot at the method's own cell
}

// Each field record is 8 little-endian bytes: flags, name index, descriptor index and slot.
bool readFields(RuntimeClass* cls, ByteCursor& c, std::string_view className) {
    c.align(2);
    uint16_t count = c.u16();
    const uint8_t* records = c.take(size_t{8} * count);
    if (!c.ok()) return fail(className, "truncated field records");
    cls->fields = allocateArrayForClass<RuntimeField>(cls, count);
    if (!cls->fields) return false;
    cls->fieldCount = count;
    // Instance slots continue from the value instanceSlots holds on entry.
    uint32_t slots = cls->instanceSlots;
    for (uint16_t i = 0; i < count; ++i) {
        const uint8_t* r = records + 8 * i;
        RuntimeField& f = cls->fields[i];
        f.flags = static_cast<uint16_t>((readU16LE(r) & FIELD_KEPT_BITS) | FIELD_PREPARED);
        f.nameIndex = readU16LE(r + 2);
        f.descriptorIndex = readU16LE(r + 4);
        f.slot = readU16LE(r + 6);
        bool ok = true;
        utf8Constant(cls, f.nameIndex, &ok);
        utf8Constant(cls, f.descriptorIndex, &ok);
        if (!ok) return fail(className, "bad field name or type");
        uint32_t width = (f.flags & FIELD_WIDE) ? 2 : 1;
        if (f.flags & ACC_STATIC) {
            f.staticStorage = staticStorageFor(cls, f);
            if (!f.staticStorage) return false;
        } else {
            // Instance fields must be packed in slot order. For example, from 3, an int, a long
            // and an int take slots 3, 4 and 6, and the total becomes 7.
            if (f.slot != slots) return fail(className, "field slots out of order");
            slots += width;
            // instanceSlots is 16 bits wide, so a larger total is refused.
            if (slots > 0xFFFF) return fail(className, "too many instance slots");
        }
        cls->fieldsCounted = static_cast<uint16_t>(i + 1);
    }
    cls->instanceSlots = static_cast<uint16_t>(slots);
    // The constant indexes of static fields with a ConstantValue, in field order.
    for (uint16_t i = 0; i < count; ++i) {
        RuntimeField& f = cls->fields[i];
        if (!(f.flags & ACC_STATIC) || !(f.flags & FIELD_REFERENCE_OR_CONSTANT)) continue;
        // The indexes follow the field records directly, one u16 per flagged static field. Only
        // their range is checked here.
        f.constantIndex = c.u16le();
        if (!c.ok() || f.constantIndex == 0 || f.constantIndex >= cls->constantCount)
            return fail(className, "bad static constant index");
    }
    return true;
}

// One bit per instance slot; for example, 10 slots need 2 bytes. The copy goes into a buffer
// rounded up to a multiple of 4, and extra map bytes are ignored.
bool readReferenceMap(RuntimeClass* cls, const uint8_t* map, uint16_t length, std::string_view className) {
    if (cls->instanceSlots == 0) return true;
    size_t needed = (cls->instanceSlots + 7u) / 8u;
    if (length < needed) return fail(className, "reference map too short");
    cls->referenceMap = allocateArrayForClass<uint8_t>(cls, (needed + 3) / 4 * 4);
    if (!cls->referenceMap) return false;
    std::memcpy(cls->referenceMap, map, needed);
    return true;
}

// The code header is read big-endian like a class file, but the handler entries are little-endian.
// code points at max_stack, as in the class file path.
bool readCode(RuntimeClass* cls, RuntimeMethod* m, size_t start, std::string_view className) {
    ByteCursor c(cls->bytes, cls->byteLength, start);
    c.skip(4);   // max_stack, max_locals
    uint32_t codeLength = c.u32();
    c.take(codeLength);
    uint16_t handlers = c.u16();
    const uint8_t* table = c.take(size_t{8} * handlers);
    if (!c.ok()) return fail(className, "truncated code");
    if (codeLength == 0) return fail(className, "empty code");
    m->code = cls->bytes + start;
    m->flags |= METHOD_HAS_CODE;
    if (!handlers) return true;
    void* extrasBlock = allocateForClass(cls, sizeof(MethodExtras));
    auto* entries = allocateArrayForClass<ExceptionTableEntry>(cls, handlers);
    if (!extrasBlock || !entries) return false;
    // Prepared exception tables are already four little-endian u16 per entry.
    for (uint16_t i = 0; i < handlers; ++i) {
        const uint8_t* e = table + 8 * i;
        ExceptionTableEntry& out = entries[i];
        out = {readU16LE(e), readU16LE(e + 2), readU16LE(e + 4), readU16LE(e + 6)};
        if (out.startPc >= out.endPc || out.endPc > codeLength || out.handlerPc >= codeLength ||
            out.catchType >= cls->constantCount) {
            return fail(className, "bad exception table");
        }
    }
    // MethodExtras is placed only after every entry has passed. readCode runs before
    // readMethodAttributes, so no extras exist yet for this method.
    m->extras = new (extrasBlock) MethodExtras();
    m->extras->exceptionTableLength = handlers;
    m->extras->exceptionTable = entries;
    return true;
}

MethodExtras* extrasFor(RuntimeClass* cls, RuntimeMethod* m) {
    if (m->extras) return m->extras;
    void* block = allocateForClass(cls, sizeof(MethodExtras));
    if (block) m->extras = new (block) MethodExtras();
    return m->extras;
}

// The Exceptions and LineNumberTable bodies our writer places after the code
// (words 8 and 14 of the method record: offsets from the record, 0 = none).
bool readMethodAttributes(RuntimeClass* cls, RuntimeMethod* m, size_t record, uint16_t exceptionsOffset,
                          uint16_t linesOffset, std::string_view className) {
    if (exceptionsOffset) {
        ByteCursor c(cls->bytes, cls->byteLength, record + exceptionsOffset);
        // u2 count, then count u2 entries. The line table below uses 4 bytes per entry.
        c.take(size_t{2} * c.u16());
        if (!c.ok()) return fail(className, "truncated exceptions list");
        MethodExtras* extras = extrasFor(cls, m);
        if (!extras) return false;
        extras->exceptions = cls->bytes + record + exceptionsOffset;
    }
    if (linesOffset) {
        ByteCursor c(cls->bytes, cls->byteLength, record + linesOffset);
        c.take(size_t{4} * c.u16());
        if (!c.ok()) return fail(className, "truncated line table");
        MethodExtras* extras = extrasFor(cls, m);
        if (!extras) return false;
        extras->lineNumbers = cls->bytes + record + linesOffset;
    }
    return true;
}

// Decodes an entry as methodByNumber does. Own records are bounded by ownMethods, because
// cls->methodCount is not set until after the table is checked.
bool checkTableEntry(const RuntimeClass* cls, uint16_t entry, uint16_t ownMethods) {
    uint32_t ancestor = entry & 0x3F, record = entry >> 6;
    if (ancestor == cls->ancestorCount) return record < ownMethods;
    return ancestor < cls->ancestorCount && record < cls->ancestors[ancestor]->methodCount;
}

bool readMethods(RuntimeClass* cls, ByteCursor& c, std::string_view className) {
    c.align(4);
    c.u32le();   // not read: free for the writer
    // The low 16 bits give the method table length, and the high 16 bits the new virtual count.
    uint32_t sizes = c.u32le();
    uint16_t tableLength = static_cast<uint16_t>(sizes & 0xFFFF);
    uint16_t newVirtual = static_cast<uint16_t>(sizes >> 16);
    const uint8_t* table = c.take(size_t{2} * tableLength);
    uint16_t count = c.u16();
    size_t recordsStart = c.position();
    c.take(METHOD_RECORD_BYTES * count);
    if (!c.ok()) return fail(className, "truncated method records");

    RuntimeClass* super = cls->superclass();
    uint32_t inherited = super ? super->inheritedCount + super->newVirtualCount : 0;
    // The table length must match what the superclass implies, and the 1024 cap is the same one
    // buildMethodTable applies.
    if (tableLength != inherited || newVirtual > count || inherited + count > 1024)
        return fail(className, "method table does not fit the superclass");
    cls->inheritedCount = tableLength;
    cls->newVirtualCount = newVirtual;
    if (tableLength) {
        cls->methodTable = allocateArrayForClass<uint16_t>(cls, tableLength);
        if (!cls->methodTable) return false;
        for (uint16_t i = 0; i < tableLength; ++i) {
            cls->methodTable[i] = readU16LE(table + 2 * i);
            if (!checkTableEntry(cls, cls->methodTable[i], count)) return fail(className, "bad method table entry");
        }
    }

    cls->methods = allocateArrayForClass<RuntimeMethod>(cls, count);
    if (!cls->methods) return false;
    cls->methodCount = count;
    for (uint16_t i = 0; i < count; ++i) {
        // Record words: 0 name, 2 descriptor, 4 flags, 6 info, 8 Exceptions offset, 10 native
        // cell, 12 code offset, 14 line table offset.
        size_t at = recordsStart + METHOD_RECORD_BYTES * i;
        const uint8_t* r = cls->bytes + at;
        RuntimeMethod& m = cls->methods[i];
        m.owner = cls;
        m.nameIndex = readU16LE(r);
        m.descriptorIndex = readU16LE(r + 2);
        m.flags = static_cast<uint16_t>((readU16LE(r + 4) & METHOD_ACCESS_BITS) | METHOD_PREPARED);
        // Of the record's info word, only the INFO_DEFAULT_NATIVE bits are kept before
        // describeMethod.
        m.info = readU16LE(r + 6) & INFO_DEFAULT_NATIVE;
        uint16_t nativeCell = readU16LE(r + 10);
        uint16_t codeOffset = readU16LE(r + 12);
        bool ok = true;
        utf8Constant(cls, m.nameIndex, &ok);
        utf8Constant(cls, m.descriptorIndex, &ok);
        if (!ok) return fail(className, "bad method name or type");
        // The info word and wide mask are recomputed from the descriptor, which
        // also checks it, rather than trusted from the record.
        if (!describeMethod(cls, &m)) return false;
        // The code offset is relative to the method record, and 0 means the method has no code.
        if (codeOffset && !readCode(cls, &m, at + codeOffset, className)) return false;
        if (!readMethodAttributes(cls, &m, at, readU16LE(r + 8), readU16LE(r + 14), className)) return false;
        if (m.flags & ACC_NATIVE) m.nativeSlot = nativeCellFor(cls, nativeCell);
    }
    return true;
}

}  // namespace

// Layout: 8 skipped bytes, u2 class id, u2 this-class index, u2 constant count, count u2 refs, u4
// data length and the data, then a class body in class-file order. *position is left at the
// attribute count.
bool readPreparedHeader(RuntimeClass* cls, std::string_view className, size_t* position) {
    ByteCursor c(cls->bytes, cls->byteLength);
    c.skip(8);   // magic, and four bytes that are not read
    uint16_t classId = c.u16();
    cls->thisClassIndex = c.u16();
    uint16_t count = c.u16();
    const uint8_t* refs = c.take(size_t{2} * count);
    uint32_t dataLength = c.u32();
    const uint8_t* data = c.take(dataLength);
    if (!c.ok()) return fail(className, "truncated prepared constants");
    // Constant 0 is never used, so the count must be at least 1 and the this-class index must be
    // below it.
    if (count == 0 || cls->thisClassIndex >= count) return fail(className, "bad constant count");
    cls->vmFlags |= classId & VMFLAG_CLASS_ID_MASK;
    cls->constantCount = count;
    cls->constantRefs = reinterpret_cast<const uint16_t*>(refs);
    cls->constantData = data;
    cls->constantDataLength = dataLength;

    cls->body = c.here();
    // CLASS_PREPARED is what lets isPreparedText accept text constants in place of class
    // constants.
    cls->flags = static_cast<uint16_t>((c.u16() & CLASS_ACCESS_BITS) | CLASS_PREPARED);
    c.u16();   // this_class of the body: the header's index is the one used
    cls->superClassIndex = c.u16();
    cls->interfaceCount = c.u16();
    cls->interfaceIndexes = c.take(size_t{2} * cls->interfaceCount);
    if (!c.ok()) return fail(className, "truncated class body");
    // Only the range of the superclass index is checked here.
    if (cls->superClassIndex >= count) return fail(className, "bad superclass constant");
    *position = c.position();
    return true;
}

// The prepared order differs from a class file: class attributes, then the reference map, field
// records, static constant indexes and methods.
bool readPreparedMembers(RuntimeClass* cls, std::string_view className, size_t position) {
    ByteCursor c(cls->bytes, cls->byteLength, position);
    cls->attributes = c.here();
    uint16_t attributes = c.u16();
    for (uint16_t i = 0; i < attributes; ++i) {
        bool named = true;
        // named turns false when the index is not a text constant.
        std::string_view name = utf8Constant(cls, c.u16(), &named);
        uint32_t length = c.u32();
        const uint8_t* body = c.take(length);
        if (!c.ok() || !named) return fail(className, "truncated class attributes");
        // BootstrapMethods is recorded here, as for class files.
        if (!checkClassAttribute(cls, name, body, length, className)) return false;
    }
    if (!checkBootstrapIndexes(cls, className)) return false;
    c.align(2);
    uint16_t mapLength = c.u16();
    const uint8_t* map = c.take(mapLength);
    if (!c.ok()) return fail(className, "truncated prepared class");
    // The map is read from the bytes before the fields but copied after them, because its needed
    // size comes from the instanceSlots total that readFields sets.
    if (!readFields(cls, c, className) || !readReferenceMap(cls, map, mapLength, className)) return false;
    storeStaticConstants(cls);
    return readMethods(cls, c, className);
}

}  // namespace kiv
