// Class files assembled in memory for the class-loading tests.
#include "class_file_builder.h"

#include <cstring>

namespace kiv::testing {

// Writes only the low 16 bits, high byte first: 0x1234 gives 0x12 0x34, and bits above 16 are
// dropped.
void putU16(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value >> 8));
    out.push_back(static_cast<uint8_t>(value));
}

// Two big-endian halves, high first: 0xCAFEBABE gives CA FE BA BE.
void putU32(std::vector<uint8_t>& out, uint32_t value) {
    putU16(out, value >> 16);
    putU16(out, value & 0xFFFF);
}

// The class's own entries go in first, so on the empty pool utf8(name) gets index 1 and its Class
// entry index 2, then the superclass takes 3 and 4; an empty superName leaves superIndex_ at 0.
ClassFileBuilder::ClassFileBuilder(std::string name, std::string superName, uint16_t accessFlags)
    : name_(std::move(name)), accessFlags_(accessFlags) {
    thisIndex_ = classRef(name_);
    if (!superName.empty()) superIndex_ = classRef(superName);
}

// Entries are deduplicated by their exact bytes, so a second utf8("Code") returns the first index
// without growing the pool. poolCount_ is the next free index and also the constant_pool_count
// that build writes; long and double entries pass 2 slots because they occupy two indices.
uint16_t ClassFileBuilder::add(std::vector<uint8_t> entry, int slots) {
    auto known = known_.find(entry);
    if (known != known_.end()) return known->second;
    uint16_t index = poolCount_;
    pool_.insert(pool_.end(), entry.begin(), entry.end());
    poolCount_ = static_cast<uint16_t>(poolCount_ + slots);
    known_.emplace(std::move(entry), index);
    return index;
}

// Tag 1, a two-byte length counted in bytes of `text`, then those bytes unchanged.
uint16_t ClassFileBuilder::utf8(std::string_view text) {
    std::vector<uint8_t> e{1};
    putU16(e, static_cast<uint32_t>(text.size()));
    e.insert(e.end(), text.begin(), text.end());
    return add(std::move(e));
}

// The referenced Utf8 is added before the Class entry, so nested entries always get lower indices
// than the entries that refer to them.
uint16_t ClassFileBuilder::classRef(std::string_view name) {
    std::vector<uint8_t> e{7};
    putU16(e, utf8(name));
    return add(std::move(e));
}

uint16_t ClassFileBuilder::string(std::string_view text) {
    std::vector<uint8_t> e{8};
    putU16(e, utf8(text));
    return add(std::move(e));
}

uint16_t ClassFileBuilder::integer(int32_t value) {
    std::vector<uint8_t> e{3};
    putU32(e, static_cast<uint32_t>(value));
    return add(std::move(e));
}

// Copying the bits with memcpy keeps -0.0 and NaN payloads exactly.
uint16_t ClassFileBuilder::floating(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, 4);
    std::vector<uint8_t> e{4};
    putU32(e, bits);
    return add(std::move(e));
}

// Tag 5 with the high word first; with 2 slots a long at index 5 makes the next entry index 7.
uint16_t ClassFileBuilder::longValue(int64_t value) {
    std::vector<uint8_t> e{5};
    putU32(e, static_cast<uint32_t>(static_cast<uint64_t>(value) >> 32));
    putU32(e, static_cast<uint32_t>(value));
    return add(std::move(e), 2);
}

uint16_t ClassFileBuilder::doubleValue(double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, 8);
    std::vector<uint8_t> e{6};
    putU32(e, static_cast<uint32_t>(bits >> 32));
    putU32(e, static_cast<uint32_t>(bits));
    return add(std::move(e), 2);
}

uint16_t ClassFileBuilder::nameAndType(std::string_view name, std::string_view descriptor) {
    std::vector<uint8_t> e{12};
    putU16(e, utf8(name));
    putU16(e, utf8(descriptor));
    return add(std::move(e));
}

uint16_t ClassFileBuilder::methodRef(std::string_view owner, std::string_view name, std::string_view descriptor) {
    std::vector<uint8_t> e{10};
    putU16(e, classRef(owner));
    putU16(e, nameAndType(name, descriptor));
    return add(std::move(e));
}

uint16_t ClassFileBuilder::fieldRef(std::string_view owner, std::string_view name, std::string_view descriptor) {
    std::vector<uint8_t> e{9};
    putU16(e, classRef(owner));
    putU16(e, nameAndType(name, descriptor));
    return add(std::move(e));
}

uint16_t ClassFileBuilder::interfaceMethodRef(std::string_view owner, std::string_view name,
                                              std::string_view descriptor) {
    std::vector<uint8_t> e{11};
    putU16(e, classRef(owner));
    putU16(e, nameAndType(name, descriptor));
    return add(std::move(e));
}

// Tag 15 stores the kind as a single byte ahead of the two-byte reference index.
uint16_t ClassFileBuilder::methodHandle(uint8_t kind, uint16_t reference) {
    std::vector<uint8_t> e{15, kind};
    putU16(e, reference);
    return add(std::move(e));
}

uint16_t ClassFileBuilder::methodType(std::string_view descriptor) {
    std::vector<uint8_t> e{16};
    putU16(e, utf8(descriptor));
    return add(std::move(e));
}

