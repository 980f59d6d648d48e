// The limits and checks of linking: argument slots, descriptors, ancestor
// depth, method count, loader-defined classes and their names.
#include <gtest/gtest.h>

#include <string>

#include "classload_fixture.h"
#include "classload/class_tables.h"
#include "engine/exceptions.h"

namespace kiv::testing {
namespace {

class LinkageTest : public ClassLoadTest {
protected:
    // 0x0009 makes f public and static, so no receiver slot is counted.
    RuntimeClass* defineWithMethod(std::string_view descriptor) {
        ClassFileBuilder c("t/M");
        c.method(0x0009, "f", descriptor);
        return define(c);
    }
};

TEST_F(LinkageTest, ParameterSlotsStopAt255WithTheReceiver) {
    // 127 longs and an int: 255 slots, the most a static method may take.
    std::string most = "(" + std::string(127, 'J') + "I)V";
    RuntimeClass* ok = defineWithMethod(most);
    ASSERT_NE(ok, nullptr);
    const RuntimeMethod* f = lookupMethod(ok, "f", most, false).method;
    EXPECT_EQ(f->argSlots(), 255);
    // The mask gives one bit per parameter position, bit 0 for the first; with 127 longs all 16
    // bits are set.
    EXPECT_EQ(f->wideMask, 0xFFFF);
    EXPECT_EQ(f->returnSlots(), 0);
    // t/M is taken out of the tables so that the next cases can define a class with the same name.
    forgetClass(ok);

    struct Case {
        uint16_t access;
        std::string descriptor;
    };
    const Case tooLarge[] = {
        {0x0009, "(" + std::string(128, 'J') + ")V"},   // static, 256 slots
        {0x0001, most},                                 // instance: the receiver makes 256
    };
    for (const Case& c : tooLarge) {
        ClassFileBuilder builder("t/M");
        builder.method(c.access, "f", c.descriptor);
        EXPECT_EQ(define(builder), nullptr) << c.access;
        Raised raised = takePending();
        EXPECT_EQ(raised.className, "java/lang/LinkageError");
        EXPECT_EQ(raised.message, "t/M - parameter list too large for this VM.");
        // A refused class leaves no entry in the class tables.
        EXPECT_EQ(searchClassTables("t/M"), nullptr);
    }
}

TEST_F(LinkageTest, DescriptorsGiveSlotsMasksAndReturnKinds) {
    struct Case {
        const char* descriptor;
        int slots;
        uint16_t wideMask;
        int returnSlots;
    };
    // Worked example: "(IJ)I" is 1 + 2 = 3 slots with mask 0x2 for the long in position 1; arrays
    // take one slot even when their elements are long or double.
    const Case cases[] = {
        {"()V", 0, 0, 0},
        {"(IJ)I", 3, 0x2, 1},
        {"([J[[DLjava/lang/String;)J", 3, 0, 2},
        {"(DZ)D", 3, 0x1, 2},
        {"(Ljava/lang/Object;BCSFZ)[Ljava/lang/Object;", 6, 0, 1},
    };
    for (const Case& c : cases) {
        RuntimeClass* cls = defineWithMethod(c.descriptor);
        ASSERT_NE(cls, nullptr) << c.descriptor;
        const RuntimeMethod* f = lookupMethod(cls, "f", c.descriptor, false).method;
        EXPECT_EQ(f->argSlots(), c.slots) << c.descriptor;
        EXPECT_EQ(f->wideMask, c.wideMask) << c.descriptor;
        EXPECT_EQ(f->returnSlots(), c.returnSlots) << c.descriptor;
        forgetClass(cls);
    }
}

TEST_F(LinkageTest, InvalidDescriptorsAreRefused) {
    // Among others: no "(", an unknown letter, a class type without ";", an empty class name, an
    // array with no element type, no return type, two return types and an unknown return type.
    for (const char* bad : {"V", "I)V", "(Q)V", "(I", "(Ljava/lang/String)V", "(L;)V", "([)V", "()", "()VV", "()X"}) {
        EXPECT_EQ(defineWithMethod(bad), nullptr) << bad;
        Raised raised = takePending();
        EXPECT_EQ(raised.className, "java/lang/LinkageError") << bad;
        EXPECT_EQ(raised.message, "t/M - class parameter specs invalid.") << bad;
    }
}

TEST_F(LinkageTest, SixtyThreeAncestorsLoadAndASixtyFourthFails) {
    // Level k has k ancestors: t/L1 extends java/lang/Object, t/Lk extends t/L(k-1).
    for (int level = 1; level <= 63; ++level) {
        std::string super = level == 1 ? "java/lang/Object" : "t/L" + std::to_string(level - 1);
        // Each level extends the one before it, so level k has k ancestors.
        RuntimeClass* cls = define(ClassFileBuilder("t/L" + std::to_string(level), super));
        ASSERT_NE(cls, nullptr) << level;
        ASSERT_EQ(cls->ancestorCount, level);
    }
    // Linking refuses any depth past 63 ancestors.
    EXPECT_EQ(define(ClassFileBuilder("t/L64", "t/L63")), nullptr);
    Raised raised = takePending();
    EXPECT_EQ(raised.className, "java/lang/LinkageError");
    EXPECT_EQ(raised.message, "t/L64 - class too large for this VM");
}

TEST_F(LinkageTest, MoreThan1024MethodsAreRefused) {
    ClassFileBuilder big("t/Big");
    // With Object's four virtual methods inherited, 1020 own methods still fit.
    for (int i = 0; i < 1020; ++i) big.method(0x0001, "m" + std::to_string(i), "()V");
    ASSERT_NE(define(big), nullptr);
    ClassFileBuilder tooBig("t/TooBig");
    for (int i = 0; i < 1021; ++i) tooBig.method(0x0001, "m" + std::to_string(i), "()V");
    EXPECT_EQ(define(tooBig), nullptr);
    Raised raised = takePending();
    EXPECT_EQ(raised.className, "java/lang/LinkageError");
    EXPECT_EQ(raised.message, "t/TooBig- class too large for this VM");
}

TEST_F(LinkageTest, MissingSuperclassLeavesNothingBehind) {
    // The failed superclass load makes define return null, and t/Orphan is not kept.
    EXPECT_EQ(define(ClassFileBuilder("t/Orphan", "t/NoSuchParent")), nullptr);
    EXPECT_EQ(searchClassTables("t/Orphan"), nullptr);
    // The exception left by the failed define is dropped, so that only the next call's exception
    // is checked.
    PendingException = 0;
    EXPECT_EQ(findClassOrThrow("t/NoSuchParent"), nullptr);
    Raised raised = takePending();
    EXPECT_EQ(raised.className, "java/lang/NoClassDefFoundError");
    EXPECT_EQ(raised.message, "t/NoSuchParent");
}

TEST_F(LinkageTest, LoaderDefinedClassesMustBeNamedRightAndStayOutOfSystemPackages) {
    ObjectHandle loader = makeLoaderObject();
    ASSERT_NE(loader, 0u);

    RuntimeClass* cat = define(ClassFileBuilder("a/b/Cat"), loader);
    ASSERT_NE(cat, nullptr);
    EXPECT_EQ(cat->loader, loader);
    EXPECT_EQ(searchClassTables("a/b/Cat"), cat);
    // The bytes were copied: the class does not depend on the caller's array.
    EXPECT_NE(cat->bytes, keptBytes_.back().data());

    // The name asked for and the name inside the bytes differ, so no class is defined under either
    // name.
    EXPECT_EQ(defineBytes("a/b/Cat2", ClassFileBuilder("a/b/Dog").build(), loader), nullptr);
    Raised wrong = takePending();
    EXPECT_EQ(wrong.className, "java/lang/ClassNotFoundException");
    EXPECT_EQ(wrong.message, "a/b/Cat2 (Wrong name:a/b/Dog)");
    EXPECT_EQ(searchClassTables("a/b/Dog"), nullptr);

    for (const char* name : {"java/lang/Evil", "kiv/sys/Evil"}) {
        // The java/ and kiv/sys/ prefixes are kept for system classes, so a loader may not define
        // classes in them.
        EXPECT_EQ(define(ClassFileBuilder(name), loader), nullptr) << name;
        Raised security = takePending();
        EXPECT_EQ(security.className, "java/lang/SecurityException") << name;
        EXPECT_EQ(security.message, name);
    }
    // "java/" needs more than four characters to be a system name.
    EXPECT_NE(define(ClassFileBuilder("kivx"), loader), nullptr);
}

TEST_F(LinkageTest, ClassesThatAreTheirOwnAncestorAreRefused) {
    // A class named as its own superclass ends in ClassCircularityError and is not kept.
    EXPECT_EQ(define(ClassFileBuilder("t/Self", "t/Self")), nullptr);
    EXPECT_EQ(takePending().className, "java/lang/ClassCircularityError");
    EXPECT_EQ(searchClassTables("t/Self"), nullptr);
}

}  // namespace
}  // namespace kiv::testing
