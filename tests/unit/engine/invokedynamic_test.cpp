// invokedynamic on hand-made class files: the string concatenation the VM
// runs itself, the pattern-switch bootstraps (which our JDK's javac does not
// emit), the BootstrapMethodError of an unknown bootstrap, and the checks of
// the newer constants and attributes at load.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classload/class_lookup.h"
#include "engine/exceptions.h"
#include "engine/interpreter.h"
#include "engine/opcodes.h"
#include "engine/stacks.h"
#include "memory/objects.h"
#include "tests/unit/classload/classload_fixture.h"

namespace kiv {
namespace {

using testing::ClassFileBuilder;
using testing::putU16;

// Method handle kind 6 is REF_invokeStatic in the class file format.
constexpr uint8_t REF_INVOKE_STATIC = 6;

// The body of a BootstrapMethods attribute: one entry per (handle, arguments).
std::vector<uint8_t> bootstrapMethods(const std::vector<std::pair<uint16_t, std::vector<uint16_t>>>& entries) {
    // Layout: a u2 entry count, then per entry a u2 handle index, a u2 argument count and the u2
    // argument indexes.
    std::vector<uint8_t> body;
    putU16(body, static_cast<uint32_t>(entries.size()));
    for (const auto& [handle, arguments] : entries) {
        putU16(body, handle);
        putU16(body, static_cast<uint32_t>(arguments.size()));
        for (uint16_t a : arguments) putU16(body, a);
    }
    return body;
}

// Fixture for single invokedynamic and ldc sites; SetUp defines the error classes the cases expect
// to see raised, as subclasses of Throwable.
class InvokeDynamicTest : public testing::ClassLoadTest {
protected:
    void SetUp() override {
        ClassLoadTest::SetUp();
        ASSERT_TRUE(createInterpreterStacks());
        for (const char* name : {"java/lang/BootstrapMethodError", "java/lang/UnsupportedClassVersionError",
                                 "java/lang/NullPointerException", "java/lang/IncompatibleClassChangeError"})
            ASSERT_NE(define(ClassFileBuilder(name, "java/lang/Throwable")), nullptr) << name;
    }

    // A class "S<n>" whose static method m(descriptor) runs one invokedynamic
    // with the given bootstrap (owner.name) and static arguments, then returns
    // the site's value. `addArguments` adds the argument constants to the
    // builder and answers their indexes.
    template <typename AddArguments>
    RuntimeClass* defineSite(std::string_view bootstrapOwner, std::string_view bootstrapName,
                             std::string_view siteName, std::string_view descriptor, std::vector<uint8_t> loads,
                             uint8_t returnOp, AddArguments addArguments) {
        // made_ numbers the classes S0, S1 and so on, and the malformed-class cases below share it
        // for their Bad names, so no name repeats within a test.
        ClassFileBuilder b("S" + std::to_string(made_++));
        // Only the owner and name vary between cases; the handle's descriptor is ()V every time.
        uint16_t handle = b.methodHandle(REF_INVOKE_STATIC, b.methodRef(bootstrapOwner, bootstrapName, "()V"));
        std::vector<uint16_t> arguments = addArguments(b);
        // Bootstrap index 0 refers to the single entry the BootstrapMethods attribute below
        // writes.
        uint16_t site = b.invokeDynamic(0, siteName, descriptor);
        std::vector<uint8_t> code = loads;
        // invokedynamic takes a big-endian two-byte constant index followed by two zero bytes; the
        // return op then hands the site's value back.
        for (uint8_t byte : {uint8_t{OP_invokedynamic}, static_cast<uint8_t>(site >> 8), static_cast<uint8_t>(site),
                             uint8_t{0}, uint8_t{0}, returnOp})
            code.push_back(byte);
        // The builder gives the method max_stack 4, which caps what the loads may push.
        b.method(ACC_PUBLIC | ACC_STATIC, "m", descriptor, code);
        b.classAttribute("BootstrapMethods", bootstrapMethods({{handle, arguments}}));
        return define(b);
    }

