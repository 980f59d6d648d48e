// Writes small class files in memory for the classes the VM defines at run
// time (lambda classes, record methods): a constant pool whose entries are
// shared, fields, and methods with their code. The bytes go to parseClass
// like any class file, so they pass the same checks.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kiv {

// Bytecode of one method with its operand stack depth tracked, so that
// max_stack comes out right without a second pass.
class CodeBuffer {
public:
    void op(uint8_t opcode, int stackEffect);
    void opU8(uint8_t opcode, uint8_t operand, int stackEffect);
    void opU16(uint8_t opcode, uint16_t operand, int stackEffect);
    // A branch whose 16-bit offset is patched later by `land`.
    size_t branch(uint8_t opcode, int stackEffect);
    void land(size_t branchAt);   // the branch at `branchAt` jumps to the current position
    void invokeInterface(uint16_t methodRef, uint8_t argumentSlots, int stackEffect);
    // Loads local `index` of descriptor type `type` (first char decides).
    void load(char type, uint16_t index);
    void returnOf(char type);     // the return instruction for a descriptor type ('V': return)
    void setDepth(int depth) { depth_ = depth; }   // after an unconditional jump

    const std::vector<uint8_t>& bytes() const { return code_; }
    int maxStack() const { return max_; }

private:
    void adjust(int effect);
    std::vector<uint8_t> code_;
    int depth_ = 0, max_ = 0;
};

class ClassWriter {
public:
    ClassWriter(std::string_view name, std::string_view superName, uint16_t accessFlags);

    uint16_t utf8(std::string_view text);
    uint16_t classRef(std::string_view name);
    uint16_t string(std::string_view text);
    uint16_t nameAndType(std::string_view name, std::string_view descriptor);
    uint16_t fieldRef(std::string_view owner, std::string_view name, std::string_view descriptor);
    uint16_t methodRef(std::string_view owner, std::string_view name, std::string_view descriptor,
                       bool ownerIsInterface = false);

    void addInterface(std::string_view name);
    void field(uint16_t flags, std::string_view name, std::string_view descriptor);
    void method(uint16_t flags, std::string_view name, std::string_view descriptor, const CodeBuffer& code,
                uint16_t maxLocals);

    std::vector<uint8_t> bytes() const;

private:
    uint16_t add(std::vector<uint8_t> entry);

    uint16_t accessFlags_, thisIndex_, superIndex_;
    std::vector<uint8_t> pool_;
    uint16_t poolCount_ = 1;
    std::map<std::vector<uint8_t>, uint16_t> known_;
    std::vector<uint16_t> interfaces_;
    std::vector<std::vector<uint8_t>> fields_, methods_;
};

// Argument slots of a method descriptor's parameters and each parameter's
// descriptor ("I", "[J", "Ljava/lang/String;"); false when malformed.
bool splitMethodDescriptor(std::string_view descriptor, std::vector<std::string_view>* parameters,
                           std::string_view* result);
inline int typeSlotCount(std::string_view type) { return type == "J" || type == "D" ? 2 : (type == "V" ? 0 : 1); }

}  // namespace kiv
