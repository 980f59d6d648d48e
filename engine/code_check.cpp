// A check of a method's bytecode before its first run, so that the dispatch
// loop needs no bounds tests of its own: every instruction lies inside the
// code, every branch and handler lands on an instruction, every local index
// is below max_locals, and the operand stack never goes below zero or above
// max_stack on any path (heights must agree where paths meet). Types are not
// checked; the loop's own checks (null, array bounds, element sizes) cover
// what a wrong type could do.
#include "engine/code_check.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "classload/class_lookup.h"
#include "classload/class_constants.h"
#include "engine/bytecode_verifier.h"
#include "engine/constant_pool.h"
#include "engine/opcodes.h"
#include "engine/interpreter_state.h"
#include "engine/stacks.h"

namespace kiv {

namespace {

// Reads an unsigned big-endian value; branch callers cast it to int16_t to get signed offsets.
uint16_t u16(const uint8_t* p) { return static_cast<uint16_t>(p[0] << 8 | p[1]); }
// Reads a signed big-endian value, used for goto_w and jsr_w offsets and for switch table words.
int32_t s32(const uint8_t* p) {
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
                                static_cast<uint32_t>(p[2]) << 8 | p[3]);
}

// Slots taken by a field descriptor, or by a method descriptor's arguments
// (`args`) and result (`result`). False when malformed.
int typeSlots(char c) { return c == 'J' || c == 'D' ? 2 : (c == 'V' ? 0 : 1); }
// For example, "(J[DLx;)I" gives args 2+1+1=4 and result 1. An array always counts as one slot,
// whatever its element type.
bool methodSlots(std::string_view d, int* args, int* result) {
    if (d.empty() || d[0] != '(') return false;
    *args = 0;
    size_t i = 1;
    while (i < d.size() && d[i] != ')') {
        char c = d[i];
        while (i < d.size() && d[i] == '[') ++i;
        if (i >= d.size()) return false;
        if (d[i] == 'L') {
            i = d.find(';', i);
            if (i == std::string_view::npos) return false;
        }
        *args += c == '[' ? 1 : typeSlots(c);
        ++i;
    }
    // There must be at least one character after the closing parenthesis, and only that first
    // character decides the result's slot count.
    if (i + 1 >= d.size()) return false;
    *result = typeSlots(d[i + 1]);
    return true;
}

// start marks instruction boundaries found by a linear scan. height holds each reached
// instruction's entry height, and work holds the instructions still to be stepped. flowTo queues
// an instruction only when its height is first set, so each instruction is stepped at most once
// and the loop ends.
struct Checker {
    const RuntimeMethod* method;
    RuntimeClass* cls;
    const uint8_t* code;
    uint32_t length;
    uint32_t maxLocals;
    int maxStack;
    std::vector<uint8_t> start;       // 1 at each instruction start
    std::vector<int> height;          // stack height on entry, -1 unknown
    std::vector<uint32_t> work;
    // A step that returns false without calling refuse leaves this default reason.
    const char* reason = "Illegal instruction";   // why the check failed, at `where`
    uint32_t where = 0;

    bool refuse(const char* why) {
        reason = why;
        return false;
    }

    uint32_t lengthAt(uint32_t pc) const { return instructionLength(code, length, pc); }

    // The last slot used must fit below max_locals: lload 3 with max_locals 4 needs 3+2=5 and is
    // refused.
    bool localOk(uint32_t index, uint32_t slots) {
        return index + slots <= maxLocals || refuse("Illegal local variable number");
    }

    // Queues `target` with `h`; false when it is no instruction or the heights disagree.
    bool flowTo(int64_t target, int h) {
        // The target is 64-bit, so a negative pc plus offset cannot wrap around to a valid
        // position.
        if (target < 0 || target >= length || !start[target]) return refuse("Illegal target of jump or branch");
        if (h < 0) return refuse("Unable to pop operand off an empty stack");
        if (h > maxStack) return refuse("Operand stack overflow");
        // A target already seen with the same height needs no second visit.
        if (height[target] == h) return true;
        if (height[target] != -1) return refuse("Inconsistent stack height");
        height[target] = h;
        work.push_back(static_cast<uint32_t>(target));
        return true;
    }

