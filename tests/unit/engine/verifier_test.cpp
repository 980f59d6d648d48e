// The bytecode verifier on hand-made methods: code that would let the
// dispatch loop misuse a value (wrong class, wrong slot kind, uninitialised
// object, return address) is refused with a VerifyError message naming the
// reason, class, method and offset; sound code of the same shapes passes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "classload/class_lookup.h"
#include "engine/code_check.h"
#include "engine/exceptions.h"
#include "engine/interpreter.h"
#include "engine/opcodes.h"
#include "engine/stacks.h"
#include "tests/unit/classload/classload_fixture.h"

namespace kiv {
namespace {

using testing::ClassFileBuilder;

// Splits a 16-bit constant-pool index into the big-endian byte pair that bytecode operands use;
// for example, index 0x0102 gives hi 0x01 and lo 0x02.
uint8_t hi(uint16_t v) { return static_cast<uint8_t>(v >> 8); }
uint8_t lo(uint16_t v) { return static_cast<uint8_t>(v); }

// Each case builds a fresh class holding one method, defines it through the class-load fixture and
// hands the method to checkCode. The class Wide, defined in SetUp, gives the cases a class with a
// long field f and a constructor that field and method references can name.
class VerifierTest : public testing::ClassLoadTest {
protected:
    void SetUp() override {
        ClassLoadTest::SetUp();
        // The last test runs a refused method through interpret, so the interpreter stacks are
        // created before any class is defined; ASSERT ends SetUp early if they cannot be.
        ASSERT_TRUE(createInterpreterStacks());
        // A class with a long field far from its first slot.
        ClassFileBuilder wide("Wide");
        wide.field(0x0001, "f", "J");
        wide.method(0x0001, "<init>", "()V", {OP_aload_0, OP_invokespecial, 0, 0, OP_return_});
        // Cases build field and method references to Wide, so it must be defined before any case
        // runs.
        ASSERT_NE(define(wide), nullptr);
    }

    // A marker that verdict swaps for a real class entry, because the constant-pool index of
    // java/lang/Object is known only once the case's own builder exists.
    static constexpr uint16_t CATCH_OBJECT = 0xFFFF;   // a handler's catch type: java/lang/Object

    // Cases are built by aggregate initialisation in member order, so a case that sets name or
    // package must also spell out major, stackMap and handlers first, as the protected-member
    // cases do with 49, {}, {}.
    struct Case {
        const char* what;
        const char* descriptor;
        // Writes the code, adding the constants it needs to the builder.
        std::function<std::vector<uint8_t>(ClassFileBuilder&)> code;
        const char* reason;   // first line of the message; nullptr when the code is sound
        // Version 49 files carry no stack map and may use jsr/ret, so their types are found by
        // following the flow; the newer-file cases pass 52 together with a frame table.
        uint16_t major = 49;
        // Raw bytes of the StackMapTable attribute for the checked method, in the class-file
        // layout.
        std::vector<uint8_t> stackMap = {};
        // Exception-table entries as (start, end, handler, catch type); a catch type of
        // CATCH_OBJECT is replaced in verdict.
        std::vector<ClassFileBuilder::Handler> handlers = {};
        // The name "<init>" also makes verdict give the method instance flags instead of static
        // ones.
        const char* name = "m";
        const char* superclass = "java/lang/Object";
        const char* package = "";   // prefix of the checked class's name
    };

    // The verdict on the case's method: empty when accepted, else the message.
    std::string verdict(const Case& c) {
        // The counter keeps every class name new, and the package prefix decides the class's
        // package; for example, package "p/" with made_ at 3 gives "p/V3", which lies in package
        // p.
        ClassFileBuilder builder(c.package + std::string("V") + std::to_string(made_++), c.superclass);
        builder.setMajorVersion(c.major);
        // The code callback runs first so that every constant it adds is in the pool before the
        // method is written.
        std::vector<uint8_t> code = c.code(builder);
        // This must come before builder.method, since it attaches to the next method written.
        if (!c.stackMap.empty()) builder.stackMapForNextMethod(c.stackMap);
        uint16_t flags = std::string_view(c.name) == "<init>" ? 0x0001 : 0x0009;
        std::vector<ClassFileBuilder::Handler> handlers = c.handlers;
        for (auto& h : handlers)
            if (h.catchType == CATCH_OBJECT) h.catchType = builder.classRef("java/lang/Object");
        builder.method(flags, c.name, c.descriptor, code, handlers);
        RuntimeClass* cls = define(builder);
        // These strings are never empty, so an accepted case fails visibly and a refused case
        // shows them as the message.
        if (!cls) return "class refused";
        MethodRef m = lookupMethod(cls, c.name, c.descriptor, false);
        if (!m.method) return "method missing";
        // checkCode yields an empty string for accepted code and the VerifyError text otherwise.
        return checkCode(m.method, cls);
    }

