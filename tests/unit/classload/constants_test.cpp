// Constants of loaded classes: names through every kind of entry,
// resolveConstant with its cache, and class attributes.
#include <gtest/gtest.h>

#include "classload_fixture.h"
#include "classload/class_constants.h"
#include "memory/objects.h"

namespace kiv::testing {
namespace {

// Adds nothing to ClassLoadTest, so every class a test defines here is taken out of the class
// tables again when the test ends.
class ConstantsTest : public ClassLoadTest {};

TEST_F(ConstantsTest, NamesComeThroughEveryKindOfEntry) {
    ClassFileBuilder b("t/Names");
    uint16_t method = b.methodRef("t/Other", "run", "(I)V");
    uint16_t field = b.fieldRef("t/Other", "count", "J");
    uint16_t text = b.string("a text");
    uint16_t number = b.integer(5);
    uint16_t type = b.classRef("t/Other");
    RuntimeClass* cls = define(b);
    ASSERT_NE(cls, nullptr);

    struct Case {
        uint16_t index;
        const char* name;
    };
    // Index 0, constantCount (one past the last valid index), 0xFFFF and an Integer entry all give
    // "", while method and field references give the member name, a String its text and a Class
    // the class name.
    const Case cases[] = {{0, ""}, {method, "run"}, {field, "count"}, {text, "a text"},
                          {number, ""}, {type, "t/Other"}, {cls->constantCount, ""}, {0xFFFF, ""}};
    for (const Case& c : cases) EXPECT_EQ(constantName(c.index, cls), c.name) << c.index;
    EXPECT_EQ(memberDescriptor(method, cls), "(I)V");
    EXPECT_EQ(memberDescriptor(field, cls), "J");
    // A Class entry has no member part, so memberName gives "" for it.
    EXPECT_EQ(memberName(type, cls), "");
    EXPECT_EQ(constantName(memberClassIndexOf(cls, method), cls), "t/Other");
    // A String entry names no member class, and the result 0 is not a usable constant index.
    EXPECT_EQ(memberClassIndexOf(cls, text), 0);
}

TEST_F(ConstantsTest, ResolveGivesNumbersAndInternedStringsAndCachesThem) {
    ClassFileBuilder b("t/Values");
    uint16_t i = b.integer(-7);
    uint16_t f = b.floating(2.25f);
    uint16_t s = b.string("shared text");
    uint16_t l = b.longValue(9);
    uint16_t c = b.classRef("t/Values");
    // A second class holds the same text so that interning can be checked across two constant
    // pools.
    ClassFileBuilder other("t/Other");
    uint16_t s2 = other.string("shared text");
    RuntimeClass* cls = define(b);
    RuntimeClass* cls2 = define(other);
    ASSERT_TRUE(cls && cls2);

    // The int comes back as a one-word slot holding its bit pattern, so casting it back gives -7.
    EXPECT_EQ(static_cast<int32_t>(resolveConstant(cls, i)), -7);
    EXPECT_EQ(slotToFloat(resolveConstant(cls, f)), 2.25f);
    // A long needs two words, so the one-word call gives 0 and the value is read through
    // wideConstantOf.
    EXPECT_EQ(resolveConstant(cls, l), 0u);   // longs are not one-word constants
    EXPECT_EQ(wideConstantOf(cls, l), 9u);
    // Class entries, index 0 and indexes past the pool all give 0 rather than failing.
    EXPECT_EQ(resolveConstant(cls, c), 0u);
    EXPECT_EQ(resolveConstant(cls, 0), 0u);
    EXPECT_EQ(resolveConstant(cls, 0xFFFF), 0u);

    ObjectHandle text = resolveConstant(cls, s);
    ASSERT_NE(text, 0u);
    EXPECT_EQ(stringToUtf8(text), "shared text");
    // A second resolve of the same index returns the same handle, so the String is made once and
    // cached.
    EXPECT_EQ(resolveConstant(cls, s), text);
    // The same text in another class is the same interned String.
    EXPECT_EQ(resolveConstant(cls2, s2), text);
}

TEST_F(ConstantsTest, ClassAttributesAreFoundByName) {
    ClassFileBuilder b("t/Attributed");
    uint16_t source = b.utf8("Attributed.java");
    b.classAttribute("Deprecated", {});
    // The SourceFile body is the two-byte big-endian index of the Utf8 constant, high byte first.
    b.classAttribute("SourceFile", {static_cast<uint8_t>(source >> 8), static_cast<uint8_t>(source)});
    RuntimeClass* cls = define(b);
    ASSERT_NE(cls, nullptr);
    // The length starts at 99 so the test can see the lookup overwrite it.
    uint32_t length = 99;
    const uint8_t* body = findClassAttribute(cls, "SourceFile", &length);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(length, 2u);
    EXPECT_EQ(constantName(static_cast<uint16_t>(body[0] << 8 | body[1]), cls), "Attributed.java");
    EXPECT_NE(findClassAttribute(cls, "Deprecated", &length), nullptr);
    EXPECT_EQ(length, 0u);
    // Names are compared whole: the prefix "SourceFil" finds nothing.
    EXPECT_EQ(findClassAttribute(cls, "SourceFil"), nullptr);
    EXPECT_EQ(findClassAttribute(cls, "InnerClasses"), nullptr);
}

TEST_F(ConstantsTest, LineNumbersAndExceptionsAreKeptInTheExtras) {
    ClassFileBuilder b("t/Lines");
    uint16_t error = b.classRef("java/lang/Throwable");
    b.method(0x0001, "plain", "()V");
    b.method(0x0001, "traced", "()V", {0x00, 0x00, 0xB1}, {{0, 2, 2, error}, {0, 1, 2, 0}}, {{0, 10}, {2, 11}});
    RuntimeClass* cls = define(b);
    ASSERT_NE(cls, nullptr);
    // A method without an exception table or line numbers gets no extras at all.
    EXPECT_EQ(lookupMethod(cls, "plain", "()V", false).method->extras, nullptr);
    const RuntimeMethod* traced = lookupMethod(cls, "traced", "()V", false).method;
    ASSERT_NE(traced->extras, nullptr);
    const MethodExtras& x = *traced->extras;
    ASSERT_EQ(x.exceptionTableLength, 2);
    EXPECT_EQ(constantName(x.exceptionTable[0].catchType, cls), "java/lang/Throwable");
    EXPECT_EQ(x.exceptionTable[1].catchType, 0);
    EXPECT_EQ(x.exceptionTable[1].endPc, 1);
    ASSERT_NE(x.lineNumbers, nullptr);
    // lineNumbers points at the table's raw bytes: a two-byte count, then four-byte entries of pc
    // and line, so the second entry's line starts at 2 + 4 + 2 = 8.
    EXPECT_EQ(x.lineNumbers[0] << 8 | x.lineNumbers[1], 2);   // entries
    EXPECT_EQ(x.lineNumbers[8] << 8 | x.lineNumbers[9], 11);  // second entry's line (after its pc)
}

}  // namespace
}  // namespace kiv::testing