    // Stack effect of the instruction at pc given height h: checks locals and
    // successors; false when something is wrong.
    bool step(uint32_t pc, uint32_t len) {
        // Every pc stepped is a marked start whose length fits inside the code, so reading operand
        // bytes through p stays within the code.
        const uint8_t* p = code + pc;
        uint8_t op = p[0];
        int h = height[pc];
        int pop = 0, push = 0;
        bool fallsThrough = true;
        auto local = [&](uint32_t index, uint32_t slots) { return localOk(index, slots); };
        switch (op) {
        // These opcodes leave the depth unchanged, or pop and push the same count, which the ifs
        // below set.
        case OP_nop: case OP_iinc: case OP_goto_: case OP_goto_w: case OP_ineg: case OP_fneg: case OP_lneg:
        case OP_dneg: case OP_i2f: case OP_f2i: case OP_l2d: case OP_d2l: case OP_i2b: case OP_i2c: case OP_i2s:
        case OP_checkcast: case OP_instanceof: case OP_newarray: case OP_anewarray: case OP_arraylength:
        case OP_swap: case OP_ret:
            if (op == OP_iinc && !local(p[1], 1)) return false;
            if (op == OP_ret && !local(p[1], 1)) return false;
            if (op == OP_swap) pop = push = 2;
            if (op == OP_ineg || op == OP_fneg || op == OP_i2f || op == OP_f2i || op == OP_i2b || op == OP_i2c ||
                op == OP_i2s || op == OP_checkcast || op == OP_instanceof || op == OP_newarray ||
                op == OP_anewarray || op == OP_arraylength)
                pop = push = 1;
            if (op == OP_lneg || op == OP_dneg || op == OP_l2d || op == OP_d2l) pop = push = 2;
            // The target of a goto is queued after the switch. The places a ret returns to are the
            // instructions after each jsr, which the jsr case handles through fall-through.
            if (op == OP_goto_ || op == OP_goto_w || op == OP_ret) fallsThrough = false;
            break;
        case OP_aconst_null: case OP_iconst_m1: case OP_iconst_0: case OP_iconst_1: case OP_iconst_2:
        case OP_iconst_3: case OP_iconst_4: case OP_iconst_5: case OP_fconst_0: case OP_fconst_1:
        case OP_fconst_2: case OP_bipush: case OP_sipush: case OP_ldc: case OP_ldc_w: case OP_new_:
            push = 1;
            break;
        case OP_lconst_0: case OP_lconst_1: case OP_dconst_0: case OP_dconst_1: case OP_ldc2_w:
            push = 2;
            break;
        case OP_iload: case OP_fload: case OP_aload: if (!local(p[1], 1)) return false; push = 1; break;
        case OP_lload: case OP_dload: if (!local(p[1], 2)) return false; push = 2; break;
        case OP_istore: case OP_fstore: case OP_astore: if (!local(p[1], 1)) return false; pop = 1; break;
        case OP_lstore: case OP_dstore: if (!local(p[1], 2)) return false; pop = 2; break;
        // The operand is a 16-bit index. Any inner opcode other than the loads, stores, ret and
        // iinc is refused.
        case OP_wide: {
            uint8_t inner = p[1];
            uint16_t index = u16(p + 2);
            bool wideValue = inner == OP_lload || inner == OP_dload || inner == OP_lstore || inner == OP_dstore;
            if (!local(index, wideValue ? 2 : 1)) return false;
            if (inner == OP_iload || inner == OP_fload || inner == OP_aload) push = 1;
            else if (inner == OP_lload || inner == OP_dload) push = 2;
            else if (inner == OP_istore || inner == OP_fstore || inner == OP_astore) pop = 1;
            else if (inner == OP_lstore || inner == OP_dstore) pop = 2;
            else if (inner == OP_ret) fallsThrough = false;
            else if (inner != OP_iinc) return false;
            break;
        }
        case OP_pop: pop = 1; break;
        case OP_pop2: pop = 2; break;
        case OP_dup: pop = 1; push = 2; break;
        case OP_dup_x1: pop = 2; push = 3; break;
        case OP_dup_x2: pop = 3; push = 4; break;
        case OP_dup2: pop = 2; push = 4; break;
        case OP_dup2_x1: pop = 3; push = 5; break;
        case OP_dup2_x2: pop = 4; push = 6; break;
        // The first character of the field descriptor decides the size: getfield of a J field pops
        // the object and pushes 2, while putfield of it pops 3.
        case OP_getstatic: case OP_putstatic: case OP_getfield: case OP_putfield: {
            if (constantTag(cls, u16(p + 1)) != CONSTANT_Fieldref) return false;
            std::string_view d = memberDescriptor(u16(p + 1), cls);
            if (d.empty()) return false;
            int size = typeSlots(d[0]);
            if (op == OP_getstatic) push = size;
            else if (op == OP_putstatic) pop = size;
            else if (op == OP_getfield) { pop = 1; push = size; }
            else pop = 1 + size;
            break;
        }
        // Every call except invokestatic also pops the receiver, so invokevirtual "(IJ)D" pops
        // 1+3=4 and pushes 2.
        case OP_invokevirtual: case OP_invokespecial: case OP_invokestatic: case OP_invokeinterface: {
            uint8_t tag = constantTag(cls, u16(p + 1));
            if (tag != CONSTANT_Methodref && tag != CONSTANT_InterfaceMethodref) return false;
            int args = 0, result = 0;
            if (!methodSlots(memberDescriptor(u16(p + 1), cls), &args, &result)) return false;
            pop = args + (op == OP_invokestatic ? 0 : 1);
            push = result;
            break;
        }
        case OP_invokedynamic: {
            // The two bytes after the index are zero in every valid class file.
            if (constantTag(cls, u16(p + 1)) != TAG_INVOKE_DYNAMIC || p[3] != 0 || p[4] != 0) return false;
            int args = 0, result = 0;
            if (!methodSlots(memberDescriptor(u16(p + 1), cls), &args, &result)) return false;
            pop = args;
            push = result;
            break;
        }
        // The dimension byte must be nonzero; that many counts are popped and one array is pushed.
        case OP_multianewarray: if (p[3] == 0) return false; pop = p[3]; push = 1; break;
        case OP_athrow: pop = 1; fallsThrough = false; break;
        case OP_return_: fallsThrough = false; break;
        case OP_ireturn: case OP_freturn: case OP_areturn: pop = 1; fallsThrough = false; break;
        case OP_lreturn: case OP_dreturn: pop = 2; fallsThrough = false; break;
        case OP_monitorenter: case OP_monitorexit: case OP_ifnull: case OP_ifnonnull: pop = 1; break;
        case OP_jsr: case OP_jsr_w:
            // The subroutine starts with the return position pushed; after its
            // ret the code goes on after the jsr with the height before it.
            if (!flowTo(static_cast<int64_t>(pc) + (op == OP_jsr ? static_cast<int16_t>(u16(p + 1)) : s32(p + 1)), h + 1))
                return false;
            break;
        // Operands start at the next multiple of four after the opcode: pc 5 gives 8 and pc 8
        // gives 12. Offsets are counted from the opcode. The key is popped, and every target,
        // including the default, gets h-1. The case returns directly because a switch never falls
        // through.
        case OP_tableswitch: case OP_lookupswitch: {
            if (h < 1) return false;
            uint32_t at = (pc + 4) & ~3u;
            if (!flowTo(static_cast<int64_t>(pc) + s32(code + at), h - 1)) return false;
            if (op == OP_tableswitch) {
                // Computed in 64 bits. instructionLength has already checked that this many
                // entries fit.
                int64_t count = static_cast<int64_t>(s32(code + at + 8)) - s32(code + at + 4) + 1;
                for (int64_t i = 0; i < count; ++i)
                    if (!flowTo(static_cast<int64_t>(pc) + s32(code + at + 12 + 4 * i), h - 1)) return false;
            } else {
                // After the pair count, each pair holds a match word and then an offset word, so
                // the i-th offset is at at+12+8i.
                int32_t pairs = s32(code + at + 4);
                for (int32_t i = 0; i < pairs; ++i)
                    if (!flowTo(static_cast<int64_t>(pc) + s32(code + at + 12 + 8 * i), h - 1)) return false;
            }
            return true;
        }
        // The effect depends on the operand byte, which the interpreter treats as the next
        // instruction.
        case OP_packargs: push = 3; break;
        case OP_unboxret: pop = 1; push = (p[1] == OP_lreturn || p[1] == OP_dreturn) ? 2 : 1; break;
        default:
            // These ranges rely on the JVM's contiguous opcode numbering; for example laload pops
            // 2 and pushes 2.
            if (op >= OP_iaload && op <= OP_saload) { pop = 2; push = (op == OP_laload || op == OP_daload) ? 2 : 1; }
            else if (op >= OP_iastore && op <= OP_sastore) pop = (op == OP_lastore || op == OP_dastore) ? 4 : 3;
            else if (op >= OP_ifeq && op <= OP_ifle) pop = 1;
            else if (op >= OP_if_icmpeq && op <= OP_if_acmpne) pop = 2;
            else if (op >= OP_iload_0 && op <= OP_aload_3) {
                uint32_t kind = (op - OP_iload_0) / 4, index = (op - OP_iload_0) % 4;
                uint32_t slots = (kind == 1 || kind == 3) ? 2 : 1;
                if (!local(index, slots)) return false;
                push = static_cast<int>(slots);
            } else if (op >= OP_istore_0 && op <= OP_astore_3) {
                uint32_t kind = (op - OP_istore_0) / 4, index = (op - OP_istore_0) % 4;
                uint32_t slots = (kind == 1 || kind == 3) ? 2 : 1;
                if (!local(index, slots)) return false;
                pop = static_cast<int>(slots);
            } else if (op >= OP_iadd && op <= OP_drem) {
                // int, long, float, double in turn: long and double operands take two slots.
                bool twoSlots = (op - OP_iadd) % 2 == 1;
                // For example, ladd pops 4 and pushes 2, while fadd pops 2 and pushes 1.
                pop = twoSlots ? 4 : 2;
                push = pop / 2;
            } else if (op >= OP_ishl && op <= OP_lushr) {
                bool isLong = (op - OP_ishl) % 2 == 1;   // the count is an int either way
                // For example, lshl pops a long and an int count (3 slots) and pushes 2.
                pop = isLong ? 3 : 2;
                push = isLong ? 2 : 1;
            } else if (op >= OP_iand && op <= OP_lxor) {
                bool isLong = (op - OP_iand) % 2 == 1;
                pop = isLong ? 4 : 2;
                push = pop / 2;
            } else if (op >= OP_i2l && op <= OP_d2f) {
                static const int effect[][2] = {
                    {1, 2}, {1, 1}, {1, 2}, {2, 1}, {2, 1}, {2, 2},   // i2l i2f i2d l2i l2f l2d
                    {1, 1}, {1, 2}, {1, 2}, {2, 1}, {2, 2}, {2, 1},   // f2i f2l f2d d2i d2l d2f
                };
                // Each row is {pop, push} indexed from i2l: l2i pops 2 and pushes 1.
                pop = effect[op - OP_i2l][0];
                push = effect[op - OP_i2l][1];
            } else if (op == OP_lcmp || op == OP_dcmpl || op == OP_dcmpg) { pop = 4; push = 1; }
            else if (op == OP_fcmpl || op == OP_fcmpg) { pop = 2; push = 1; }
            else return false;
            break;
        }
        // A branch target gets the height after the compared operands have been popped.
        if (h < pop) return refuse("Unable to pop operand off an empty stack");
        int after = h - pop + push;
        if (after > maxStack) return refuse("Operand stack overflow");
        if (op >= OP_ifeq && op <= OP_if_acmpne) {
            if (!flowTo(static_cast<int64_t>(pc) + static_cast<int16_t>(u16(p + 1)), after)) return false;
        } else if (op == OP_ifnull || op == OP_ifnonnull || op == OP_goto_) {
            if (!flowTo(static_cast<int64_t>(pc) + static_cast<int16_t>(u16(p + 1)), after)) return false;
        } else if (op == OP_goto_w) {
            if (!flowTo(static_cast<int64_t>(pc) + s32(p + 1), after)) return false;
        }
        // After the subroutine's ret, the fall-through resumes at the height before the jsr, not
        // the height with the return address pushed.
        if (op == OP_jsr || op == OP_jsr_w) after = h;
        if (fallsThrough) {
            // The last instruction must end control flow, since stepping past the end would leave
            // the code.
            if (pc + len >= length) return refuse("Falling off the end of the code");
            if (!flowTo(pc + len, after)) return false;
        }
        return true;
    }

