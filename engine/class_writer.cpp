// In-memory class files for classes the VM defines itself.
#include "engine/class_writer.h"

#include "engine/opcodes.h"

namespace kiv {
namespace {

// Writes the value high byte first, as the class file format stores numbers; only the low 16 bits
// are kept, so 0x1234 becomes the bytes 0x12, 0x34.
void putU16(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value >> 8));
    out.push_back(static_cast<uint8_t>(value));
}

// Writes the high half and then the low half, so 0xCAFEBABE comes out as the bytes CA FE BA BE.
void putU32(std::vector<uint8_t>& out, uint32_t value) {
    putU16(out, value >> 16);
    putU16(out, value & 0xFFFF);
}

// A version without stack maps: the verifier infers the types of the code.
constexpr uint16_t CLASS_FILE_MAJOR = 49;

}  // namespace

// Records the deepest point the running depth has reached; maxStack reports that peak.
void CodeBuffer::adjust(int effect) {
    depth_ += effect;
    if (depth_ > max_) max_ = depth_;
}

void CodeBuffer::op(uint8_t opcode, int stackEffect) {
    code_.push_back(opcode);
    adjust(stackEffect);
}

void CodeBuffer::opU8(uint8_t opcode, uint8_t operand, int stackEffect) {
    code_.push_back(opcode);
    code_.push_back(operand);
    adjust(stackEffect);
}

void CodeBuffer::opU16(uint8_t opcode, uint16_t operand, int stackEffect) {
    code_.push_back(opcode);
    putU16(code_, operand);
    adjust(stackEffect);
}

// Returns the position of the opcode byte, which land needs later; the zero written as the operand
// is only a placeholder until land overwrites it.
size_t CodeBuffer::branch(uint8_t opcode, int stackEffect) {
    size_t at = code_.size();
    opU16(opcode, 0, stackEffect);
    return at;
}

// The offset is counted from the branch opcode, as the JVM measures it: a branch at 10 landed at
// 25 gets 15. Because the buffer only grows, the result is always a forward jump.
void CodeBuffer::land(size_t branchAt) {
    uint16_t offset = static_cast<uint16_t>(code_.size() - branchAt);
    code_[branchAt + 1] = static_cast<uint8_t>(offset >> 8);
    code_[branchAt + 2] = static_cast<uint8_t>(offset);
}

// The count byte and the trailing zero byte follow the index, which makes a 5-byte instruction;
// callers pass in both the count and the stack effect.
void CodeBuffer::invokeInterface(uint16_t methodRef, uint8_t argumentSlots, int stackEffect) {
    opU16(OP_invokeinterface, methodRef, stackEffect);
    code_.push_back(argumentSlots);
    code_.push_back(0);
}

// Long and double locals push two stack slots, and every other type pushes one. Any letter that is
// not primitive, such as L or [, loads a reference. An index above 255 needs the wide prefix and a
// 16-bit index: index 300 emits wide, the load opcode, 0x01 and 0x2C.
void CodeBuffer::load(char type, uint16_t index) {
    uint8_t opcode;
    int slots = 1;
    switch (type) {
    case 'Z': case 'B': case 'C': case 'S': case 'I': opcode = OP_iload; break;
    case 'J': opcode = OP_lload; slots = 2; break;
    case 'F': opcode = OP_fload; break;
    case 'D': opcode = OP_dload; slots = 2; break;
    default: opcode = OP_aload; break;
    }
    if (index > 255) {
        code_.push_back(OP_wide);
        opU16(opcode, index, slots);
    } else {
        opU8(opcode, static_cast<uint8_t>(index), slots);
    }
}

void CodeBuffer::returnOf(char type) {
    switch (type) {
    case 'V': op(OP_return_, 0); break;
    case 'Z': case 'B': case 'C': case 'S': case 'I': op(OP_ireturn, -1); break;
    case 'J': op(OP_lreturn, -2); break;
    case 'F': op(OP_freturn, -1); break;
    case 'D': op(OP_dreturn, -2); break;
    default: op(OP_areturn, -1); break;
    }
}

// These entries are added before anything else, so they take the lowest pool indexes: the name's
// text is 1 and its class entry is 2, then the superclass gets 3 and 4.
ClassWriter::ClassWriter(std::string_view name, std::string_view superName, uint16_t accessFlags)
    : accessFlags_(accessFlags) {
    thisIndex_ = classRef(name);
    superIndex_ = classRef(superName);
}

// Entries are matched by their complete bytes, so the same text or reference asked for twice
// returns the same index. Numbering starts at 1 because poolCount_ starts there and the format
// leaves slot 0 unused.
uint16_t ClassWriter::add(std::vector<uint8_t> entry) {
    auto known = known_.find(entry);
    if (known != known_.end()) return known->second;
    uint16_t index = poolCount_++;
    pool_.insert(pool_.end(), entry.begin(), entry.end());
    known_.emplace(std::move(entry), index);
    return index;
}

// Tag 1 is followed by the byte length and then the bytes exactly as given.
uint16_t ClassWriter::utf8(std::string_view text) {
    std::vector<uint8_t> e{1};
    putU16(e, static_cast<uint32_t>(text.size()));
    e.insert(e.end(), text.begin(), text.end());
    return add(std::move(e));
}

uint16_t ClassWriter::classRef(std::string_view name) {
    std::vector<uint8_t> e{7};
    putU16(e, utf8(name));
    return add(std::move(e));
}

