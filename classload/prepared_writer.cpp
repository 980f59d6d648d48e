// Version-2 image writer; see prepared_writer.h.
#include "classload/prepared_writer.h"

#include <map>
#include <string_view>

#include "classload/class_bytes.h"
#include "classload/class_constants.h"
#include "classload/class_lookup.h"
#include "classload/class_tables.h"
#include "classpath/class_pool.h"

namespace kiv {
namespace {

// classPoolEntry checks each record's start against this bound before shifting it left one bit to
// make room for the not-loaded flag.
constexpr uint32_t MAX_POOL_RECORD_OFFSET = (uint32_t(1) << 28) - 1;   // class table words keep 28 bits

// Big-endian: the high byte goes first, so 0x1234 appends 12 34.
void putU16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}
// Big-endian u32 as two halves, so 0x00010002 appends 00 01 00 02.
void putU32(std::vector<uint8_t>& out, uint32_t v) {
    putU16(out, v >> 16);
    putU16(out, v & 0xFFFF);
}
// Little-endian: the low byte goes first, so 0x1234 appends 34 12.
void putU16LE(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void putU32LE(std::vector<uint8_t>& out, uint32_t v) {
    putU16LE(out, v & 0xFFFF);
    putU16LE(out, v >> 16);
}
// Overwrites two bytes already in `out`. The caller must have reserved them, because indexing does
// not grow the vector.
void setU16LE(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    out[at] = static_cast<uint8_t>(v);
    out[at + 1] = static_cast<uint8_t>(v >> 8);
}
void setU32LE(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    setU16LE(out, at, v & 0xFFFF);
    setU16LE(out, at + 2, v >> 16);
}
// Pads with zero bytes until the size is a multiple of `unit`. When the size is already aligned,
// nothing is appended.
void alignTo(std::vector<uint8_t>& out, size_t unit) {
    while (out.size() % unit) out.push_back(0);
}

// Collects each distinct text once and gives it an index in first-seen order. build() then lays
// them out as one table that every class of the image shares.
class UtfPoolBuilder {
public:
    uint16_t add(std::string_view text) {
        // The map value offered is the index a new string would get. If the text is already
        // present, emplace keeps the old entry and `fresh` is false, so a duplicate returns its
        // first index and is not stored again.
        auto [it, fresh] = index_.emplace(std::string(text), static_cast<uint32_t>(strings_.size()));
        if (fresh) strings_.emplace_back(text);
        // The index is cut to the mask width. A count past the pool limit is caught by
        // writePreparedImage after each class, not here.
        return static_cast<uint16_t>(it->second & UTF_POOL_INDEX_MASK);
    }
    size_t count() const { return strings_.size(); }
    // Emits count+1 big-endian u32 offsets from the output's start, then all texts with no
    // separators. For "ab" and "c", the table is 12 bytes, the offsets are 12, 14 and 15, and
    // "abc" follows.
    std::vector<uint8_t> build() const {
        std::vector<uint8_t> out;
        uint32_t position = static_cast<uint32_t>(4 * (strings_.size() + 1));
        for (const std::string& s : strings_) {
            putU32(out, position);
            position += static_cast<uint32_t>(s.size());
        }
        // The closing offset marks the end of the last text, so every length is a difference of
        // neighbouring offsets.
        putU32(out, position);
        for (const std::string& s : strings_) out.insert(out.end(), s.begin(), s.end());
        return out;
    }

private:
    // `index_` finds duplicates, and `strings_` keeps the insertion order that the indexes refer
    // to.
    std::map<std::string, uint32_t> index_;
    std::vector<std::string> strings_;
};

// These counters run across all classes of one image. Each static field gets the next cell (two
// for wide fields) and each native method the next number. The totals go into the class pool
// header.
struct Cells {
    uint32_t statics = 0;
    uint32_t natives = 0;
};

// Sets the message and returns false, so callers can return its result directly.
bool tooLarge(const RuntimeClass* cls, std::string_view what, std::string* error) {
    *error = "class " + std::string(cls->name) + " too large for a prepared image: " + std::string(what);
    return false;
}

// The constant reference table and the constant data block.
bool writeConstants(const RuntimeClass* cls, UtfPoolBuilder& utf, std::vector<uint8_t>& out, std::string* error) {
    // `refs` gets one little-endian u16 per constant index, and `data` gets the copied bytes of
    // entries that are not texts.
    std::vector<uint8_t> refs, data;
    // Constant index 0 is never used in a class file, so its word is 0.
    putU16LE(refs, 0);
    for (uint32_t i = 1; i < cls->constantCount; ++i) {
        uint16_t index = static_cast<uint16_t>(i);
        // Tag 0 leaves the word at 0.
        uint8_t tag = constantTagOf(cls, index);
        uint32_t word = 0;
        if (tag == CONSTANT_Utf8) {
            // Utf8 texts and Class names become UtfPool indexes, so equal texts in different
            // classes share one string.
            word = utf.add(utf8Constant(cls, index));
        } else if (tag == CONSTANT_Class) {
            word = utf.add(classConstantName(cls, index));
        } else if (tag != 0) {
            // Worked example: the first entry pads to size 1, giving k=1 with its tag at 1. An
            // Integer after it (5 bytes) brings the size to 6, which pads to 7, giving k=4 with
            // its tag at 7.
            if (data.size() % 2 == 0) data.push_back(0);   // tags stand at odd positions 2k - 1
            uint32_t k = static_cast<uint32_t>(data.size() + 1) / 2;
            // k has to fit below the kind bits of the word.
            if (k > UTF_POOL_INDEX_MASK) return tooLarge(cls, "constant data block over 32 KiB", error);
            // constantOffsets[i-1] points at the tag byte, and the tag plus its body are copied
            // unchanged.
            const uint8_t* entry = cls->bytes + cls->constantOffsets[i - 1];
            data.insert(data.end(), entry, entry + 1 + constantBodySize(tag));
            uint32_t kind = tag == CONSTANT_Integer ? PREPARED_KIND_INTEGER
                            : tag == CONSTANT_Float ? PREPARED_KIND_FLOAT
                                                    : PREPARED_KIND_DATA;
            // The kind sits at bit 14 and up, with k below it. putU16LE keeps only the low 16
            // bits.
            word = kind << 14 | k;
        }
        putU16LE(refs, word);
        // Long and Double take two constant indexes. The second gets word 0 and is skipped by the
        // loop.
        if (tag == CONSTANT_Long || tag == CONSTANT_Double) {
            putU16LE(refs, 0);
            ++i;
        }
    }
    // The layout is the reference table (2 × constantCount bytes), a big-endian u32 data length,
    // then the data.
    out.insert(out.end(), refs.begin(), refs.end());
    putU32(out, static_cast<uint32_t>(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    return true;
}

// The fields and methods of the class file, with every attribute except
// Code and ConstantValue (the records carry those), or nothing when no
// other attribute is there.
std::vector<uint8_t> memberAttributes(const RuntimeClass* cls) {
    // Starts right after the interface indexes, where fields_count stands in a class file.
    size_t start = static_cast<size_t>(cls->interfaceIndexes - cls->bytes) + size_t{2} * cls->interfaceCount;
    ByteCursor c(cls->bytes, cls->byteLength, start);
    std::vector<uint8_t> out;
    bool any = false;
    // Two passes with the same layout: fields first, then methods.
    for (int table = 0; table < 2; ++table) {
        uint16_t count = c.u16();
        putU16(out, count);
        for (uint16_t i = 0; i < count && c.ok(); ++i) {
            // Copies access flags, name and descriptor unchanged. If the bytes run out, the result
            // is empty.
            const uint8_t* head = c.take(6);
            if (!head) return {};
            out.insert(out.end(), head, head + 6);
            uint16_t attributes = c.u16();
            // A zero count is reserved here and later patched big-endian with the number of
            // attributes kept.
            size_t countAt = out.size();
            putU16(out, 0);
            uint16_t kept = 0;
            for (uint16_t a = 0; a < attributes && c.ok(); ++a) {
                const uint8_t* attribute = c.here();
                uint16_t nameIndex = c.u16();
                uint32_t length = c.u32();
                // A null take counts as failure only when the length is nonzero.
                if (!c.take(length) && length) return {};
                std::string_view name = utf8Constant(cls, nameIndex);
                if (name == "Code" || name == "ConstantValue") continue;
                out.insert(out.end(), attribute, attribute + 6 + length);
                ++kept;
                any = true;
            }
            out[countAt] = static_cast<uint8_t>(kept >> 8);
            out[countAt + 1] = static_cast<uint8_t>(kept);
        }
    }
    // An empty result, whether from a failed read or because nothing was kept, leaves record
    // offset 4 at 0.
    if (!c.ok() || !any) return {};
    return out;
}

// Appends `bytes` and points the u16 word at `wordAt` of the method record at
// `record` to them.
bool appendForMethod(const RuntimeClass* cls, std::vector<uint8_t>& out, size_t record, size_t wordAt,
                     const uint8_t* bytes, size_t length, std::string* error) {
    // The offset is measured from the method record's start to the current end, so any alignment
    // has to be done before this call.
    size_t offset = out.size() - record;
    if (offset > 0xFFFF) return tooLarge(cls, "code more than 64 KiB past its method records", error);
    setU16LE(out, record + wordAt, static_cast<uint32_t>(offset));
    out.insert(out.end(), bytes, bytes + length);
    return true;
}

// The record of one class. Tables the VM reads as its own are little-endian;
// numbers that also occur in class files stay big-endian.
bool writeRecord(const RuntimeClass* cls, uint16_t classId, UtfPoolBuilder& utf, Cells& cells,
                 std::vector<uint8_t>& out, std::string* error) {
    // Four fixed bytes come first. The four zero bytes after them are the member attributes
    // offset, patched at the end of writeRecord.
    out.insert(out.end(), {0x15, 0x70, 0x0D, 0x53, 0, 0, 0, 0});
    // In the UtfPool form the id is 0.
    putU16(out, classId);
    putU16(out, cls->thisClassIndex);
    putU16(out, cls->constantCount);
    if (!writeConstants(cls, utf, out, error)) return false;

    // Body through the interfaces, then the class attributes, as in the class file.
    const uint8_t* bodyEnd = cls->interfaceIndexes + 2 * cls->interfaceCount;
    // The class-file bytes from access_flags through the interfaces are copied unchanged.
    out.insert(out.end(), cls->body, bodyEnd);
    const uint8_t* attributesEnd = cls->attributes + 2;
    // Each class attribute is a u2 name, a u4 length at +2, and the body, so each step advances by
    // 6 plus the length.
    for (uint16_t a = 0, n = readU16(cls->attributes); a < n; ++a) attributesEnd += 6 + readU32(attributesEnd + 2);
    out.insert(out.end(), cls->attributes, attributesEnd);

    alignTo(out, 2);
    // One bit per instance slot, rounded up to whole bytes: 10 slots need 2 bytes.
    uint32_t mapLength = cls->instanceSlots ? (cls->instanceSlots + 7u) / 8u : 0;
    putU16(out, mapLength);
    out.insert(out.end(), cls->referenceMap, cls->referenceMap + mapLength);

    alignTo(out, 2);
    // Each field is written as four little-endian u16: flags, name, descriptor and slot.
    putU16(out, cls->fieldCount);
    for (uint16_t i = 0; i < cls->fieldCount; ++i) {
        const RuntimeField& f = cls->fields[i];
        putU16LE(out, f.flags | FIELD_PREPARED);
        putU16LE(out, f.nameIndex);
        putU16LE(out, f.descriptorIndex);
        uint32_t slot = f.slot;
        // Static fields get the next image-wide cell, two for long or double. Instance fields keep
        // their instance slot.
        if (f.flags & ACC_STATIC) {
            slot = cells.statics;
            cells.statics += (f.flags & FIELD_WIDE) ? 2 : 1;
            if (cells.statics > 0xFFFF) return tooLarge(cls, "more than 65535 static cells in the image", error);
        }
        putU16LE(out, slot);
    }
    // A second table lists the ConstantValue indexes, in field order, for static fields that carry
    // the flag only.
    for (uint16_t i = 0; i < cls->fieldCount; ++i) {
        const RuntimeField& f = cls->fields[i];
        if ((f.flags & ACC_STATIC) && (f.flags & FIELD_REFERENCE_OR_CONSTANT)) putU16LE(out, f.constantIndex);
    }

    alignTo(out, 4);
    putU32LE(out, 0);
    // The inherited count goes in the low half and the new virtual count in the high half: 5 and 2
    // give 0x00020005.
    putU32LE(out, uint32_t{cls->inheritedCount} | uint32_t{cls->newVirtualCount} << 16);
    for (uint16_t i = 0; i < cls->inheritedCount; ++i) putU16LE(out, cls->methodTable[i]);

    // Zeroed 16-byte records are reserved so their offset words can be patched. All variable data
    // follows after the last record.
    putU16(out, cls->methodCount);
    size_t recordsStart = out.size();
    out.resize(out.size() + 16u * cls->methodCount, 0);
    for (uint16_t i = 0; i < cls->methodCount; ++i) {
        const RuntimeMethod& m = cls->methods[i];
        size_t r = recordsStart + 16u * i;
        setU16LE(out, r, m.nameIndex);
        setU16LE(out, r + 2, m.descriptorIndex);
        // Flags are kept only in their low 13 bits, which drops every mark above them,
        // METHOD_HAS_CODE included, before METHOD_PREPARED is added.
        setU16LE(out, r + 4, (m.flags & 0x1FFF) | METHOD_PREPARED);
        // Natives are bound again when the class loads.
        setU16LE(out, r + 6, m.info & ~INFO_DEFAULT_NATIVE);
        if (m.flags & ACC_NATIVE) {
            if (cells.natives > 0xFFFF) return tooLarge(cls, "more than 65536 native methods in the image", error);
            // Each native gets the next image-wide number in word 10.
            setU16LE(out, r + 10, cells.natives++);
        }
        if (m.flags & METHOD_HAS_CODE) {
            // Code as in the Code attribute through the exception table, whose
            // entries become four little-endian u16; no attributes follow.
            std::vector<uint8_t> code(m.code, m.code + 8 + m.codeLength());
            uint16_t handlers = m.extras ? m.extras->exceptionTableLength : 0;
            putU16(code, handlers);
            for (uint16_t h = 0; h < handlers; ++h) {
                const ExceptionTableEntry& e = m.extras->exceptionTable[h];
                for (uint16_t v : {e.startPc, e.endPc, e.handlerPc, e.catchType}) putU16LE(code, v);
            }
            // The offset of the code goes in word 12.
            if (!appendForMethod(cls, out, r, 12, code.data(), code.size(), error)) return false;
        }
        if (m.extras && m.extras->lineNumbers) {
            const uint8_t* lines = m.extras->lineNumbers;
            // The LineNumberTable body is a u16 count plus 4 bytes per entry, aligned to 2 before
            // its offset is taken.
            alignTo(out, 2);
            if (!appendForMethod(cls, out, r, 14, lines, 2 + size_t{4} * readU16(lines), error)) return false;
        }
        if (m.extras && m.extras->exceptions) {
            const uint8_t* thrown = m.extras->exceptions;
            alignTo(out, 2);
            // The Exceptions body is a u16 count plus 2 bytes per class index, and its offset goes
            // in word 8.
            if (!appendForMethod(cls, out, r, 8, thrown, 2 + size_t{2} * readU16(thrown), error)) return false;
        }
    }
    std::vector<uint8_t> members = memberAttributes(cls);
    if (!members.empty()) {
        alignTo(out, 2);
        // `out` holds only this record, so out.size() is already the offset from the record's
        // start.
        setU32LE(out, 4, static_cast<uint32_t>(out.size()));
        out.insert(out.end(), members.begin(), members.end());
    }
    return true;
}

// The layout is: a 16-byte header, a class table of count+1 u32, a name table of count+1 (name,
// next id) pairs, bucket heads, the UtfPool, then the records, each on a 4-byte boundary. With
// count=2, the name table starts at 28 and the buckets at 40.
std::vector<uint8_t> classPoolEntry(const std::vector<const RuntimeClass*>& classes,
                                    const std::vector<std::vector<uint8_t>>& records, const UtfPoolBuilder& utf,
                                    const std::vector<uint16_t>& nameStrings, const Cells& cells, std::string* error) {
    const uint32_t count = static_cast<uint32_t>(classes.size());   // ids 1..K; id 0 stays unused
    std::vector<uint8_t> pool;
    const size_t classTable = 16, nameTable = classTable + 4 * (count + 1),
                 buckets = nameTable + 4 * (count + 1), utfStart = buckets + 2 * CLASS_TABLE_BUCKETS;
    std::vector<uint8_t> utfBytes = utf.build();
    // This computes ahead where the first record will land after the UtfPool, rounded up to 4.
    size_t recordsStart = (utfStart + utfBytes.size() + 3) / 4 * 4;

    putU32LE(pool, count);
    putU32LE(pool, cells.natives);
    putU32LE(pool, cells.statics);
    putU32LE(pool, static_cast<uint32_t>(utfStart - 4));
    pool.resize(utfStart, 0);
    std::vector<uint16_t> heads(CLASS_TABLE_BUCKETS, 0);
    size_t position = recordsStart;
    for (uint32_t id = 1; id <= count; ++id) {
        const RuntimeClass* cls = classes[id - 1];
        if (position > MAX_POOL_RECORD_OFFSET) {
            *error = "class pool larger than 256 MiB";
            return {};
        }
        // The record offset is shifted left one bit, with the not-loaded flag in bit 0.
        setU32LE(pool, classTable + 4 * id, static_cast<uint32_t>(position) << 1 | CLASS_POOL_NOT_LOADED);
        uint32_t bucket = classNameBucket(cls->name);
        setU16LE(pool, nameTable + 4 * id, nameStrings[id - 1]);
        // Each id links to the previous head of its bucket, so a chain lists later ids first. 0
        // ends a chain because id 0 is unused.
        setU16LE(pool, nameTable + 4 * id + 2, heads[bucket]);
        heads[bucket] = static_cast<uint16_t>(id);
        // This advance must match the alignTo in the append loop below, or the class table offsets
        // would miss their records.
        position += (records[id - 1].size() + 3) / 4 * 4;
    }
    for (uint32_t b = 0; b < CLASS_TABLE_BUCKETS; ++b) setU16LE(pool, buckets + 2 * b, heads[b]);
    pool.insert(pool.end(), utfBytes.begin(), utfBytes.end());
    for (const auto& record : records) {
        alignTo(pool, 4);
        pool.insert(pool.end(), record.begin(), record.end());
    }
    return pool;
}

}  // namespace

std::optional<std::vector<uint8_t>> writePreparedImage(const std::vector<const RuntimeClass*>& classes,
                                                       PreparedPoolKind kind, std::vector<ImageWriterEntry> resources,
                                                       std::string* error) {
    std::string ignored;
    // A null `error` is redirected to a local string, so messages can always be written.
    if (!error) error = &ignored;
    if (kind == PreparedPoolKind::ClassPool && classes.size() > CLASS_POOL_MAX_CLASSES) {
        *error = "a class pool holds at most " + std::to_string(CLASS_POOL_MAX_CLASSES) + " classes, not " +
                 std::to_string(classes.size());
        return std::nullopt;
    }
    UtfPoolBuilder utf;
    Cells cells;
    std::vector<std::vector<uint8_t>> records;
    std::vector<uint16_t> nameStrings;
    for (size_t i = 0; i < classes.size(); ++i) {
        const RuntimeClass* cls = classes[i];
        // Records are built from class-file bytes, so classes that are already prepared are
        // refused.
        if (cls->flags & CLASS_PREPARED) {
            *error = "class " + std::string(cls->name) + " is already prepared; only class files can be written";
            return std::nullopt;
        }
        // The name goes into the UtfPool before the record, and its index feeds the name table.
        nameStrings.push_back(utf.add(cls->name));
        records.emplace_back();
        // Ids follow the order of `classes`, from 1 to K.
        uint16_t id = kind == PreparedPoolKind::ClassPool ? static_cast<uint16_t>(i + 1) : 0;
        if (!writeRecord(cls, id, utf, cells, records.back(), error)) return std::nullopt;
        // This check runs after each class because add() masks indexes instead of failing. The
        // message names the class during which the limit was passed.
        if (utf.count() > UTF_POOL_MAX_STRINGS) {
            *error = "more than " + std::to_string(UTF_POOL_MAX_STRINGS) +
                     " distinct names and texts for one UtfPool (at class " + std::string(cls->name) + ")";
            return std::nullopt;
        }
    }
    // Resources come first, and the pool entries are appended after them.
    std::vector<ImageWriterEntry> entries = std::move(resources);
    if (kind == PreparedPoolKind::ClassPool) {
        std::vector<uint8_t> pool = classPoolEntry(classes, records, utf, nameStrings, cells, error);
        // An empty pool means classPoolEntry already set `error`.
        if (pool.empty()) return std::nullopt;
        entries.push_back({"_ClassPool_", std::move(pool)});
    } else {
        // In this form each record keeps its class order and is named after the class with
        // ".class" added.
        entries.push_back({"_UtfPool_", utf.build()});
        for (size_t i = 0; i < classes.size(); ++i) {
            entries.push_back({std::string(classes[i]->name) + ".class", std::move(records[i])});
        }
    }
    // The entries are passed to writeImage with the "KIV2" tag.
    return writeImage(std::move(entries), error, "KIV2");
}

}  // namespace kiv