    bool run() {
        if (length == 0) return refuse("Code is empty");
        start.assign(length, 0);
        height.assign(length, -1);
        // Every byte is scanned, including unreachable code, so an undefined opcode anywhere
        // refuses the whole method.
        for (uint32_t pc = 0; pc < length;) {
            uint32_t len = lengthAt(pc);
            where = pc;
            if (len == 0) return refuse("Illegal instruction or instruction past the end of the code");
            start[pc] = 1;
            pc += len;
        }
        where = 0;
        // The method is entered with an empty stack.
        if (!flowTo(0, 0)) return false;
        const MethodExtras* extras = method->extras;
        if (extras && extras->exceptionTable) {
            for (uint16_t i = 0; i < extras->exceptionTableLength; ++i) {
                const ExceptionTableEntry& e = extras->exceptionTable[i];
                where = e.handlerPc;
                // Each range must start and end on instruction starts, and the end may equal the
                // code length. A handler is entered holding only the thrown exception, so
                // max_stack must be at least 1, and any ordinary flow into the handler must also
                // arrive with height 1.
                if (e.startPc >= length || e.endPc > length || e.startPc > e.endPc || !start[e.startPc] ||
                    (e.endPc < length && !start[e.endPc]))
                    return refuse("Illegal exception table range");
                if (maxStack < 1) return refuse("Operand stack overflow");
                if (!flowTo(e.handlerPc, 1)) return refuse("Illegal exception table handler");
            }
        }
        // Stack order does not matter because each instruction gets a single height; instructions
        // never reached keep height -1 and are not stepped.
        while (!work.empty()) {
            uint32_t pc = work.back();
            work.pop_back();
            where = pc;
            if (!step(pc, lengthAt(pc))) return false;
        }
        return true;
    }
};

// Why each refused method was refused, by method id.
std::unordered_map<uint32_t, std::string>& refusals() {
    // Created on first use and kept for the life of the process.
    static std::unordered_map<uint32_t, std::string> messages;
    return messages;
}

std::vector<uint8_t>& checkedMethods() {
    // Grown on demand to cover the largest method id seen.
    static std::vector<uint8_t> checked;   // by method id: 0 unchecked, 1 good, 2 refused
    return checked;
}

}  // namespace

