// The interpreter on hand-made class files: arithmetic through the dispatch
// loop, exception handler ranges, and the one-time code check that keeps bad
// bytecode out of the loop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classload/class_lookup.h"
#include "engine/code_check.h"
#include "engine/exceptions.h"
#include "engine/interpreter.h"
#include "engine/opcodes.h"
#include "engine/stacks.h"
#include "memory/objects.h"
#include "tests/unit/classload/classload_fixture.h"

namespace kiv {
namespace {

using testing::ClassFileBuilder;

class InterpreterTest : public testing::ClassLoadTest {
protected:
    void SetUp() override {
        ClassLoadTest::SetUp();
        // A fatal assertion in SetUp skips the test body, so no test runs without interpreter
        // stacks.
        ASSERT_TRUE(createInterpreterStacks());
        // These are the exception class names the tests below expect the interpreter to raise,
        // each defined as a subclass of Throwable.
        for (const char* name : {"java/lang/ArithmeticException", "java/lang/NullPointerException"})
            ASSERT_NE(define(ClassFileBuilder(name, "java/lang/Throwable")), nullptr) << name;
    }

    // Defines a new class T<n> with one static method m of `descriptor` and `code`.
    RuntimeClass* defineMethod(std::string_view descriptor, std::vector<uint8_t> code,
                               std::vector<ClassFileBuilder::Handler> handlers = {}) {
        // The counter makes each call a fresh class T0, T1 and so on, so a test that defines
        // several methods, as the handler cases do, never repeats a class name.
        ClassFileBuilder builder("T" + std::to_string(classesMade_++));
        builder.method(ACC_PUBLIC | ACC_STATIC, "m", descriptor, std::move(code), std::move(handlers));
        return define(builder);
    }

    Slot run(RuntimeClass* cls, std::string_view descriptor, std::vector<Slot> args) {
        MethodRef m = lookupMethod(cls, "m", descriptor, false);
        EXPECT_NE(m.method, nullptr);
        // The sentinel stays in place when the lookup fails, so a missing method never reads as a
        // plausible result.
        Slot result = 0xDEADBEEF;
        if (m.method) interpret(cls, m.method, args.data(), static_cast<int>(args.size()), &result, nullptr);
        return result;
    }

    int classesMade_ = 0;
};

TEST_F(InterpreterTest, IntegerDivisionThroughTheLoop) {
    RuntimeClass* cls = defineMethod("(II)I", {OP_iload_0, OP_iload_1, OP_idiv, OP_ireturn});
    ASSERT_NE(cls, nullptr);
    // Division truncates toward zero, so -7 / 2 gives -3, and INT32_MIN / -1, which overflows,
    // wraps back to INT32_MIN where plain C++ division is undefined.
    struct Case { int32_t a, b, quotient; } cases[] = {{7, 2, 3}, {-7, 2, -3}, {INT32_MIN, -1, INT32_MIN}};
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int32_t>(run(cls, "(II)I", {static_cast<Slot>(c.a), static_cast<Slot>(c.b)})), c.quotient);
        EXPECT_EQ(PendingException, 0u);
    }
    // Dividing by zero leaves no usable result; the test reads only the pending exception's class
    // and message.
    run(cls, "(II)I", {5, 0});
    Raised raised = takePending();
    EXPECT_EQ(raised.className, "java/lang/ArithmeticException");
    EXPECT_EQ(raised.message, "/ by zero");
}

TEST_F(InterpreterTest, LongResultsUseTheReturnCell) {
    // static long m(long a) { return a << 33 >>> 1; } with wide shifts masked to 6 bits
    RuntimeClass* cls = defineMethod("(J)J", {OP_lload_0, OP_bipush, 97, OP_lshl, OP_iconst_1, OP_lushr, OP_lreturn});
    ASSERT_NE(cls, nullptr);
    Slot args[2];
    storeLong(args, 3);
    Slot pair[2];
    // A long result comes back split: the interpreter's result slot holds one half and ReturnCell
    // the other, rejoined here in slot order for loadLong.
    pair[0] = run(cls, "(J)J", {args[0], args[1]});
    pair[1] = ReturnCell;
    // bipush 97 masked to six bits shifts by 33, so 3 << 33 = 25769803776, then lushr by 1 gives
    // 12884901888.
    EXPECT_EQ(loadLong(pair), (int64_t{3} << 33) >> 1);
}

