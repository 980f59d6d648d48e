// A fresh ObjectHeap, NativeRootStack and InternTable for each test, and
// hand-made RuntimeClass records registered in the class registry so that
// header words resolve to them.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "classload/class_tables.h"
#include "engine/exceptions.h"
#include "memory/allocation.h"
#include "memory/intern_table.h"
#include "memory/native_root_stack.h"
#include "memory/object_heap.h"
#include "memory/objects.h"
#include "memory/strings.h"

namespace kiv::testing {

// A registered class with the given name, slot count and superclass chain
// (java/lang/Object first, as RuntimeClass::ancestors lists it).
class TestClass {
public:
    TestClass(std::string_view name, uint16_t slots, std::initializer_list<RuntimeClass*> chain = {},
              uint16_t flags = ACC_PUBLIC)
        : ancestors_(chain) {
        cls_.name = name;
        cls_.instanceSlots = slots;
        cls_.flags = flags;
        cls_.ancestors = ancestors_.empty() ? nullptr : ancestors_.data();
        cls_.ancestorCount = static_cast<uint16_t>(ancestors_.size());
        // Linked and initialised already, so findClass hands it out as it is.
        cls_.linked = true;
        cls_.vmFlags = VMFLAG_INIT_STARTED;
        registerClass(&cls_);
        addToClassTable(&cls_);
    }
    ~TestClass() {
        removeFromClassTable(&cls_);
        unregisterClass(&cls_);
    }

    // Gives the class a constant pool of Utf8 and Class entries naming the
    // interfaces it declares directly, as the parser lays out plain classes.
    void declareInterfaces(std::initializer_list<std::string_view> names) {
        for (std::string_view name : names) {
            offsets_.push_back(static_cast<uint32_t>(pool_.size()));
            uint16_t utfIndex = static_cast<uint16_t>(offsets_.size());
            pool_.insert(pool_.end(), {1, static_cast<uint8_t>(name.size() >> 8), static_cast<uint8_t>(name.size())});
            pool_.insert(pool_.end(), name.begin(), name.end());
            offsets_.push_back(static_cast<uint32_t>(pool_.size()));
            uint16_t classIndex = static_cast<uint16_t>(offsets_.size());
            pool_.insert(pool_.end(), {7, static_cast<uint8_t>(utfIndex >> 8), static_cast<uint8_t>(utfIndex)});
            indexes_.insert(indexes_.end(), {static_cast<uint8_t>(classIndex >> 8), static_cast<uint8_t>(classIndex)});
        }
        cls_.bytes = pool_.data();
        cls_.byteLength = static_cast<uint32_t>(pool_.size());
        cls_.constantOffsets = offsets_.data();
        cls_.constantCount = static_cast<uint16_t>(offsets_.size() + 1);
        cls_.interfaceIndexes = indexes_.data();
        cls_.interfaceCount = static_cast<uint16_t>(names.size());
    }
    TestClass(const TestClass&) = delete;
    TestClass& operator=(const TestClass&) = delete;
    RuntimeClass* get() { return &cls_; }

private:
    RuntimeClass cls_;
    std::vector<RuntimeClass*> ancestors_;
    std::vector<uint8_t> pool_;
    std::vector<uint32_t> offsets_;
    std::vector<uint8_t> indexes_;
};

class MemoryTest : public ::testing::Test {
protected:
    // Heap sizes of the fixture: the start-up default minimum and a small
    // maximum so that growth and exhaustion are quick to reach.
    virtual int64_t initialHeapBytes() const { return 32016; }
    virtual int64_t maximumHeapBytes() const { return 1 << 20; }

    void SetUp() override {
        ASSERT_TRUE(createObjectHeap(initialHeapBytes(), maximumHeapBytes()));
        ASSERT_TRUE(createNativeRootStack(1000));
        clearInternTable();
        setStringClass(stringClass_.get());
        PendingException = LastThrown = NULL_HANDLE;
    }
    void TearDown() override {
        PendingException = LastThrown = NULL_HANDLE;
        setStringClass(nullptr);
        setOutOfMemoryErrorSize(0);
        clearInternTable();
        releaseNativeRootStack();
        releaseObjectHeap();
    }

    static int64_t used() { return objectHeap().heapUsed; }

    TestClass objectClass_{"java/lang/Object", 0};
    TestClass stringClass_{"java/lang/String", 2, {objectClass_.get()}, ACC_PUBLIC | ACC_FINAL};
};

}  // namespace kiv::testing