// `bootstrap` is written as a raw number, not as a pool entry, because it indexes the
// BootstrapMethods attribute.
uint16_t ClassFileBuilder::invokeDynamic(uint16_t bootstrap, std::string_view name, std::string_view descriptor) {
    std::vector<uint8_t> e{18};
    putU16(e, bootstrap);
    putU16(e, nameAndType(name, descriptor));
    return add(std::move(e));
}

// Same layout as invokeDynamic but with tag 17.
uint16_t ClassFileBuilder::dynamicConstant(uint16_t bootstrap, std::string_view name, std::string_view descriptor) {
    std::vector<uint8_t> e{17};
    putU16(e, bootstrap);
    putU16(e, nameAndType(name, descriptor));
    return add(std::move(e));
}

void ClassFileBuilder::addInterface(std::string_view name) { interfaces_.push_back(classRef(name)); }

// A zero constantIndex means no attribute, which works because pool index 0 is never a real entry;
// the ConstantValue body is always 2 bytes.
void ClassFileBuilder::field(uint16_t flags, std::string_view name, std::string_view descriptor,
                             uint16_t constantIndex) {
    std::vector<uint8_t> f;
    putU16(f, flags);
    putU16(f, utf8(name));
    putU16(f, utf8(descriptor));
    putU16(f, constantIndex ? 1 : 0);
    if (constantIndex) {
        putU16(f, utf8("ConstantValue"));
        putU32(f, 2);
        putU16(f, constantIndex);
    }
    fields_.push_back(std::move(f));
}

void ClassFileBuilder::method(uint16_t flags, std::string_view name, std::string_view descriptor,
                              std::vector<uint8_t> code, std::vector<Handler> handlers,
                              std::vector<std::pair<uint16_t, uint16_t>> lines) {
    std::vector<uint8_t> m;
    putU16(m, flags);
    putU16(m, utf8(name));
    putU16(m, utf8(descriptor));
    // 0x0500 is ACC_NATIVE (0x0100) together with ACC_ABSTRACT (0x0400); either bit suppresses the
    // Code attribute.
    bool hasCode = !(flags & 0x0500);   // neither native nor abstract
    putU16(m, hasCode ? 1 : 0);
    if (hasCode) {
        if (code.empty()) code = {0xB1};   // return
        std::vector<uint8_t> body;
        // Every method gets these same limits whatever its code does.
        putU16(body, 4);    // max_stack
        putU16(body, 20);   // max_locals
        putU32(body, static_cast<uint32_t>(code.size()));
        body.insert(body.end(), code.begin(), code.end());
        putU16(body, static_cast<uint32_t>(handlers.size()));
        for (const Handler& h : handlers) {
            putU16(body, h.start);
            putU16(body, h.end);
            putU16(body, h.handler);
            putU16(body, h.catchType);
        }
        // The Code attribute's own attribute count: 0, 1 or 2, depending on which of the two
        // optional tables are present.
        putU16(body, (lines.empty() ? 0 : 1) + (stackMap_.empty() ? 0 : 1));
        if (!stackMap_.empty()) {
            putU16(body, utf8("StackMapTable"));
            putU32(body, static_cast<uint32_t>(stackMap_.size()));
            body.insert(body.end(), stackMap_.begin(), stackMap_.end());
            // Cleared once written, so a stack map applies to exactly one method; a later method
            // gets none unless stackMapForNextMethod is called again.
            stackMap_.clear();
        }
        if (!lines.empty()) {
            putU16(body, utf8("LineNumberTable"));
            // Two bytes for the entry count plus four per (pc, line) pair: three pairs give 2 + 12
            // = 14.
            putU32(body, static_cast<uint32_t>(2 + 4 * lines.size()));
            putU16(body, static_cast<uint32_t>(lines.size()));
            for (auto [pc, line] : lines) {
                putU16(body, pc);
                putU16(body, line);
            }
        }
        putU16(m, utf8("Code"));
        putU32(m, static_cast<uint32_t>(body.size()));
        m.insert(m.end(), body.begin(), body.end());
    }
    methods_.push_back(std::move(m));
}

void ClassFileBuilder::classAttribute(std::string_view name, std::vector<uint8_t> body) {
    std::vector<uint8_t> a;
    putU16(a, utf8(name));
    putU32(a, static_cast<uint32_t>(body.size()));
    a.insert(a.end(), body.begin(), body.end());
    attributes_.push_back(std::move(a));
}

// Being const, build can run repeatedly; define relies on this when it takes bytes from a builder.
// Order: magic, version, pool count and pool, flags, this and super, interfaces, then fields,
// methods and attributes.
std::vector<uint8_t> ClassFileBuilder::build() const {
    std::vector<uint8_t> out;
    putU32(out, 0xCAFEBABE);
    putU16(out, 0);    // minor
    putU16(out, major_);
    putU16(out, poolCount_);
    out.insert(out.end(), pool_.begin(), pool_.end());
    putU16(out, accessFlags_);
    putU16(out, thisIndex_);
    putU16(out, superIndex_);
    putU16(out, static_cast<uint32_t>(interfaces_.size()));
    for (uint16_t i : interfaces_) putU16(out, i);
    // Fields, methods and class attributes are each written as a count followed by their
    // pre-encoded items, in the order they were added.
    for (const auto* list : {&fields_, &methods_, &attributes_}) {
        putU16(out, static_cast<uint32_t>(list->size()));
        for (const auto& item : *list) out.insert(out.end(), item.begin(), item.end());
    }
    return out;
}

}  // namespace kiv::testing