// For example, a tableswitch at pc 1 with low 0 and high 2 has operands at 4 and ends at
// 4+12+12=28, so its length is 27, padding included.
uint32_t instructionLength(const uint8_t* code, uint32_t length, uint32_t pc) {
    uint8_t op = code[pc];
    uint32_t n;
    switch (op) {
    case OP_tableswitch: {
        uint32_t at = (pc + 4) & ~3u;
        if (at + 12 > length) return 0;
        int64_t low = s32(code + at + 4), high = s32(code + at + 8);
        // Compared in 64 bits, so high-low+1 cannot overflow.
        if (high < low) return 0;
        uint64_t end = at + 12 + 4 * static_cast<uint64_t>(high - low + 1);
        return end > length ? 0 : static_cast<uint32_t>(end - pc);
    }
    case OP_lookupswitch: {
        uint32_t at = (pc + 4) & ~3u;
        if (at + 8 > length) return 0;
        int64_t pairs = s32(code + at + 4);
        if (pairs < 0) return 0;
        uint64_t end = at + 8 + 8 * static_cast<uint64_t>(pairs);
        return end > length ? 0 : static_cast<uint32_t>(end - pc);
    }
    case OP_wide:
        // The inner opcode byte must exist. Wide iinc takes 6 bytes (a 16-bit index and a 16-bit
        // constant); the other wide forms take 4.
        if (pc + 1 >= length) return 0;
        n = code[pc + 1] == OP_iinc ? 6 : 4;
        break;
    case OP_unboxret:
        // Its operand byte is the return instruction that runs next: the
        // interpreter steps over unboxret alone, and so does the check.
        n = 1;
        break;
    case OP_bipush: case OP_ldc: case OP_newarray: case OP_ret:
    case OP_iload: case OP_lload: case OP_fload: case OP_dload: case OP_aload:
    case OP_istore: case OP_lstore: case OP_fstore: case OP_dstore: case OP_astore:
        n = 2;
        break;
    case OP_sipush: case OP_ldc_w: case OP_ldc2_w: case OP_iinc: case OP_getstatic: case OP_putstatic:
    case OP_getfield: case OP_putfield: case OP_invokevirtual: case OP_invokespecial: case OP_invokestatic:
    case OP_new_: case OP_anewarray: case OP_checkcast: case OP_instanceof: case OP_goto_: case OP_jsr:
    case OP_ifnull: case OP_ifnonnull:
        n = 3;
        break;
    case OP_multianewarray:
        n = 4;
        break;
    case OP_invokeinterface: case OP_invokedynamic: case OP_goto_w: case OP_jsr_w: case OP_packargs:
        n = 5;
        break;
    default:
        // A name from opcodeName marks a defined single-byte instruction.
        if (op >= OP_ifeq && op <= OP_if_acmpne) n = 3;
        else if (opcodeName(op)) n = 1;
        else return 0;   // undefined opcodes are refused
        break;
    }
    // For example, a sipush starting two bytes before the end needs 3 bytes and gets 0.
    return pc + n <= length ? n : 0;
}

