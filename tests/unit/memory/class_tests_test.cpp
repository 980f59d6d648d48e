// isAssignable, canStoreElement and the array-descriptor rule, over a small
// hierarchy of hand-made classes:
//   Animal implements Named;  Dog extends Animal implements Pet;
//   Pet extends Named (an interface);  Stone implements nothing.
#include "memory/array_layout.h"
#include "memory_fixture.h"

namespace kiv::testing {
namespace {

// Rebuilds the hierarchy for each test. The TestClass members register themselves when they are
// constructed, and SetUp adds each class's direct interfaces after the base fixture has created
// the heap.
class ClassTestsTest : public MemoryTest {
protected:
    void SetUp() override {
        MemoryTest::SetUp();
        animal_.declareInterfaces({"test/Named"});
        dog_.declareInterfaces({"test/Pet"});
        pet_.declareInterfaces({"test/Named"});
    }

    RuntimeClass* object() { return objectClass_.get(); }
    TestClass named_{"test/Named", 0, {objectClass_.get()}, ACC_INTERFACE | ACC_ABSTRACT};
    TestClass pet_{"test/Pet", 0, {objectClass_.get()}, ACC_INTERFACE | ACC_ABSTRACT};
    TestClass animal_{"test/Animal", 1, {objectClass_.get()}};
    // dog_ uses animal_.get() in its chain, so animal_ must stay declared before dog_.
    // objectClass_ belongs to the base class and is built before either.
    TestClass dog_{"test/Dog", 2, {objectClass_.get(), animal_.get()}};
    TestClass stone_{"test/Stone", 0, {objectClass_.get()}};
};

// Each case gives a source class, a target class and the expected answer. A null on either side is
// never assignable.
TEST_F(ClassTestsTest, IsAssignableFollowsSuperclassesAndInterfaces) {
    struct Case {
        RuntimeClass* from;
        RuntimeClass* to;
        bool expected;
    } cases[] = {
        {dog_.get(), dog_.get(), true},
        {dog_.get(), animal_.get(), true},
        {dog_.get(), object(), true},
        {animal_.get(), dog_.get(), false},
        {stone_.get(), animal_.get(), false},
        {dog_.get(), pet_.get(), true},       // declared directly
        {dog_.get(), named_.get(), true},     // through Animal, and through Pet
        {animal_.get(), named_.get(), true},
        {animal_.get(), pet_.get(), false},
        {pet_.get(), named_.get(), true},     // interface extending interface
        {named_.get(), pet_.get(), false},
        {stone_.get(), named_.get(), false},
        {object(), named_.get(), false},
        {nullptr, object(), false},
        {object(), nullptr, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isAssignable(c.from, c.to), c.expected)
            << (c.from ? c.from->name : "null") << " -> " << (c.to ? c.to->name : "null");
    }
}

// A reference array that records a class takes only objects assignable to that class, and Object[]
// also takes arrays. The expected results show int[] and an array with no recorded class accepting
// any value.
TEST_F(ClassTestsTest, ObjectArraysTakeAssignableObjectsAndArraysOnlyIntoObjectArrays) {
    ObjectHandle dog = newObject(dog_.get());
    ObjectHandle stone = newObject(stone_.get());
    ObjectHandle ints = newArray(1, ELEM_INT);
    ObjectHandle animals = newObjectArray(animal_.get(), 2);
    ObjectHandle nameds = newObjectArray(named_.get(), 2);
    ObjectHandle objects = newObjectArray(object(), 2);
    ObjectHandle untyped = newArray(2, ELEM_OBJECT);   // no element class recorded
    struct Case {
        const char* what;
        ObjectHandle array, value;
        bool expected;
    } cases[] = {
        {"Dog into Animal[]", animals, dog, true},
        {"Stone into Animal[]", animals, stone, false},
        {"Dog into Named[]", nameds, dog, true},
        {"int[] into Named[]", nameds, ints, false},
        {"int[] into Object[]", objects, ints, true},
        {"Stone into Object[]", objects, stone, true},
        {"Stone into untyped array", untyped, stone, true},
        {"anything into int[]", ints, stone, true},
    };
    for (const Case& c : cases) EXPECT_EQ(canStoreElement(c.array, c.value), c.expected) << c.what;
}

// An array whose elements are arrays is judged by its element descriptor. A primitive row type
// needs exactly that array type, a class row type needs an array of an assignable class, and
// Object rows take any array of references. Each extra [ needs one more level of nesting.
TEST_F(ClassTestsTest, ArraysOfArraysFollowTheArrayDescriptorRule) {
    // Every count is 1, so each array made here has a single element.
    int32_t counts[] = {1, 1, 1};
    // Values.
    ObjectHandle ints = newArray(1, ELEM_INT);
    ObjectHandle longs = newArray(1, ELEM_LONG);
    ObjectHandle dogs = newObjectArray(dog_.get(), 1);
    ObjectHandle stones = newObjectArray(stone_.get(), 1);
    ObjectHandle intRows = newMultiArray(2, "[I", counts);                     // int[][]
    ObjectHandle dogRows = newMultiArray(2, "[Ltest/Dog;", counts);            // Dog[][]
    ObjectHandle deepInts = newMultiArray(3, "[[I", counts);                   // int[][][]
    ObjectHandle dog = newObject(dog_.get());
    // Arrays whose elements are arrays, by element descriptor.
    auto rowsOf = [&](std::string_view d) { return newMultiArray(1, d, counts); };
    ObjectHandle intMatrix = rowsOf("[I");                         // int[][]: takes int[]
    ObjectHandle animalMatrix = rowsOf("[Ltest/Animal;");          // Animal[][]: takes Animal[]
    ObjectHandle objectMatrix = rowsOf("[Ljava/lang/Object;");     // Object[][]: takes any Object[]
    ObjectHandle intCube = rowsOf("[[I");                          // int[][][]: takes int[][]
    ObjectHandle animalCube = rowsOf("[[Ltest/Animal;");           // Animal[][][]
    ObjectHandle objectCube = rowsOf("[[Ljava/lang/Object;");      // Object[][][]
    struct Case {
        const char* what;
        ObjectHandle array, value;
        bool expected;
    } cases[] = {
        {"int[] into int[][]", intMatrix, ints, true},
        {"long[] into int[][]", intMatrix, longs, false},
        {"object into int[][]", intMatrix, dog, false},
        {"Dog[] into Animal[][]", animalMatrix, dogs, true},
        {"Stone[] into Animal[][]", animalMatrix, stones, false},
        {"int[] into Object[][]", objectMatrix, ints, false},
        {"int[][] into Object[][]", objectMatrix, intRows, true},
        {"Dog[] into Object[][]", objectMatrix, dogs, true},
        {"int[][] into int[][][]", intCube, intRows, true},
        {"int[] into int[][][]", intCube, ints, false},
        {"int[][][] into int[][][]", intCube, deepInts, false},
        {"Dog[][] into Animal[][][]", animalCube, dogRows, true},
        {"int[][] into Animal[][][]", animalCube, intRows, false},
        {"int[][][] into Object[][][]", objectCube, deepInts, true},
        {"Dog[][] into Object[][][]", objectCube, dogRows, true},
        {"int[][] into Object[][][]", objectCube, intRows, false},
    };
    for (const Case& c : cases) {
        // A failed allocation would give NULL_HANDLE, so both handles are checked before the store
        // test runs.
        ASSERT_NE(c.array, NULL_HANDLE) << c.what;
        ASSERT_NE(c.value, NULL_HANDLE) << c.what;
        EXPECT_EQ(canStoreElement(c.array, c.value), c.expected) << c.what;
    }
}

// counts {2, 3} give two separate int rows of three elements each, and afterwards the native root
// stack must be empty again.
TEST_F(ClassTestsTest, MultiArraysAreFilledRowByRow) {
    int32_t counts[] = {2, 3};
    ObjectHandle matrix = newMultiArray(2, "[I", counts);
    ASSERT_NE(matrix, NULL_HANDLE);
    // The outer array's element type is ELEM_ARRAY, and its descriptor names the row type.
    EXPECT_EQ(arrayElementType(matrix), static_cast<uint32_t>(ELEM_ARRAY));
    EXPECT_EQ(arrayElementDescriptor(matrix), "[I");
    ASSERT_EQ(arrayLength(matrix), 2u);
    auto* rows = reinterpret_cast<const Slot*>(arrayElements(matrix));
    EXPECT_NE(rows[0], rows[1]);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(arrayElementType(rows[i]), static_cast<uint32_t>(ELEM_INT));
        EXPECT_EQ(arrayLength(rows[i]), 3u);
    }
    EXPECT_EQ(nativeRootStackContents().size(), 0u);

    // Fewer dimensions than the descriptor: the rows stay null.
    ObjectHandle partial = newMultiArray(1, "[[Ltest/Dog;", counts);
    EXPECT_EQ(reinterpret_cast<const Slot*>(arrayElements(partial))[1], NULL_HANDLE);
    // A class element type records the class.
    ObjectHandle dogs = newMultiArray(2, "[Ltest/Dog;", counts);
    // The rows of a Dog[][] record the Dog class as their element class.
    EXPECT_EQ(arrayElementClass(reinterpret_cast<const Slot*>(arrayElements(dogs))[0]), dog_.get());
    // A negative count anywhere gives no array.
    int32_t negative[] = {2, -1};
    // The negative count is the second one, so inner dimensions are checked too, and nothing is
    // left on the root stack.
    EXPECT_EQ(newMultiArray(2, "[I", negative), NULL_HANDLE);
    EXPECT_EQ(nativeRootStackContents().size(), 0u);
}

}  // namespace
}  // namespace kiv::testing
