// Line-number lookup for stack traces, and the array-descriptor rule for
// element descriptors that need no class loading.
#include <gtest/gtest.h>

#include "engine/array_types.h"
#include "engine/source_info.h"

namespace kiv {
namespace {

TEST(LineNumbers, LastEntryNotBeyondTheOffsetInTableOrder) {
    // count 3: (pc 0, line 10), (pc 5, line 12), (pc 9, line 0)
    const uint8_t table[] = {0, 3, 0, 0, 0, 10, 0, 5, 0, 12, 0, 9, 0, 0};
    MethodExtras extras;
    extras.lineNumbers = table;
    RuntimeMethod method;
    method.extras = &extras;
    struct Case { uint32_t offset; int line; } cases[] = {{0, 10}, {4, 10}, {5, 12}, {8, 12}, {9, 0}, {100, 0}};
    for (const Case& c : cases) EXPECT_EQ(lineNumberAt(&method, c.offset), c.line) << "offset " << c.offset;
    RuntimeMethod bare;
    EXPECT_EQ(lineNumberAt(&bare, 3), 0);
}

TEST(LineNumbers, UnsortedTablesStopAtTheFirstLaterStart) {
    // (pc 0, line 1), (pc 20, line 2), (pc 4, line 3): offset 10 stops at pc 20.
    const uint8_t table[] = {0, 3, 0, 0, 0, 1, 0, 20, 0, 2, 0, 4, 0, 3};
    MethodExtras extras;
    extras.lineNumbers = table;
    RuntimeMethod method;
    method.extras = &extras;
    EXPECT_EQ(lineNumberAt(&method, 10), 1);
}

TEST(ArrayDescriptors, PrimitiveAndNestedElements) {
    struct Case { const char* value; const char* target; bool matches; } cases[] = {
        {"[I", "[I", true},
        {"[I", "[J", false},
        {"[[I", "[[I", true},
        {"[[I", "[Ljava/lang/Object;", true},   // a deeper array is an Object
        {"[I", "[[I", false},
        {"[[I", "[[J", false},
        {"[Ljava/lang/Object;", "[Ljava/lang/Object;", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(descriptorMatches(c.value, c.target), c.matches) << c.value << " as " << c.target;
}

}  // namespace
}  // namespace kiv