uint16_t ClassWriter::string(std::string_view text) {
    std::vector<uint8_t> e{8};
    putU16(e, utf8(text));
    return add(std::move(e));
}

uint16_t ClassWriter::nameAndType(std::string_view name, std::string_view descriptor) {
    std::vector<uint8_t> e{12};
    putU16(e, utf8(name));
    putU16(e, utf8(descriptor));
    return add(std::move(e));
}

uint16_t ClassWriter::fieldRef(std::string_view owner, std::string_view name, std::string_view descriptor) {
    std::vector<uint8_t> e{9};
    putU16(e, classRef(owner));
    putU16(e, nameAndType(name, descriptor));
    return add(std::move(e));
}

// The interface-method tag (11) and the method tag (10) differ, so the same owner, name and
// descriptor produce two separate entries depending on ownerIsInterface.
uint16_t ClassWriter::methodRef(std::string_view owner, std::string_view name, std::string_view descriptor,
                                bool ownerIsInterface) {
    std::vector<uint8_t> e{static_cast<uint8_t>(ownerIsInterface ? 11 : 10)};
    putU16(e, classRef(owner));
    putU16(e, nameAndType(name, descriptor));
    return add(std::move(e));
}

void ClassWriter::addInterface(std::string_view name) { interfaces_.push_back(classRef(name)); }

// The final zero is the attribute count, so fields carry no attributes.
void ClassWriter::field(uint16_t flags, std::string_view name, std::string_view descriptor) {
    std::vector<uint8_t> f;
    putU16(f, flags);
    putU16(f, utf8(name));
    putU16(f, utf8(descriptor));
    putU16(f, 0);
    fields_.push_back(std::move(f));
}

// The only attribute is Code. Its length of 12 plus the code covers max_stack (2), max_locals (2),
// code_length (4), an empty exception table count (2) and an attribute count (2). For example, 5
// bytes of code give a length of 17.
void ClassWriter::method(uint16_t flags, std::string_view name, std::string_view descriptor, const CodeBuffer& code,
                         uint16_t maxLocals) {
    std::vector<uint8_t> m;
    putU16(m, flags);
    putU16(m, utf8(name));
    putU16(m, utf8(descriptor));
    putU16(m, 1);
    putU16(m, utf8("Code"));
    const std::vector<uint8_t>& bytes = code.bytes();
    putU32(m, static_cast<uint32_t>(12 + bytes.size()));
    putU16(m, static_cast<uint32_t>(code.maxStack()));
    putU16(m, maxLocals);
    putU32(m, static_cast<uint32_t>(bytes.size()));
    m.insert(m.end(), bytes.begin(), bytes.end());
    putU16(m, 0);   // exception table
    putU16(m, 0);   // attributes
    methods_.push_back(std::move(m));
}

// Builds the class from whatever has been added so far. The pool count written is one more than
// the number of entries, because poolCount_ started at 1.
std::vector<uint8_t> ClassWriter::bytes() const {
    std::vector<uint8_t> out;
    putU32(out, 0xCAFEBABE);
    putU16(out, 0);
    putU16(out, CLASS_FILE_MAJOR);
    putU16(out, poolCount_);
    out.insert(out.end(), pool_.begin(), pool_.end());
    putU16(out, accessFlags_);
    putU16(out, thisIndex_);
    putU16(out, superIndex_);
    putU16(out, static_cast<uint32_t>(interfaces_.size()));
    for (uint16_t i : interfaces_) putU16(out, i);
    // Fields come first and then methods, each written as a count followed by its prebuilt
    // entries.
    for (const auto* list : {&fields_, &methods_}) {
        putU16(out, static_cast<uint32_t>(list->size()));
        for (const auto& item : *list) out.insert(out.end(), item.begin(), item.end());
    }
    putU16(out, 0);   // class attributes
    return out;
}

// For example, "(I[JLjava/lang/String;)V" yields "I", "[J" and "Ljava/lang/String;" with result
// "V". Parameters are appended without clearing the vector, and a failure can leave some of them
// already added.
bool splitMethodDescriptor(std::string_view d, std::vector<std::string_view>* parameters, std::string_view* result) {
    if (d.empty() || d[0] != '(') return false;
    size_t i = 1;
    auto typeAt = [&](size_t start) -> size_t {   // end of the type starting at `start`, 0 when malformed
        size_t j = start;
        while (j < d.size() && d[j] == '[') ++j;
        if (j >= d.size()) return 0;
        if (d[j] == 'L') {
            size_t end = d.find(';', j);
            // "L;", which has an empty class name, counts as malformed.
            return end == std::string_view::npos || end == j + 1 ? 0 : end + 1;
        }
        // V is not accepted here, so it cannot be a parameter or an array element.
        if (std::string_view("ZBCSIJFD").find(d[j]) == std::string_view::npos) return 0;
        return j + 1;
    };
    while (i < d.size() && d[i] != ')') {
        size_t end = typeAt(i);
        if (!end) return false;
        parameters->push_back(d.substr(i, end - i));
        i = end;
    }
    // Reaching here means the descriptor has no closing parenthesis.
    if (i >= d.size()) return false;
    ++i;
    // V is accepted only when it is the whole result.
    if (i < d.size() && d[i] == 'V' && i + 1 == d.size()) {
        *result = d.substr(i);
        return true;
    }
    size_t end = typeAt(i);
    // Extra characters after the result are refused, so "()II" fails.
    if (!end || end != d.size()) return false;
    *result = d.substr(i);
    return true;
}

}  // namespace kiv
