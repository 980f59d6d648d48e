// The built-in methods of arrays: the table lookup and the natives that need
// nothing but the array.
#include <gtest/gtest.h>

#include <string>

#include "classload_fixture.h"
#include "classload/array_methods.h"
#include "memory/objects.h"

namespace kiv::testing {
namespace {

// Adds nothing to ClassLoadTest, so each test starts from the classes that fixture's SetUp
// defines, including the java/lang/String class the toString checks build strings with.
class ArrayMethodsTest : public ClassLoadTest {};

TEST_F(ArrayMethodsTest, TableAnswersTheElevenMethodsByNameAndDescriptor) {
    struct Case {
        const char* name;
        const char* descriptor;
        // Argument slots do not count the receiver; a J parameter takes two slots, so wait (JI)V
        // counts 2 + 1 = 3.
        int slots;
        int returnSlots;
    };
    // Eleven entries, with wait appearing three times, so a lookup must match the descriptor as
    // well as the name.
    const Case cases[] = {
        {"toString", "()Ljava/lang/String;", 0, 1}, {"getClass", "()Ljava/lang/Class;", 0, 1},
        {"finalize", "()V", 0, 0},                  {"equals", "(Ljava/lang/Object;)Z", 1, 1},
        {"hashCode", "()I", 0, 1},                  {"clone", "()Ljava/lang/Object;", 0, 1},
        {"wait", "()V", 0, 0},                      {"wait", "(J)V", 2, 0},
        {"wait", "(JI)V", 3, 0},                    {"notify", "()V", 0, 0},
        {"notifyAll", "()V", 0, 0},
    };
    for (const Case& c : cases) {
        RuntimeMethod* m = findArrayMethod(c.name, c.descriptor);
        ASSERT_NE(m, nullptr) << c.name << c.descriptor;
        EXPECT_EQ(methodName(m), c.name);
        EXPECT_EQ(methodDescriptor(m), c.descriptor);
        EXPECT_EQ(m->argSlots(), c.slots) << c.name << c.descriptor;
        EXPECT_EQ(m->returnSlots(), c.returnSlots) << c.name << c.descriptor;
        EXPECT_EQ(m->flags, ACC_PUBLIC | ACC_NATIVE);
        EXPECT_EQ(m->owner, nullptr);
        ASSERT_NE(m->nativeSlot, nullptr);
        EXPECT_NE(*m->nativeSlot, nullptr);
        // The registry id round-trips to the very same method object, not to a copy.
        EXPECT_EQ(methodByRegistryId(m->id), m);
        // Method lookup with no class means an array receiver.
        EXPECT_EQ(lookupMethod(nullptr, c.name, c.descriptor, true).method, m);
    }
    // Near misses must all give null: a wrong parameter type, a misspelled name, a wrong return
    // type, a name arrays lack, and empty strings.
    for (auto [name, descriptor] : {std::pair{"wait", "(I)V"}, {"toStrin", "()Ljava/lang/String;"},
                                    {"hashCode", "()J"}, {"length", "()I"}, {"", ""}}) {
        EXPECT_EQ(findArrayMethod(name, descriptor), nullptr) << name << descriptor;
    }
}

TEST_F(ArrayMethodsTest, ToStringEqualsAndHashCodeUseTheHandle) {
    ObjectHandle ints = newArray(3, ELEM_INT);
    ASSERT_NE(ints, 0u);
    // Keeps the handle as a root while the test allocates further objects.
    RootScope keepInts(ints);
    ObjectHandle strings = newObjectArray(findClass("java/lang/String"), 2);
    ASSERT_NE(strings, 0u);
    RootScope keepStrings(strings);

    // The natives read the receiver from slot 0; equals compares it with the argument in slot 1,
    // and toString ignores the second slot.
    Slot args[2] = {ints, ints};
    ObjectHandle text = arrayToString(args);
    ASSERT_NE(text, 0u);
    // The text is the array descriptor, then '@', then the handle in decimal; element class names
    // of object arrays use dots, as the next check shows.
    EXPECT_EQ(stringToUtf8(text), "[I@" + std::to_string(ints));
    Slot objectArgs[1] = {strings};
    EXPECT_EQ(stringToUtf8(arrayToString(objectArgs)), "[Ljava.lang.String;@" + std::to_string(strings));

    EXPECT_EQ(arrayEquals(args), 1u);
    Slot different[2] = {ints, strings};
    EXPECT_EQ(arrayEquals(different), 0u);
    // hashCode returns the handle value itself.
    EXPECT_EQ(arrayHashCode(args), ints);
}

}  // namespace
}  // namespace kiv::testing
