// Version-2 image writer for tests; see prepared_image_writer.h.
#include "prepared_image_writer.h"

#include <map>
#include <string_view>

#include "class_file_builder.h"
#include "classload/class_constants.h"
#include "classload/class_lookup.h"
#include "classload/class_tables.h"
#include "classpath/image_writer.h"

namespace kiv::testing {
namespace {

// Little-endian writers for the tables the VM reads as its own; putU32LE(0x12345678) appends 78 56
// 34 12.
void putU16LE(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void putU32LE(std::vector<uint8_t>& out, uint32_t v) {
    putU16LE(out, v & 0xFFFF);
    putU16LE(out, v >> 16);
}
// Overwrites two bytes already reserved; method records and pool tables are laid out first and
// filled in this way.
void setU16LE(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    out[at] = static_cast<uint8_t>(v);
    out[at + 1] = static_cast<uint8_t>(v >> 8);
}
// Pads with zeros until the length counted from start is a multiple of unit, e.g. 13 bytes with
// unit 4 gets 3 zeros. Each call here passes start 0, so alignment is relative to the first byte
// of the record.
void align(std::vector<uint8_t>& out, size_t start, size_t unit) {
    while ((out.size() - start) % unit) out.push_back(0);
}
uint16_t be16(const uint8_t* p) { return static_cast<uint16_t>(p[0] << 8 | p[1]); }
uint32_t be32(const uint8_t* p) { return uint32_t{be16(p)} << 16 | be16(p + 2); }

// Collects the distinct strings of an image; add returns the index of the first occurrence, so a
// name used by several classes is stored once.
class UtfPoolBuilder {
public:
    uint16_t add(std::string_view text) {
        auto [it, fresh] = index_.emplace(std::string(text), static_cast<uint16_t>(strings_.size()));
        if (fresh) strings_.emplace_back(text);
        return it->second;
    }
    // Lays out n + 1 offsets and then the string bytes. Offsets count from the block start and the
    // last marks the end, so string i spans offset i to offset i + 1: "ab" and "c" give 12, 14, 15
    // and then "abc".
    std::vector<uint8_t> build() const {
        std::vector<uint8_t> out;
        uint32_t position = static_cast<uint32_t>(4 * (strings_.size() + 1));
        for (const std::string& s : strings_) {
            putU32(out, position);
            position += static_cast<uint32_t>(s.size());
        }
        putU32(out, position);
        for (const std::string& s : strings_) out.insert(out.end(), s.begin(), s.end());
        return out;
    }

private:
    std::map<std::string, uint16_t> index_;
    std::vector<std::string> strings_;
};

// Running numbers shared by all records of one image, so statics and natives of different classes
// get distinct cells; a wide static takes two.
struct Cells {
    uint32_t statics = 0;
    uint32_t natives = 0;
};

// The record of one class. Tables the VM reads as its own are little-endian;
// numbers that also occur in class files stay big-endian.
bool writeRecord(const RuntimeClass* cls, uint16_t classId, UtfPoolBuilder& utf, Cells& cells,
                 std::vector<uint8_t>& out, std::string* error) {
    out.insert(out.end(), {0x15, 0x70, 0x0D, 0x53, 0, 0, 0, 0});
    putU16(out, classId);
    putU16(out, cls->thisClassIndex);
    putU16(out, cls->constantCount);

    // refs gets one little-endian word per constant index; data gets the raw class-file bytes of
    // tagged constants other than Utf8 and Class.
    std::vector<uint8_t> refs, data;
    putU16LE(refs, 0);
    for (uint32_t i = 1; i < cls->constantCount; ++i) {
        uint16_t index = static_cast<uint16_t>(i);
        uint8_t tag = constantTagOf(cls, index);
        uint32_t word = 0;
        // Utf8 and Class constants become UtfPool string indexes, of the text and of the class
        // name respectively.
        if (tag == CONSTANT_Utf8) {
            word = utf.add(utf8Constant(cls, index));
        } else if (tag == CONSTANT_Class) {
            word = utf.add(classConstantName(cls, index));
        } else if (tag != 0) {
            // Word k points at the tag at data offset 2k - 1. The first entry pads data to 1 byte,
            // so k = 1; a 5-byte entry brings data to 6 and the next pad to 7, so the next k = 4
            // with its tag at 7.
            if (data.size() % 2 == 0) data.push_back(0);   // tags stand at odd positions 2k - 1
            uint32_t k = static_cast<uint32_t>(data.size() + 1) / 2;
            const uint8_t* entry = cls->bytes + cls->constantOffsets[i - 1];
            data.insert(data.end(), entry, entry + 1 + constantBodySize(tag));
            uint32_t kind = tag == CONSTANT_Integer ? PREPARED_KIND_INTEGER
                            : tag == CONSTANT_Float ? PREPARED_KIND_FLOAT
                                                    : PREPARED_KIND_DATA;
            // k must fit the low 14 bits of the word, since the kind takes the bits above.
            if (k > 0x3FFF) {
                *error = "constant data block too large";
                return false;
            }
            word = kind << 14 | k;
        }
        putU16LE(refs, word);
        // Long and Double use two constant-pool indexes, so the second gets a zero word and the
        // loop skips it.
        if (tag == CONSTANT_Long || tag == CONSTANT_Double) {
            putU16LE(refs, 0);
            ++i;
        }
    }
    out.insert(out.end(), refs.begin(), refs.end());
    putU32(out, static_cast<uint32_t>(data.size()));
    out.insert(out.end(), data.begin(), data.end());

    // Body through the interfaces, then the class attributes, as in the class file.
    const uint8_t* bodyEnd = cls->interfaceIndexes + 2 * cls->interfaceCount;
    out.insert(out.end(), cls->body, bodyEnd);
    const uint8_t* attributesEnd = cls->attributes + 2;
    // Each attribute is a 6-byte header holding its 4-byte length at offset 2, followed by that
    // many bytes; a single attribute of length 2 makes the copy 2 + 8 = 10 bytes.
    for (uint16_t a = 0, n = be16(cls->attributes); a < n; ++a) attributesEnd += 6 + be32(attributesEnd + 2);
    out.insert(out.end(), cls->attributes, attributesEnd);

    // The tables below start on 2-byte and later 4-byte boundaries counted from the record start;
    // the pool puts records at multiples of 4, so the alignment also holds within the image.
    align(out, 0, 2);
    uint32_t mapLength = cls->instanceSlots ? (cls->instanceSlots + 7u) / 8u : 0;
    putU16(out, mapLength);
    out.insert(out.end(), cls->referenceMap, cls->referenceMap + mapLength);

    align(out, 0, 2);
    // Four little-endian words per field: flags with FIELD_PREPARED, name index, descriptor index
    // and slot.
    putU16(out, cls->fieldCount);
    for (uint16_t i = 0; i < cls->fieldCount; ++i) {
        const RuntimeField& f = cls->fields[i];
        putU16LE(out, f.flags | FIELD_PREPARED);
        putU16LE(out, f.nameIndex);
        putU16LE(out, f.descriptorIndex);
        uint32_t slot = f.slot;
        // Statics are renumbered into the image's static cells; in the test family t/Base's LIMIT
        // gets cells 0 and 1, RATE 2, NAME 3 and counter 4.
        if (f.flags & ACC_STATIC) {
            slot = cells.statics;
            cells.statics += (f.flags & FIELD_WIDE) ? 2 : 1;
        }
        putU16LE(out, slot);
    }
    // After all field records, a second pass lists the constant index of each static flagged
    // FIELD_REFERENCE_OR_CONSTANT, in field order.
    for (uint16_t i = 0; i < cls->fieldCount; ++i) {
        const RuntimeField& f = cls->fields[i];
        if ((f.flags & ACC_STATIC) && (f.flags & FIELD_REFERENCE_OR_CONSTANT)) putU16LE(out, f.constantIndex);
    }

    align(out, 0, 4);
    // A zero word, then the inherited count in the low half and the new-virtual count in the high
    // half; 12 and 1 give 0x0001000C.
    putU32LE(out, 0);
    putU32LE(out, uint32_t{cls->inheritedCount} | uint32_t{cls->newVirtualCount} << 16);
    for (uint16_t i = 0; i < cls->inheritedCount; ++i) putU16LE(out, cls->methodTable[i]);

    putU16(out, cls->methodCount);
    size_t recordsStart = out.size();
    // Reserves 16 zeroed bytes per method so the records stay contiguous, and code is appended
    // after them. Words +0 to +12 hold name, descriptor, flags, info, wide mask, native cell and
    // code offset, and +14 stays 0.
    out.resize(out.size() + 16u * cls->methodCount, 0);
    for (uint16_t i = 0; i < cls->methodCount; ++i) {
        const RuntimeMethod& m = cls->methods[i];
        size_t r = recordsStart + 16u * i;
        setU16LE(out, r, m.nameIndex);
        setU16LE(out, r + 2, m.descriptorIndex);
        // Only the low 13 flag bits are kept, with METHOD_PREPARED added.
        setU16LE(out, r + 4, (m.flags & 0x1FFF) | METHOD_PREPARED);
        setU16LE(out, r + 6, m.info);
        setU16LE(out, r + 8, m.wideMask);
        if (m.flags & ACC_NATIVE) setU16LE(out, r + 10, cells.natives++);
        if (!(m.flags & METHOD_HAS_CODE)) continue;
        // The code offset counts from this method's record and must fit 16 bits; later methods lie
        // further from their code as earlier code accumulates.
        size_t offset = out.size() - r;
        if (offset > 0xFFFF) {
            *error = "code too far from its method record";
            return false;
        }
        setU16LE(out, r + 12, static_cast<uint32_t>(offset));
        uint32_t codeLength = m.codeLength();
        out.insert(out.end(), m.code, m.code + 8 + codeLength);
        uint16_t handlers = m.extras ? m.extras->exceptionTableLength : 0;
        putU16(out, handlers);
        for (uint16_t h = 0; h < handlers; ++h) {
            const ExceptionTableEntry& e = m.extras->exceptionTable[h];
            for (uint16_t v : {e.startPc, e.endPc, e.handlerPc, e.catchType}) putU16LE(out, v);
        }
        // Prepared methods carry no attributes (no line table), so the body ends here.
    }
    return true;
}

// Builds the single _ClassPool_ entry: a 16-byte header, a class table and a name table with count
// + 1 four-byte slots each, the bucket heads, the UtfPool, and then the records, each at a
// multiple of 4.
std::vector<uint8_t> classPoolEntry(const std::vector<const RuntimeClass*>& classes,
                                    const std::vector<std::vector<uint8_t>>& records, const UtfPoolBuilder& utf,
                                    const std::vector<uint16_t>& nameStrings, const Cells& cells) {
    const uint32_t count = static_cast<uint32_t>(classes.size());   // ids 1..K; id 0 stays unused
    std::vector<uint8_t> pool;
    const size_t classTable = 16, nameTable = classTable + 4 * (count + 1),
                 buckets = nameTable + 4 * (count + 1), utfStart = buckets + 2 * CLASS_TABLE_BUCKETS;
    std::vector<uint8_t> utfBytes = utf.build();
    // The first multiple of 4 after the UtfPool, which is where the padding loop below places the
    // first record.
    size_t recordsStart = (utfStart + utfBytes.size() + 3) / 4 * 4;

    // Header: class count, native cells, static cells, then utfStart - 4.
    putU32LE(pool, count);
    putU32LE(pool, cells.natives);
    putU32LE(pool, cells.statics);
    putU32LE(pool, static_cast<uint32_t>(utfStart - 4));
    pool.resize(utfStart, 0);
    std::vector<uint16_t> heads(CLASS_TABLE_BUCKETS, 0);
    size_t position = recordsStart;
    for (uint32_t id = 1; id <= count; ++id) {
        const RuntimeClass* cls = classes[id - 1];
        size_t entry = classTable + 4 * id;
        // Class-table word: the record's byte position in the pool, shifted left with the low bit
        // set; slot 0 stays zero.
        uint32_t word = static_cast<uint32_t>(position) << 1 | 1;
        for (int b = 0; b < 4; ++b) pool[entry + b] = static_cast<uint8_t>(word >> (8 * b));
        uint32_t bucket = classNameBucket(cls->name);
        setU16LE(pool, nameTable + 4 * id, nameStrings[id - 1]);
        // Each id is pushed in front of its bucket's chain, and the second half of a name-table
        // slot holds the next id, with 0 ending it; ids 1 and 3 in one bucket give head 3, then 3
        // to 1, then 1 to 0.
        setU16LE(pool, nameTable + 4 * id + 2, heads[bucket]);
        heads[bucket] = static_cast<uint16_t>(id);
        // Advances by the record size rounded up to 4, the same padding the insertion loop adds,
        // so each class-table position matches where its record lands; 61 bytes advance by 64.
        position += (records[id - 1].size() + 3) / 4 * 4;
    }
    for (uint32_t b = 0; b < CLASS_TABLE_BUCKETS; ++b) setU16LE(pool, buckets + 2 * b, heads[b]);
    // The UtfPool is built only now, after all records have added their strings.
    pool.insert(pool.end(), utfBytes.begin(), utfBytes.end());
    for (const auto& record : records) {
        pool.resize((pool.size() + 3) / 4 * 4, 0);
        pool.insert(pool.end(), record.begin(), record.end());
    }
    return pool;
}

}  // namespace

// Writes each record in input order, sharing one UtfPoolBuilder and one Cells so string indexes
// and cell numbers are unique within the image. The output is one _ClassPool_ entry, or a
// _UtfPool_ entry plus one "<name>.class" entry per class.
std::optional<std::vector<uint8_t>> writePreparedImage(const std::vector<const RuntimeClass*>& classes, PoolKind kind,
                                                       std::string* error) {
    UtfPoolBuilder utf;
    Cells cells;
    std::vector<std::vector<uint8_t>> records;
    std::vector<uint16_t> nameStrings;
    for (size_t i = 0; i < classes.size(); ++i) {
        // Records are built from the class-file bytes that a class keeps, so classes already read
        // from records are refused.
        if (classes[i]->flags & CLASS_PREPARED) {
            *error = "only classes read from class files can be written";
            return std::nullopt;
        }
        nameStrings.push_back(utf.add(classes[i]->name));
        records.emplace_back();
        // ClassPool ids are index + 1, the same numbering classPoolEntry uses for its tables;
        // UtfPool records carry 0.
        uint16_t id = kind == PoolKind::ClassPool ? static_cast<uint16_t>(i + 1) : 0;
        if (!writeRecord(classes[i], id, utf, cells, records.back(), error)) return std::nullopt;
    }
    std::vector<ImageWriterEntry> entries;
    if (kind == PoolKind::ClassPool) {
        entries.push_back({"_ClassPool_", classPoolEntry(classes, records, utf, nameStrings, cells)});
    } else {
        // Built after the loop so that the pool holds every string the records referenced.
        entries.push_back({"_UtfPool_", utf.build()});
        for (size_t i = 0; i < classes.size(); ++i) {
            entries.push_back({std::string(classes[i]->name) + ".class", records[i]});
        }
    }
    return writeImage(std::move(entries), error, "KIV2");
}

}  // namespace kiv::testing
