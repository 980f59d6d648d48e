// The native hash and the NativeMethodTable built from the registration list.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/native_binding.h"
#include "engine/native_hash.h"
#include "engine/native_list.h"
#include "engine/native_table.h"

namespace kiv {
namespace {

// Fixed hashes for two triples; any change to how nativeHash mixes class, name and descriptor
// shows up here.
TEST(NativeHash, KnownExamples) {
    struct Case {
        const char* cls;
        const char* name;
        const char* descriptor;
        uint32_t hash;
    } cases[] = {
        {"A", "m", "()V", 0x10414504u},
        {"java/lang/Object", "wait", "(JIZ)V", 0x7E50D24Au},
    };
    for (const Case& c : cases) EXPECT_EQ(nativeHash(c.cls, c.name, c.descriptor), c.hash) << c.cls << "." << c.name;
}

TEST(NativeHash, SignedBytesCountNegative) {
    // "\xE9" is -23 as a signed byte: 1 + 64 * -23 = -1471, taken mod 65536.
    uint32_t high = nativeHash("\xE9", "", "") >> 16;
    EXPECT_EQ(high, static_cast<uint32_t>(65536 - 1471));
    // 'i' agrees with 0xE9 in the low seven bits, yet the two triples must hash apart.
    EXPECT_NE(nativeHash("\xE9", "m", "()V"), nativeHash("i", "m", "()V"));
}

TEST(NativeTable, SortedUniqueAndStartsWithTheZeroEntry) {
    // The table must be strictly ascending by hash, which also rules out duplicates, and entry 0
    // maps hash 0 to stubZero.
    const NativeTableEntry* table = nativeMethodTable();
    size_t size = nativeMethodTableSize();
    ASSERT_GT(size, 1u);
    EXPECT_EQ(table[0].hash, 0u);
    EXPECT_EQ(table[0].function, &stubZero);
    for (size_t i = 1; i < size; ++i) EXPECT_LT(table[i - 1].hash, table[i].hash) << "entry " << i;
}

TEST(NativeTable, EveryRegisteredNativeIsFoundUnderItsHash) {
    struct Registered {
        std::string cls, name, descriptor;
        NativeFunction function;
    };
    std::vector<Registered> all;
// KIV_NATIVES expands the macro once per registered native, collecting each class, name,
// descriptor and function.
#define KIV_TEST_NATIVE(cls, name, desc, fn) all.push_back({cls, name, desc, &natives::fn});
    KIV_NATIVES(KIV_TEST_NATIVE)
#undef KIV_TEST_NATIVE
    for (const Registered& r : all)
        EXPECT_EQ(findBuiltinNative(nativeHash(r.cls, r.name, r.descriptor)), r.function) << r.cls << "." << r.name << r.descriptor;
    // Hash 0 finds the zero entry itself.
    EXPECT_EQ(findBuiltinNative(0), &stubZero);
}

TEST(NativeTable, UnknownHashesAreNotFound) {
    // Hashes between, below and above the registered ones.
    EXPECT_EQ(findBuiltinNative(nativeHash("A", "m", "()V")), nullptr);
    EXPECT_EQ(findBuiltinNative(0xFFFFFFFFu), nullptr);
    const NativeTableEntry* table = nativeMethodTable();
    for (size_t i = 1; i < nativeMethodTableSize(); ++i)
        if (table[i].hash - table[i - 1].hash > 1) {
            EXPECT_EQ(findBuiltinNative(table[i].hash - 1), nullptr);
        }
}

}  // namespace
}  // namespace kiv