    void expectVerdicts(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            std::string message = verdict(c);
            if (!c.reason) {
                EXPECT_EQ(message, "") << c.what;
            } else {
                // Only the first line, up to the first newline, is compared with the reason; with
                // no newline, find gives npos and substr keeps the whole message.
                EXPECT_EQ(message.substr(0, message.find('\n')), c.reason) << c.what << "\n" << message;
            }
        }
    }

    // Counts the classes defined so far, to build each new class name.
    int made_ = 0;
};

// An opcode followed by its 16-bit operand in big-endian order.
std::vector<uint8_t> ref16(uint8_t op, uint16_t index) { return {op, hi(index), lo(index)}; }
// Joins the byte pieces in the order given.
std::vector<uint8_t> cat(std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}
// new Object; dup; invokespecial Object.<init>: an initialised Object on the stack.
std::vector<uint8_t> newObject(ClassFileBuilder& b) {
    return cat({ref16(OP_new_, b.classRef("java/lang/Object")), {OP_dup},
                ref16(OP_invokespecial, b.methodRef("java/lang/Object", "<init>", "()V"))});
}

TEST_F(VerifierTest, WrongTypesOnTheOperandStack) {
    expectVerdicts({
        {"putfield of another class's field on an Object", "()V",
         [](ClassFileBuilder& b) {
             // The receiver is a plain java/lang/Object, not a Wide, so the putfield on Wide.f is
             // refused.
             return cat({newObject(b), {OP_lconst_1}, ref16(OP_putfield, b.fieldRef("Wide", "f", "J")), {OP_return_}});
         },
         "Bad type on operand stack"},
        {"putfield on the right class", "()V",
         [](ClassFileBuilder& b) {
             // The same store on a constructed Wide is accepted.
             return cat({ref16(OP_new_, b.classRef("Wide")), {OP_dup},
                         ref16(OP_invokespecial, b.methodRef("Wide", "<init>", "()V")), {OP_lconst_1},
                         ref16(OP_putfield, b.fieldRef("Wide", "f", "J")), {OP_return_}});
         },
         nullptr},
        {"athrow of an Object", "()V", [](ClassFileBuilder& b) { return cat({newObject(b), {OP_athrow}}); },
         "Bad type on operand stack"},
        {"athrow of a Throwable", "()V",
         [](ClassFileBuilder& b) {
             // Only a Throwable may be thrown; compare this with the Object case just above.
             return cat({ref16(OP_new_, b.classRef("java/lang/Throwable")), {OP_dup},
                         ref16(OP_invokespecial, b.methodRef("java/lang/Throwable", "<init>", "()V")), {OP_athrow}});
         },
         nullptr},
        {"iaload on an int", "()V", [](ClassFileBuilder&) {
             // An int stands in the array slot of iaload.
             return std::vector<uint8_t>{OP_iconst_0, OP_iconst_0, OP_iaload, OP_pop, OP_return_}; },
         "Bad type on operand stack in iaload"},
        {"iaload on a long array", "([J)V", [](ClassFileBuilder&) {
             // A long[] is not an int[], even though both are arrays.
             return std::vector<uint8_t>{OP_aload_0, OP_iconst_0, OP_iaload, OP_pop, OP_return_}; },
         "Bad type on operand stack in iaload"},
        {"baload on a boolean array", "([Z)I", [](ClassFileBuilder&) {
             // baload serves both byte and boolean arrays, so a boolean[] is accepted.
             return std::vector<uint8_t>{OP_aload_0, OP_iconst_0, OP_baload, OP_ireturn}; },
         nullptr},
        {"arraylength of a String", "(Ljava/lang/String;)I", [](ClassFileBuilder&) {
             // A String is not an array.
             return std::vector<uint8_t>{OP_aload_0, OP_arraylength, OP_ireturn}; },
         "Bad type on operand stack in arraylength"},
        {"invokevirtual on the wrong receiver", "()I",
         [](ClassFileBuilder& b) {
             // The receiver is an Object, but String.hashCode needs a String.
             return cat({newObject(b), ref16(OP_invokevirtual, b.methodRef("java/lang/String", "hashCode", "()I")),
                         {OP_ireturn}});
         },
         "Bad type on operand stack"},
        {"a long read as two ints", "()I", [](ClassFileBuilder&) {
             // lconst_1 pushes one long, which takes two slots; iadd needs two ints and may not
             // read the halves of the long as ints.
             return std::vector<uint8_t>{OP_lconst_1, OP_iadd, OP_ireturn}; },
         "Bad type on operand stack"},
        {"an int returned as a float", "()F", [](ClassFileBuilder&) {
             return std::vector<uint8_t>{OP_iconst_1, OP_freturn}; },
         "Bad type on operand stack"},
        {"areturn from a method that returns an int", "()I", [](ClassFileBuilder&) {
             return std::vector<uint8_t>{OP_aconst_null, OP_areturn}; },
         "Wrong return type in function"},
        {"dup of half a long", "()V", [](ClassFileBuilder&) {
             // dup copies only a one-slot value, so it may not split a long.
             return std::vector<uint8_t>{OP_lconst_0, OP_dup, OP_pop2, OP_pop, OP_return_}; },
         "Bad type on operand stack"},
        {"swap of a long", "()V", [](ClassFileBuilder&) {
             return std::vector<uint8_t>{OP_lconst_0, OP_swap, OP_pop2, OP_return_}; },
         "Bad type on operand stack"},
        {"dup_x2 of an int over a long", "()V", [](ClassFileBuilder&) {
             // With a long under an int, dup_x2 turns long,int into int,long,int; the pops that
             // follow (one slot, two slots, one slot) take exactly these off, so the stack ends
             // empty.
             return std::vector<uint8_t>{OP_lconst_0, OP_iconst_0, OP_dup_x2, OP_pop, OP_pop2, OP_pop, OP_return_}; },
         nullptr},
        {"a long local read as an int", "(J)I", [](ClassFileBuilder&) {
             // In this static method the long parameter fills locals 0 and 1, so iload_1 reads its
             // second half.
             return std::vector<uint8_t>{OP_iload_1, OP_ireturn}; },
         "Bad local variable type"},
        {"a long local cut by a store into its second half", "(J)J", [](ClassFileBuilder&) {
             // The istore_1 overwrites the second half of the long in locals 0 and 1, so the later
             // lload_0 reads a broken long.
             return std::vector<uint8_t>{OP_iconst_0, OP_istore_1, OP_lload_0, OP_lreturn}; },
         "Bad local variable type"},
        {"wrong argument type to a static call", "()V",
         [](ClassFileBuilder& b) {
             // The int pushed does not match the String parameter in the called descriptor.
             return cat({{OP_iconst_0}, ref16(OP_invokestatic, b.methodRef("Wide", "take", "(Ljava/lang/String;)V")),
                         {OP_return_}});
         },
         "Bad type on operand stack"},
        {"the bytes of an ldc2_w index name an int", "()J",
         [](ClassFileBuilder& b) { return cat({ref16(OP_ldc2_w, b.integer(7)), {OP_lreturn}}); },
         "Invalid index in ldc2_w"},
        {"ldc of a method reference", "()V",
         [](ClassFileBuilder& b) {
             uint16_t index = b.methodRef("Wide", "<init>", "()V");
             // A method reference is no loadable constant for ldc_w.
             return std::vector<uint8_t>{OP_ldc_w, hi(index), lo(index), OP_pop, OP_return_};
         },
         "Invalid index in ldc"},
        {"anewarray of 256 dimensions", "()V",
         [](ClassFileBuilder& b) {
             // The class name has 255 '[' before I, so anewarray would make an array of 256
             // dimensions, one more than the case allows.
             return cat({{OP_iconst_1}, ref16(OP_anewarray, b.classRef(std::string(255, '[') + "I")), {OP_pop, OP_return_}});
         },
         "Array with too many dimensions"},
        {"monitorenter on an int", "()V", [](ClassFileBuilder&) {
             return std::vector<uint8_t>{OP_iconst_0, OP_monitorenter, OP_return_}; },
         "Bad type on operand stack"},
    });
}

TEST_F(VerifierTest, ObjectsAreUsedOnlyAfterTheirConstructor) {
    expectVerdicts({
        {"a call on an uninitialised object", "()I",
         [](ClassFileBuilder& b) {
             // new leaves an uninitialised reference, which may not receive a virtual call.
             return cat({ref16(OP_new_, b.classRef("java/lang/Object")),
                         ref16(OP_invokevirtual, b.methodRef("java/lang/Object", "hashCode", "()I")), {OP_ireturn}});
         },
         "Bad type on operand stack"},
        {"new without constructor passed along", "()V",
         [](ClassFileBuilder& b) {
             // An uninitialised reference may not be passed as an argument either.
             return cat({ref16(OP_new_, b.classRef("java/lang/Object")),
                         ref16(OP_invokestatic, b.methodRef("Wide", "take", "(Ljava/lang/Object;)V")), {OP_return_}});
         },
         "Bad type on operand stack"},
        {"constructor of another class on a new object", "()V",
         [](ClassFileBuilder& b) {
             // Only Object's own constructor may initialise a new Object; Wide's is refused.
             return cat({ref16(OP_new_, b.classRef("java/lang/Object")), {OP_dup},
                         ref16(OP_invokespecial, b.methodRef("Wide", "<init>", "()V")), {OP_pop, OP_return_}});
         },
         "Call to wrong <init> method"},
        {"constructor that never calls super()", "()V", [](ClassFileBuilder&) {
             // The constructor returns while this is still uninitialised.
             return std::vector<uint8_t>{OP_return_}; },
         "Constructor must call super() or this() before return", 49, {}, {}, "<init>"},
        {"constructor that calls super()", "()V",
         [](ClassFileBuilder& b) {
             return cat({{OP_aload_0}, ref16(OP_invokespecial, b.methodRef("java/lang/Object", "<init>", "()V")),
                         {OP_return_}});
         },
         nullptr, 49, {}, {}, "<init>"},
        {"constructor that reads a field before super()", "()V",
         [](ClassFileBuilder& b) {
             // getfield reads through this before any super() call.
             return cat({{OP_aload_0}, ref16(OP_getfield, b.fieldRef("Wide", "f", "J")), {OP_pop2, OP_return_}});
         },
         "Bad type on operand stack", 49, {}, {}, "<init>"},
        {"invokevirtual of <init>", "()V",
         [](ClassFileBuilder& b) {
             // Constructors may be reached only through invokespecial.
             return cat({newObject(b), ref16(OP_invokevirtual, b.methodRef("java/lang/Object", "<init>", "()V")),
                         {OP_return_}});
         },
         "Illegal call to internal method"},
    });
}

// With the class outside package p, the cases expect protected members of p/Base to be refused on
// p/Sibling and on plain p/Base receivers. They pass on the checked class itself, on public
// members, on a null receiver and in the same package.
TEST_F(VerifierTest, ProtectedMembersOfASuperclassInAnotherPackage) {
    // p/Base declares protected and public members; p/Sibling is another
    // subclass of it. The checked classes extend p/Base from outside p
    // unless the case puts them in p.
    ClassFileBuilder base("p/Base");
    base.field(0x0004, "pf", "I");
    base.field(0x0001, "pub", "I");
    base.method(0x0001, "<init>", "()V", {OP_aload_0, OP_invokespecial, 0, 0, OP_return_});
    base.method(0x0004, "pm", "()V", {OP_return_});
    ASSERT_NE(define(base), nullptr);
    // Sibling declares nothing of its own, so pf and pm reach it only by inheritance.
    ClassFileBuilder sibling("p/Sibling", "p/Base");
    ASSERT_NE(define(sibling), nullptr);

    // Loads parameter 0, which is local 0 in this static method, and applies op to it. putfield
    // first needs an int value above the receiver, and getfield's int result is popped, so return
    // leaves an empty stack.
    auto onParameter = [](uint8_t op, const char* owner, const char* name, const char* descriptor, bool field) {
        return [=](ClassFileBuilder& b) {
            uint16_t ref = field ? b.fieldRef(owner, name, descriptor) : b.methodRef(owner, name, descriptor);
            std::vector<uint8_t> code = {OP_aload_0};
            if (op == OP_putfield) code.push_back(OP_iconst_1);
            code = cat({code, ref16(op, ref)});
            if (op == OP_getfield) code.push_back(OP_pop);
            code.push_back(OP_return_);
            return code;
        };
    };
    // The parameter cast to the checked class itself first.
    auto onOwnClass = [](uint8_t op, const char* owner, const char* name, const char* descriptor, bool field) {
        return [=](ClassFileBuilder& b) {
            uint16_t ref = field ? b.fieldRef(owner, name, descriptor) : b.methodRef(owner, name, descriptor);
            // The checkcast makes the receiver the checked class's own type, a subclass of p/Base,
            // before the access.
            std::vector<uint8_t> code = cat({{OP_aload_0}, ref16(OP_checkcast, b.classRef(b.name()))});
            if (op == OP_putfield) code.push_back(OP_iconst_1);
            code = cat({code, ref16(op, ref)});
            if (op == OP_getfield) code.push_back(OP_pop);
            code.push_back(OP_return_);
            return code;
        };
    };
    // Passed as the superclass of each checked class.
    const char* sub = "p/Base";
    expectVerdicts({
        {"getfield of a protected field on a sibling", "(Lp/Sibling;)V",
         onParameter(OP_getfield, "p/Base", "pf", "I", true), "Bad access to protected data in getfield", 49, {}, {},
         "m", sub},
        {"putfield of a protected field on a sibling", "(Lp/Sibling;)V",
         onParameter(OP_putfield, "p/Base", "pf", "I", true), "Bad access to protected data in putfield", 49, {}, {},
         "m", sub},
        {"invokevirtual of a protected method on a sibling", "(Lp/Sibling;)V",
         onParameter(OP_invokevirtual, "p/Base", "pm", "()V", false),
         "Bad access to protected data in invokevirtual", 49, {}, {}, "m", sub},
        {"protected field on an object of the superclass's type", "(Lp/Base;)V",
         onParameter(OP_getfield, "p/Base", "pf", "I", true), "Bad access to protected data in getfield", 49, {}, {},
         "m", sub},
        {"protected field named through the sibling", "(Lp/Sibling;)V",
         onParameter(OP_getfield, "p/Sibling", "pf", "I", true), nullptr, 49, {}, {}, "m", sub},
        {"protected field on the own class", "(Ljava/lang/Object;)V",
         onOwnClass(OP_getfield, "p/Base", "pf", "I", true), nullptr, 49, {}, {}, "m", sub},
        {"protected method on the own class", "(Ljava/lang/Object;)V",
         onOwnClass(OP_invokevirtual, "p/Base", "pm", "()V", false), nullptr, 49, {}, {}, "m", sub},
        {"public field on a sibling", "(Lp/Sibling;)V", onParameter(OP_getfield, "p/Base", "pub", "I", true),
         nullptr, 49, {}, {}, "m", sub},
        {"protected field on a sibling from the same package", "(Lp/Sibling;)V",
         onParameter(OP_getfield, "p/Base", "pf", "I", true), nullptr, 49, {}, {}, "m", sub, "p/"},
        {"protected field on null", "()V",
         [](ClassFileBuilder& b) {
             // aconst_null is accepted as the receiver of the protected getfield.
             return cat({{OP_aconst_null}, ref16(OP_getfield, b.fieldRef("p/Base", "pf", "I")), {OP_pop, OP_return_}});
         },
         nullptr, 49, {}, {}, "m", sub},
        {"Object's protected method on another class", "(LWide;)V",
         onParameter(OP_invokevirtual, "java/lang/Object", "finalize", "()V", false),
         "Bad access to protected data in invokevirtual"},
    });
}

TEST_F(VerifierTest, StackHeightsAndCodeShape) {
    // In the handler cases, sipush spans offsets 0 to 2, so a range ending at 1 ends inside it.
    // The second handler starts at offset 2, the athrow, and its catch type is Object, which is
    // not a Throwable.
    expectVerdicts({
        {"stack underflow", "()V", [](ClassFileBuilder&) { return std::vector<uint8_t>{OP_pop, OP_return_}; },
         "Unable to pop operand off an empty stack"},
        {"stack overflow", "()V", [](ClassFileBuilder&) {
             return std::vector<uint8_t>{OP_iconst_0, OP_iconst_0, OP_iconst_0, OP_iconst_0, OP_iconst_0, OP_return_}; },
         "Operand stack overflow"},
        {"falling off the end", "()V", [](ClassFileBuilder&) { return std::vector<uint8_t>{OP_nop}; },
         "Falling off the end of the code"},
        {"handler range ending inside an instruction", "()V",
         [](ClassFileBuilder&) { return std::vector<uint8_t>{OP_sipush, 0, 1, OP_pop, OP_return_, OP_athrow}; },
         "Illegal exception table range", 49, {}, {{0, 1, 5, 0}}},
        {"handler whose catch type is no Throwable", "()V",
         [](ClassFileBuilder&) { return std::vector<uint8_t>{OP_nop, OP_return_, OP_athrow}; },
         "Catch type is not a subclass of Throwable in exception handler 2", 49, {}, {{0, 1, 2, CATCH_OBJECT}}},
        {"int in one path and an object in the other, then used", "(I)I",
         [](ClassFileBuilder& b) {
             // Branch trace: ifeq at offset 1 adds 8 and reaches ldc at 9, which stores a String
             // in local 1. The other path stores an int there and takes goto at 6, which adds 6
             // and reaches iload_1 at 12. At 12 the two types of local 1 cannot be merged into an
             // int.
             uint16_t text = b.string("x");
             // iload_0; ifeq +8; iconst_1; istore_1; goto +5; ldc text; astore_1; iload_1; ireturn
             return std::vector<uint8_t>{OP_iload_0, OP_ifeq, 0, 8, OP_iconst_1, OP_istore_1, OP_goto_, 0, 6,
                                         OP_ldc, lo(text), OP_astore_1, OP_iload_1, OP_ireturn};
         },
         "Bad local variable type"},
    });
}

TEST_F(VerifierTest, SubroutinesOfOldClassFiles) {
    expectVerdicts({
        {"jsr to a subroutine that returns", "()V", [](ClassFileBuilder&) {
             // jsr +4; return; astore_1; ret 1
             return std::vector<uint8_t>{OP_jsr, 0, 4, OP_return_, OP_astore_1, OP_ret, 1}; },
         nullptr},
        {"subroutine called from two places", "(I)I", [](ClassFileBuilder&) {
             // 0 iload_0; 1 ifeq 12; 4 jsr 17; 7 iconst_1; 8 ireturn; 9 (unreachable nops);
             // 12 jsr 17; 15 iconst_2; 16 ireturn; 17 astore_1; 18 ret 1
             return std::vector<uint8_t>{OP_iload_0, OP_ifeq, 0, 11, OP_jsr, 0, 13, OP_iconst_1, OP_ireturn,
                                         OP_nop, OP_nop, OP_nop, OP_jsr, 0, 5, OP_iconst_2, OP_ireturn,
                                         OP_astore_1, OP_ret, 1}; },
         nullptr},
        {"ret of an int", "()V", [](ClassFileBuilder&) {
             // ret needs a return address in its local, not an int.
             return std::vector<uint8_t>{OP_iconst_0, OP_istore_1, OP_ret, 1}; },
         "Bad local variable type"},
        {"a return address used as an object", "()Ljava/lang/Object;", [](ClassFileBuilder&) {
             // jsr at 0 reaches astore_1 at 4, which saves the return address; aload_1 may not
             // then load it as an object.
             return std::vector<uint8_t>{OP_jsr, 0, 4, OP_return_, OP_astore_1, OP_aload_1, OP_areturn}; },
         "Bad local variable type"},
        {"jsr in a class file with stack maps", "()V", [](ClassFileBuilder&) {
             // The same bytes as the first, accepted case; only the class-file version differs.
             return std::vector<uint8_t>{OP_jsr, 0, 4, OP_return_, OP_astore_1, OP_ret, 1}; },
         "jsr/ret are not allowed in class files of version 51 or later", 52},
    });
}

TEST_F(VerifierTest, StackMapFramesOfNewerClassFiles) {
    // iconst_0; istore_0; L2: iinc 0 1; iload_0; bipush 10; if_icmplt L2; return
    auto loop = [](ClassFileBuilder&) {
        // if_icmplt at offset 8 has offset 0xFFFA, which is -6, so it jumps back to offset 2, the
        // iinc.
        return std::vector<uint8_t>{OP_iconst_0, OP_istore_0, OP_iinc, 0, 1, OP_iload_0, OP_bipush, 10,
                                    OP_if_icmplt, 0xFF, 0xFA, OP_return_};
    };
    // The frame bytes follow the StackMapTable format: one entry, frame type 252 (append one
    // local), offset delta 2, then the verification tag. Tag 1 is Integer, which matches the
    // istore_0. Tag 2 is Float. A delta of 3 falls inside the iinc at offsets 2 to 4, and tag 9
    // lies past the defined tags.
    expectVerdicts({
        {"loop with its frame", "()V", loop, nullptr, 52, {0, 1, 252, 0, 2, 1}},
        {"loop without a frame", "()V", loop, "Expecting a stackmap frame at branch target 2", 52},
        {"frame that declares another type", "()V", loop, "Instruction type does not match stack map", 52,
         {0, 1, 252, 0, 2, 2}},
        {"frame at no instruction", "()V", loop, "StackMapTable error: bad offset", 52, {0, 1, 252, 0, 3, 1}},
        {"frame with a bad type tag", "()V", loop, "StackMapTable error: bad verification type", 52,
         {0, 1, 252, 0, 2, 9}},
    });
    // Code no path reaches is type checked at its frame; the flow-following
    // structural check never sees its local indexes: return; L1: <op> 200; return
    // with a frame at L1.
    auto deadLocal = [](std::vector<uint8_t> op) {
        // Builds return, then the given instruction, then return, so the instruction starts at
        // offset 1, where nothing flows.
        return [op](ClassFileBuilder&) {
            std::vector<uint8_t> code = {OP_return_};
            code.insert(code.end(), op.begin(), op.end());
            code.push_back(OP_return_);
            return code;
        };
    };
    // One entry of frame type 1, a same_frame with offset delta 1, which puts a frame at the dead
    // instruction.
    const std::vector<uint8_t> sameFrameAt1 = {0, 1, 1};
    // Each case names a local far beyond the method's locals: index 200, or 0x1000 through the
    // wide form.
    expectVerdicts({
        {"load of a local past max_locals in dead code", "()V", deadLocal({OP_iload, 200}),
         "Illegal local variable number", 52, sameFrameAt1},
        {"reference load past max_locals in dead code", "()V", deadLocal({OP_aload, 200}),
         "Illegal local variable number", 52, sameFrameAt1},
        {"store past max_locals in dead code", "()V", deadLocal({OP_iconst_0, OP_istore, 200}),
         "Illegal local variable number", 52, sameFrameAt1},
        {"iinc past max_locals in dead code", "()V", deadLocal({OP_iinc, 200, 1}),
         "Illegal local variable number", 52, sameFrameAt1},
        {"wide load past max_locals in dead code", "()V", deadLocal({OP_wide, OP_lload, 0x10, 0}),
         "Illegal local variable number", 52, sameFrameAt1},
    });
}

// Code that checkCode would refuse is run through interpret instead, to see how the refusal
// surfaces.
TEST_F(VerifierTest, RefusedMethodRaisesVerifyErrorWithWhere) {
    ClassFileBuilder builder("Bad");
    uint16_t object = builder.classRef("java/lang/Object");
    uint16_t init = builder.methodRef("java/lang/Object", "<init>", "()V");
    builder.method(0x0009, "m", "()V",
                   {OP_new_, hi(object), lo(object), OP_dup, OP_invokespecial, hi(init), lo(init), OP_athrow});
    RuntimeClass* cls = define(builder);
    ASSERT_NE(cls, nullptr);
    MethodRef m = lookupMethod(cls, "m", "()V", false);
    ASSERT_NE(m.method, nullptr);
    Slot result = 0;
    interpret(cls, m.method, nullptr, 0, &result, nullptr);
    // takePending removes the exception that the refusal left pending.
    Raised raised = takePending();
    EXPECT_EQ(raised.className, "java/lang/VerifyError");
    // The offset in the Location line is 7 because new (3 bytes), dup (1) and invokespecial (3)
    // come before the athrow.
    EXPECT_EQ(raised.message,
              "Bad type on operand stack\nException Details:\n  Location:\n    Bad.m()V @7: athrow\n  Reason:\n"
              "    Type 'java/lang/Object' (current frame, stack) is not assignable to 'java/lang/Throwable'");
}

}  // namespace
}  // namespace kiv
