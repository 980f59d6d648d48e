// The one opcode list. X(name, value) for every defined opcode; the dispatch
// table, the opcode enum and the name table are all built from it. Values not
// listed (0xCA..0xFD) are undefined and end the activation.
#pragma once
#include <cstdint>

// Each user defines X(name, value) before expanding the list, so the enum, the name table and the
// dispatch table are all built from this one place. The mnemonic keeps the name as written, so
// opcodeName(0xB1) is "return_". The last two entries are the VM-private proxy opcodes that
// proxy_ops.cpp runs.
#define KIV_OPCODES(X) \
    X(nop, 0x00) X(aconst_null, 0x01) X(iconst_m1, 0x02) X(iconst_0, 0x03) X(iconst_1, 0x04) \
    X(iconst_2, 0x05) X(iconst_3, 0x06) X(iconst_4, 0x07) X(iconst_5, 0x08) X(lconst_0, 0x09) \
    X(lconst_1, 0x0A) X(fconst_0, 0x0B) X(fconst_1, 0x0C) X(fconst_2, 0x0D) X(dconst_0, 0x0E) \
    X(dconst_1, 0x0F) X(bipush, 0x10) X(sipush, 0x11) X(ldc, 0x12) X(ldc_w, 0x13) X(ldc2_w, 0x14) \
    X(iload, 0x15) X(lload, 0x16) X(fload, 0x17) X(dload, 0x18) X(aload, 0x19) \
    X(iload_0, 0x1A) X(iload_1, 0x1B) X(iload_2, 0x1C) X(iload_3, 0x1D) \
    X(lload_0, 0x1E) X(lload_1, 0x1F) X(lload_2, 0x20) X(lload_3, 0x21) \
    X(fload_0, 0x22) X(fload_1, 0x23) X(fload_2, 0x24) X(fload_3, 0x25) \
    X(dload_0, 0x26) X(dload_1, 0x27) X(dload_2, 0x28) X(dload_3, 0x29) \
    X(aload_0, 0x2A) X(aload_1, 0x2B) X(aload_2, 0x2C) X(aload_3, 0x2D) \
    X(iaload, 0x2E) X(laload, 0x2F) X(faload, 0x30) X(daload, 0x31) X(aaload, 0x32) \
    X(baload, 0x33) X(caload, 0x34) X(saload, 0x35) \
    X(istore, 0x36) X(lstore, 0x37) X(fstore, 0x38) X(dstore, 0x39) X(astore, 0x3A) \
    X(istore_0, 0x3B) X(istore_1, 0x3C) X(istore_2, 0x3D) X(istore_3, 0x3E) \
    X(lstore_0, 0x3F) X(lstore_1, 0x40) X(lstore_2, 0x41) X(lstore_3, 0x42) \
    X(fstore_0, 0x43) X(fstore_1, 0x44) X(fstore_2, 0x45) X(fstore_3, 0x46) \
    X(dstore_0, 0x47) X(dstore_1, 0x48) X(dstore_2, 0x49) X(dstore_3, 0x4A) \
    X(astore_0, 0x4B) X(astore_1, 0x4C) X(astore_2, 0x4D) X(astore_3, 0x4E) \
    X(iastore, 0x4F) X(lastore, 0x50) X(fastore, 0x51) X(dastore, 0x52) X(aastore, 0x53) \
    X(bastore, 0x54) X(castore, 0x55) X(sastore, 0x56) \
    X(pop, 0x57) X(pop2, 0x58) X(dup, 0x59) X(dup_x1, 0x5A) X(dup_x2, 0x5B) X(dup2, 0x5C) \
    X(dup2_x1, 0x5D) X(dup2_x2, 0x5E) X(swap, 0x5F) \
    X(iadd, 0x60) X(ladd, 0x61) X(fadd, 0x62) X(dadd, 0x63) X(isub, 0x64) X(lsub, 0x65) \
    X(fsub, 0x66) X(dsub, 0x67) X(imul, 0x68) X(lmul, 0x69) X(fmul, 0x6A) X(dmul, 0x6B) \
    X(idiv, 0x6C) X(ldiv, 0x6D) X(fdiv, 0x6E) X(ddiv, 0x6F) X(irem, 0x70) X(lrem, 0x71) \
    X(frem, 0x72) X(drem, 0x73) X(ineg, 0x74) X(lneg, 0x75) X(fneg, 0x76) X(dneg, 0x77) \
    X(ishl, 0x78) X(lshl, 0x79) X(ishr, 0x7A) X(lshr, 0x7B) X(iushr, 0x7C) X(lushr, 0x7D) \
    X(iand, 0x7E) X(land, 0x7F) X(ior, 0x80) X(lor, 0x81) X(ixor, 0x82) X(lxor, 0x83) \
    X(iinc, 0x84) X(i2l, 0x85) X(i2f, 0x86) X(i2d, 0x87) X(l2i, 0x88) X(l2f, 0x89) X(l2d, 0x8A) \
    X(f2i, 0x8B) X(f2l, 0x8C) X(f2d, 0x8D) X(d2i, 0x8E) X(d2l, 0x8F) X(d2f, 0x90) \
    X(i2b, 0x91) X(i2c, 0x92) X(i2s, 0x93) \
    X(lcmp, 0x94) X(fcmpl, 0x95) X(fcmpg, 0x96) X(dcmpl, 0x97) X(dcmpg, 0x98) \
    X(ifeq, 0x99) X(ifne, 0x9A) X(iflt, 0x9B) X(ifge, 0x9C) X(ifgt, 0x9D) X(ifle, 0x9E) \
    X(if_icmpeq, 0x9F) X(if_icmpne, 0xA0) X(if_icmplt, 0xA1) X(if_icmpge, 0xA2) \
    X(if_icmpgt, 0xA3) X(if_icmple, 0xA4) X(if_acmpeq, 0xA5) X(if_acmpne, 0xA6) \
    X(goto_, 0xA7) X(jsr, 0xA8) X(ret, 0xA9) X(tableswitch, 0xAA) X(lookupswitch, 0xAB) \
    X(ireturn, 0xAC) X(lreturn, 0xAD) X(freturn, 0xAE) X(dreturn, 0xAF) X(areturn, 0xB0) \
    X(return_, 0xB1) X(getstatic, 0xB2) X(putstatic, 0xB3) X(getfield, 0xB4) X(putfield, 0xB5) \
    X(invokevirtual, 0xB6) X(invokespecial, 0xB7) X(invokestatic, 0xB8) \
    X(invokeinterface, 0xB9) X(invokedynamic, 0xBA) X(new_, 0xBB) X(newarray, 0xBC) X(anewarray, 0xBD) \
    X(arraylength, 0xBE) X(athrow, 0xBF) X(checkcast, 0xC0) X(instanceof, 0xC1) \
    X(monitorenter, 0xC2) X(monitorexit, 0xC3) X(wide, 0xC4) X(multianewarray, 0xC5) \
    X(ifnull, 0xC6) X(ifnonnull, 0xC7) X(goto_w, 0xC8) X(jsr_w, 0xC9) \
    X(packargs, 0xFE) X(unboxret, 0xFF)

namespace kiv {

// The byte-sized base type means each value is exactly the opcode byte. Each entry becomes OP_
// plus its name, for example OP_ldc2_w = 0x14.
enum Opcode : uint8_t {
// Defined only for this expansion and undefined right after, so the helper name does not reach
// other code.
#define KIV_OPCODE_ENUM(name, value) OP_##name = value,
    KIV_OPCODES(KIV_OPCODE_ENUM)
#undef KIV_OPCODE_ENUM
};

// The mnemonic of an opcode, nullptr for an undefined value.
const char* opcodeName(uint8_t opcode);

}  // namespace kiv