TEST_F(InterpreterTest, HandlerRangesAreHalfOpen) {
    // 0: aconst_null  1: athrow  2: bipush 7  4: ireturn
    std::vector<uint8_t> code = {OP_aconst_null, OP_athrow, OP_bipush, 7, OP_ireturn};
    // Handler {0, end, 2, 0} covers pcs from 0 up to but not including end, with catch type 0
    // catching any throwable; athrow sits at pc 1, so end 1 misses it and end 2 catches it.
    struct Case { uint16_t end; bool caught; } cases[] = {{1, false}, {2, true}};
    for (const Case& c : cases) {
        RuntimeClass* cls = defineMethod("()I", code, {{0, c.end, 2, 0}});
        ASSERT_NE(cls, nullptr);
        Slot result = run(cls, "()I", {});
        Raised raised = takePending();
        if (c.caught) {
            // Caught, control jumps to pc 2, which pushes 7 and returns it, and nothing stays
            // pending.
            EXPECT_EQ(result, 7u);
            EXPECT_EQ(raised.className, "");
        } else {
            EXPECT_EQ(raised.className, "java/lang/NullPointerException");
        }
    }
}

TEST_F(InterpreterTest, CodeCheckRefusesWhatTheLoopCouldNotSurvive) {
    // The builder gives every method max_stack 4 and max_locals 20.
    struct Case {
        const char* what;
        std::vector<uint8_t> code;
        bool good;
    } cases[] = {
        {"plain return", {OP_return_}, true},
        {"loop with a branch back", {OP_iconst_0, OP_istore_0, OP_iinc, 0, 1, OP_iload_0, OP_bipush, 10, OP_if_icmplt, 0xFF, 0xFA, OP_return_}, true},
        {"heights disagree where paths meet", {OP_iconst_0, OP_istore_0, OP_iinc, 0, 1, OP_iload_0, OP_bipush, 10, OP_if_icmplt, 0xFF, 0xF9, OP_return_}, false},
        {"branch outside the code", {OP_goto_, 0x00, 0x10, OP_return_}, false},
        {"branch into an instruction", {OP_goto_, 0x00, 0x04, OP_bipush, 1, OP_return_}, false},
        {"local beyond max_locals", {OP_iload, 20, OP_pop, OP_return_}, false},
        {"long local straddling the end", {OP_lload, 19, OP_pop2, OP_return_}, false},
        {"wide local beyond max_locals", {OP_wide, OP_iinc, 0x01, 0x00, 0, 1, OP_return_}, false},
        {"operand stack above max_stack", {OP_iconst_0, OP_iconst_0, OP_iconst_0, OP_iconst_0, OP_iconst_0, OP_return_}, false},
        {"operand stack below zero", {OP_pop, OP_return_}, false},
        {"growing stack in a loop", {OP_iconst_0, OP_goto_, 0xFF, 0xFF}, false},
        {"falling off the end", {OP_nop}, false},
        {"undefined opcode", {0xCB, OP_return_}, false},
        {"invokedynamic cut short", {OP_invokedynamic, 0, 1, OP_return_}, false},
        {"truncated operand", {OP_sipush, 1}, false},
    };
    // Traced: the good loop's offset -6 at pc 8 lands on iinc at pc 2 with an empty stack, while
    // -7 lands on istore_0 at pc 1, where the fall-through arrives with one int and the branch
    // with none; goto 0x0010 leaves a four-byte method, goto 4 lands on bipush's operand, and
    // iconst_0 with goto -1 reaches pc 0 one value higher each time round.
    for (const Case& c : cases) {
        RuntimeClass* cls = defineMethod("()V", c.code);
        ASSERT_NE(cls, nullptr) << c.what;
        MethodRef m = lookupMethod(cls, "m", "()V", false);
        ASSERT_NE(m.method, nullptr);
        // checkCode answers an empty string for accepted code and a message otherwise; the second
        // call only prints that message.
        EXPECT_EQ(checkCode(m.method, cls).empty(), c.good) << c.what << ": " << checkCode(m.method, cls);
    }
}

// iload 200 is beyond max_locals 20, so the call raises VerifyError, whose first line names the
// rule and whose text carries class, method, descriptor, pc and mnemonic.
TEST_F(InterpreterTest, RefusedCodeRaisesVerifyErrorInsteadOfRunning) {
    RuntimeClass* cls = defineMethod("()I", {OP_iload, 200, OP_ireturn});
    ASSERT_NE(cls, nullptr);
    run(cls, "()I", {});
    Raised raised = takePending();
    EXPECT_EQ(raised.className, "java/lang/VerifyError");
    EXPECT_EQ(raised.message.substr(0, raised.message.find('\n')), "Illegal local variable number");
    EXPECT_NE(raised.message.find(std::string(cls->name) + ".m()I @0: iload"), std::string::npos) << raised.message;
}

}  // namespace
}  // namespace kiv