// The structural check runs first, and types are verified only if it passes. The message names the
// reason, then class, method and descriptor, and the pc with its opcode name, or "?" when the pc
// is past the end.
std::string checkCode(RuntimeMethod* method, RuntimeClass* cls) {
    Checker checker{method, cls, method->bytecode(), method->codeLength(), method->maxLocals(), method->maxStack(),
                    {}, {}, {}};
    if (!checker.run()) {
        uint32_t at = checker.where;
        const char* op = at < checker.length ? opcodeName(checker.code[at]) : nullptr;
        std::string_view className = cls ? cls->name : std::string_view("?");
        return std::string(checker.reason) + "\nException Details:\n  Location:\n    " + std::string(className) + "." +
               std::string(methodName(method)) + std::string(methodDescriptor(method)) + " @" + std::to_string(at) +
               ": " + (op ? op : "?");
    }
    // The VM's own library is built with it and trusted unless asked otherwise.
    if (!cls || (cls->isSystem() && cls->loader == 0 && !verifyLibraryClasses())) return {};
    return verifyMethodTypes(method, cls);
}

// The result is kept per method id as 0 (not checked yet), 1 (passed) or 2 (refused), with the
// refusal text stored separately. It is also copied into method->codeCheck.
bool codeChecked(RuntimeMethod* method, RuntimeClass* cls, uint32_t keepTop) {
    auto& checked = checkedMethods();
    if (method->id >= checked.size()) checked.resize(method->id + 1, 0);
    if (checked[method->id] == 0) {
        // The check may load classes: the caller's frame and the arguments
        // up to keepTop stay on the stack the collector scans.
        uint32_t top = 0;
        if (CurrentStack) {
            top = CurrentStack->top;
            // The top is only ever raised, and the old top is restored after the check.
            if (keepTop > top) CurrentStack->top = keepTop;
        }
        std::string failure = checkCode(method, cls);
        if (CurrentStack) CurrentStack->top = top;
        if (method->id >= checked.size()) checked.resize(method->id + 1, 0);
        checked[method->id] = failure.empty() ? 1 : 2;
        if (!failure.empty()) refusals()[method->id] = std::move(failure);
    }
    method->codeCheck = checked[method->id];
    return checked[method->id] == 1;
}

// Empty for methods that were never refused, including those not yet checked.
std::string codeCheckFailure(const RuntimeMethod* method) {
    auto it = refusals().find(method->id);
    return it == refusals().end() ? std::string() : it->second;
}

}  // namespace kiv