    Slot run(RuntimeClass* cls, std::string_view descriptor, std::vector<Slot> args) {
        MethodRef m = lookupMethod(cls, "m", descriptor, false);
        EXPECT_NE(m.method, nullptr);
        // The sentinel stays when the lookup fails.
        Slot result = 0xDEADBEEF;
        if (m.method) interpret(cls, m.method, args.data(), static_cast<int>(args.size()), &result, nullptr);
        return result;
    }

    int made_ = 0;
};

TEST_F(InvokeDynamicTest, ConcatenationFormatsEachOperandAsValueOfDoes) {
    // Recipe: \1 arguments, \2 the constant "<\1>" whose marker char is literal text.
    // (The builder gives methods max_stack 4: each site passes at most 4 slots.)
    RuntimeClass* narrow = defineSite(
        "java/lang/invoke/StringConcatFactory", "makeConcatWithConstants", "concat",
        "(ICZLjava/lang/String;)Ljava/lang/String;", {OP_iload_0, OP_iload_1, OP_iload_2, OP_aload_3}, OP_areturn,
        [](ClassFileBuilder& b) {
            return std::vector<uint16_t>{b.string("i=\1 c=\1 z=\1 s=\1 k=\2"), b.string("<\1>")};
        });
    // makeConcat has no recipe, so the arguments are simply joined; the long fills slots 0 and 1,
    // which is why the byte and short load from 2 and 3.
    RuntimeClass* wide = defineSite("java/lang/invoke/StringConcatFactory", "makeConcat", "concat",
                                    "(JBS)Ljava/lang/String;", {OP_lload_0, OP_iload_2, OP_iload_3}, OP_areturn,
                                    [](ClassFileBuilder&) { return std::vector<uint16_t>{}; });
    ASSERT_NE(narrow, nullptr);
    ASSERT_NE(wide, nullptr);
    ObjectHandle str = newStringUtf8("str");
    // storeLong splits each long over two slots, passed in order as one argument.
    Slot longMin[2], longSmall[2];
    storeLong(longMin, INT64_MIN);
    storeLong(longSmall, -7);
    struct Case {
        RuntimeClass* cls;
        const char* descriptor;
        std::vector<Slot> args;
        const char* expected;
    } cases[] = {
        {narrow, "(ICZLjava/lang/String;)Ljava/lang/String;", {static_cast<Slot>(-42), 'x', 1, str},
         "i=-42 c=x z=true s=str k=<\1>"},
        {narrow, "(ICZLjava/lang/String;)Ljava/lang/String;", {0x80000000u, 0x20AC, 0, 0},
         "i=-2147483648 c=\xE2\x82\xAC z=false s=null k=<\1>"},
        {wide, "(JBS)Ljava/lang/String;", {longMin[0], longMin[1], static_cast<Slot>(-128), 32767},
         "-9223372036854775808-12832767"},
        {wide, "(JBS)Ljava/lang/String;", {longSmall[0], longSmall[1], 0, static_cast<Slot>(-1)}, "-70-1"},
    };
    // Traced: -42, 'x' and true format as written; 0x80000000 read as an int is -2147483648, char
    // 0x20AC is the euro sign in three UTF-8 bytes, and boolean 0 and a null reference print false
    // and null; the wide case joins -9223372036854775808, byte -128 and short 32767 with nothing
    // between.
    for (const Case& c : cases) {
        Slot result = run(c.cls, c.descriptor, c.args);
        // An unexpected exception stops the loop and prints its class.
        ASSERT_EQ(PendingException, 0u) << takePending().className;
        EXPECT_EQ(stringToUtf8(result), c.expected);
    }
    // A String slot that holds another object is refused, not read as a String.
    run(narrow, "(ICZLjava/lang/String;)Ljava/lang/String;", {1, 'x', 1, newObject(findClass("java/lang/Object"))});
    EXPECT_EQ(takePending().className, "java/lang/IncompatibleClassChangeError");
}

TEST_F(InvokeDynamicTest, RecipesThatDisagreeWithTheSiteRaiseBootstrapMethodError) {
    // Loads for zero, one and two int arguments; run always passes the slots 1 and 2, and each
    // method reads only the ones its loads name.
    const std::vector<uint8_t> none, one{OP_iload_0}, two{OP_iload_0, OP_iload_1};
    struct Case {
        const char* recipe;
        const char* descriptor;
        // A reference to the vectors above, which outlive the case array.
        const std::vector<uint8_t>& loads;
        uint8_t returnOp;
    } cases[] = {
        {"\1\1", "(I)Ljava/lang/String;", one, OP_areturn},    // more markers than arguments
        {"\1", "(II)Ljava/lang/String;", two, OP_areturn},     // fewer markers than arguments
        {"\2", "()Ljava/lang/String;", none, OP_areturn},      // a constant the bootstrap does not pass
        {"x", "()I", none, OP_ireturn},                        // not a concatenation at all
    };
    for (const Case& c : cases) {
        RuntimeClass* cls = defineSite("java/lang/invoke/StringConcatFactory", "makeConcatWithConstants", "concat",
                                       c.descriptor, c.loads, c.returnOp,
                                       [&](ClassFileBuilder& b) { return std::vector<uint16_t>{b.string(c.recipe)}; });
        ASSERT_NE(cls, nullptr) << c.recipe;
        run(cls, c.descriptor, {1, 2});
        Raised raised = takePending();
        EXPECT_EQ(raised.className, "java/lang/BootstrapMethodError") << c.recipe << " " << c.descriptor;
    }
}

// com/example/Links is never defined here, so linking fails; the message must give the bootstrap
// in dotted form and the calling class and method.
TEST_F(InvokeDynamicTest, UnknownBootstrapNamesItselfAndTheCaller) {
    RuntimeClass* cls = defineSite("com/example/Links", "link", "target", "()I", {}, OP_ireturn,
                                   [](ClassFileBuilder&) { return std::vector<uint16_t>{}; });
    ASSERT_NE(cls, nullptr);
    for (int attempt = 0; attempt < 2; ++attempt) {   // a failed link is tried again, failing again
        run(cls, "()I", {});
        Raised raised = takePending();
        EXPECT_EQ(raised.className, "java/lang/BootstrapMethodError");
        EXPECT_NE(raised.message.find("com.example.Links.link"), std::string::npos) << raised.message;
        EXPECT_NE(raised.message.find(std::string(cls->name) + ".m"), std::string::npos) << raised.message;
    }
}

// ldc_w loads a dynamic constant whose bootstrap is ConstantBootstraps.nullConstant; the expected
// outcome is a BootstrapMethodError naming that bootstrap in dotted form, not a null.
TEST_F(InvokeDynamicTest, LoadingADynamicConstantNamesItsBootstrap) {
    ClassFileBuilder b("Condy");
    uint16_t handle = b.methodHandle(REF_INVOKE_STATIC,
                                     b.methodRef("java/lang/invoke/ConstantBootstraps", "nullConstant", "()V"));
    // Bootstrap entry 0 is the handle written by the attribute below.
    uint16_t constant = b.dynamicConstant(0, "none", "Ljava/lang/Object;");
    b.method(ACC_PUBLIC | ACC_STATIC, "m", "()Ljava/lang/Object;",
             {OP_ldc_w, static_cast<uint8_t>(constant >> 8), static_cast<uint8_t>(constant), OP_areturn});
    b.classAttribute("BootstrapMethods", bootstrapMethods({{handle, {}}}));
    RuntimeClass* cls = define(b);
    ASSERT_NE(cls, nullptr);
    run(cls, "()Ljava/lang/Object;", {});
    Raised raised = takePending();
    EXPECT_EQ(raised.className, "java/lang/BootstrapMethodError");
    EXPECT_NE(raised.message.find("java.lang.invoke.ConstantBootstraps.nullConstant"), std::string::npos)
        << raised.message;
}

// typeSwitch answers the index of the first label at or after the restart index that matches, -1
// for a null target, and the label count, 4, when none match.
TEST_F(InvokeDynamicTest, TypeSwitchAnswersTheFirstMatchingLabelFromTheRestartIndex) {
    ASSERT_NE(define(ClassFileBuilder("Animal")), nullptr);
    // Cat extends Animal, so a Cat also matches label 3.
    ASSERT_NE(define(ClassFileBuilder("Cat", "Animal")), nullptr);
    ClassFileBuilder integer("java/lang/Integer");
    // java/lang/Integer is defined with one private int field, and objects of it carry the
    // compared value in their first slot.
    integer.field(ACC_PRIVATE, "value", "I");
    RuntimeClass* integerClass = define(integer);
    ASSERT_NE(integerClass, nullptr);
    // Labels: 0 Cat, 1 "meow", 2 Integer 5, 3 Animal.
    RuntimeClass* cls = defineSite("java/lang/runtime/SwitchBootstraps", "typeSwitch", "typeSwitch",
                                   "(Ljava/lang/Object;I)I", {OP_aload_0, OP_iload_1}, OP_ireturn,
                                   [](ClassFileBuilder& b) {
                                       return std::vector<uint16_t>{b.classRef("Cat"), b.string("meow"),
                                                                    b.integer(5), b.classRef("Animal")};
                                   });
    ASSERT_NE(cls, nullptr);
    ObjectHandle cat = newObject(findClass("Cat"));
    ObjectHandle animal = newObject(findClass("Animal"));
    ObjectHandle five = newObject(integerClass), six = newObject(integerClass);
    // These writes set the value field: 5 matches label 2 and 6 matches nothing.
    objectSlots(storageOf(five))[0] = 5;
    objectSlots(storageOf(six))[0] = 6;
    ObjectHandle meow = newStringUtf8("meow"), woof = newStringUtf8("woof");
    struct Case {
        const char* what;
        ObjectHandle target;
        int32_t restart, expected;
    } cases[] = {
        {"null", 0, 0, -1},          {"cat", cat, 0, 0},        {"cat after its label", cat, 1, 3},
        {"animal", animal, 0, 3},    {"equal text", meow, 0, 1}, {"other text", woof, 0, 4},
        {"equal integer", five, 0, 2}, {"other integer", six, 0, 4}, {"restart past all", cat, 4, 4},
    };
    // Traced: a cat from restart 1 skips its own label 0 and matches Animal at 3; text compares by
    // content, so "woof" falls through to 4; and restart 4 starts past every label.
    for (const Case& c : cases) {
        Slot result = run(cls, "(Ljava/lang/Object;I)I", {c.target, static_cast<Slot>(c.restart)});
        ASSERT_EQ(PendingException, 0u) << c.what;
        EXPECT_EQ(static_cast<int32_t>(result), c.expected) << c.what;
    }
}

// Major version 65 loads; 99 is refused with UnsupportedClassVersionError, whose message gives the
// dotted class name and both versions as major.0.
TEST_F(InvokeDynamicTest, VersionsAboveJava21AreRefusedNamingBothVersions) {
    ClassFileBuilder newest("pkg/Newest");
    newest.setMajorVersion(65);
    EXPECT_NE(define(newest), nullptr);
    ClassFileBuilder future("pkg/Future");
    future.setMajorVersion(99);
    EXPECT_EQ(define(future), nullptr);
    Raised raised = takePending();
    EXPECT_EQ(raised.className, "java/lang/UnsupportedClassVersionError");
    EXPECT_EQ(raised.message,
              "pkg.Future has been compiled by a more recent version of the Java Runtime (class file version 99.0), "
              "this version of the Java Runtime only recognizes class file versions up to 65.0");
}

// Each case builds a class with one malformed newer constant or attribute; define must fail and
// leave a ClassFormatError pending.
TEST_F(InvokeDynamicTest, MalformedNewerConstantsAndAttributesAreClassFormatErrors) {
    struct Case {
        const char* what;
        void (*build)(ClassFileBuilder&);
    } cases[] = {
        {"method handle of kind 0", [](ClassFileBuilder& b) { b.methodHandle(0, b.methodRef("A", "m", "()V")); }},
        {"invokestatic handle to a field", [](ClassFileBuilder& b) { b.methodHandle(6, b.fieldRef("A", "f", "I")); }},
        {"bootstrap method that is no method handle", [](ClassFileBuilder& b) {
             // The handle index points at a class constant instead of a method handle.
             b.classAttribute("BootstrapMethods", bootstrapMethods({{b.classRef("A"), {}}}));
         }},
        {"invokedynamic without BootstrapMethods", [](ClassFileBuilder& b) { b.invokeDynamic(0, "x", "()V"); }},
        {"bootstrap index beyond the attribute", [](ClassFileBuilder& b) {
             uint16_t h = b.methodHandle(6, b.methodRef("A", "m", "()V"));
             // Entry index 1 asks for a second bootstrap entry where the attribute holds one.
             b.invokeDynamic(1, "x", "()V");
             b.classAttribute("BootstrapMethods", bootstrapMethods({{h, {}}}));
         }},
        {"bootstrap argument out of range", [](ClassFileBuilder& b) {
             uint16_t h = b.methodHandle(6, b.methodRef("A", "m", "()V"));
             // 0x7FFF is far past the few constants this builder adds.
             b.classAttribute("BootstrapMethods", bootstrapMethods({{h, {0x7FFF}}}));
         }},
        {"BootstrapMethods longer than its entries", [](ClassFileBuilder& b) {
             uint16_t h = b.methodHandle(6, b.methodRef("A", "m", "()V"));
             std::vector<uint8_t> body = bootstrapMethods({{h, {}}});
             // One trailing byte after the last entry makes the attribute longer than its
             // contents.
             body.push_back(0);
             b.classAttribute("BootstrapMethods", body);
         }},
        {"NestMembers count beyond its length", [](ClassFileBuilder& b) {
             std::vector<uint8_t> body;
             // The count says 2, but only one class index follows.
             putU16(body, 2);
             putU16(body, b.classRef("A"));
             b.classAttribute("NestMembers", body);
         }},
        {"NestHost naming a text", [](ClassFileBuilder& b) {
             std::vector<uint8_t> body;
             // NestHost must name a class constant; this one names a Utf8.
             putU16(body, b.utf8("A"));
             b.classAttribute("NestHost", body);
         }},
        {"InnerClasses with a bad name index", [](ClassFileBuilder& b) {
             std::vector<uint8_t> body;
             // One entry: inner class A, outer 0, then the inner name index, which must be a Utf8
             // or 0, and flags 0.
             putU16(body, 1);
             putU16(body, b.classRef("A"));
             putU16(body, 0);
             putU16(body, b.classRef("B"));   // a class where a text belongs
             putU16(body, 0);
             b.classAttribute("InnerClasses", body);
         }},
        {"Record component attribute past the end", [](ClassFileBuilder& b) {
             std::vector<uint8_t> body;
             // One component named x of type I, with one Signature attribute whose u4 length is
             // written as two u2 halves, 0 and 9.
             putU16(body, 1);
             putU16(body, b.utf8("x"));
             putU16(body, b.utf8("I"));
             putU16(body, 1);
             putU16(body, b.utf8("Signature"));
             putU16(body, 0);
             putU16(body, 9);   // length 9 with nothing behind it
             b.classAttribute("Record", body);
         }},
    };
    for (const Case& c : cases) {
        ClassFileBuilder b("Bad" + std::to_string(made_++));
        c.build(b);
        // define answers nullptr for a refused class and leaves the error pending for takePending.
        EXPECT_EQ(define(b), nullptr) << c.what;
        Raised raised = takePending();
        EXPECT_EQ(raised.className, "java/lang/ClassFormatError") << c.what;
    }
}

}  // namespace
}  // namespace kiv
