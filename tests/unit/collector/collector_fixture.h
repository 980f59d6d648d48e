// The memory fixture plus what the collector keeps beside the heap, and a
// few hand-made classes with reference maps: Node (slots: ref, int, ref),
// a Reference class laid out as java/lang/ref/Reference, and a queue class.
#pragma once
#include <cstring>
#include <vector>

#include "../memory/memory_fixture.h"
#include "memory/array_layout.h"
#include "memory/collector.h"
#include "memory/references.h"

namespace kiv::testing {

class CollectorTest : public MemoryTest {
protected:
    void SetUp() override {
        MemoryTest::SetUp();
        resetCollectorState();
        stringMap_[0] = 0x80;   // chars
        stringClass_.get()->referenceMap = stringMap_;
        nodeMap_[0] = 0xA0;   // slots 0 and 2
        node_.get()->referenceMap = nodeMap_;
        referenceMap_[0] = 0xC4;   // queue, obj, and the sixth slot (keptQueue)
        RuntimeClass* ref = reference_.get();
        ref->referenceMap = referenceMap_;
        ref->kind = KIND_REFERENCE;
        ref->hook = referenceFreeHook;
        queue_.get()->hook = referenceQueueFreeHook;
    }
    void TearDown() override {
        setGcStress(false);
        resetCollectorState();
        MemoryTest::TearDown();
    }

    // Keeps h alive across collections (the NativeRootStack is a root).
    static ObjectHandle rooted(ObjectHandle h) {
        EXPECT_EQ(pushRoot(h), 0);
        return h;
    }
    static Slot* slots(ObjectHandle h) { return objectSlots(storageOf(h)); }
    static bool alive(ObjectHandle h) { return storageOf(h) != nullptr; }

    ObjectHandle newNode(ObjectHandle first = 0, int32_t number = 0, ObjectHandle second = 0) {
        ObjectHandle h = newObject(node_.get());
        EXPECT_NE(h, NULL_HANDLE);
        Slot* s = slots(h);
        s[0] = first;
        s[1] = static_cast<Slot>(number);
        s[2] = second;
        return h;
    }
    ObjectHandle newReference(ObjectHandle referent, uint32_t type, ObjectHandle queue = 0) {
        ObjectHandle h = newObject(reference_.get());
        EXPECT_NE(h, NULL_HANDLE);
        slots(h)[REF_QUEUE] = queue;
        slots(h)[REF_OBJ] = referent;
        slots(h)[REF_TYPE] = type;
        slots(h)[5] = queue;
        registerReference(h);
        return h;
    }

    uint8_t stringMap_[4] = {};
    uint8_t nodeMap_[4] = {};
    uint8_t referenceMap_[4] = {};
    TestClass node_{"test/Node", 3, {objectClass_.get()}};
    TestClass reference_{"java/lang/ref/Reference", 6, {objectClass_.get()}};
    TestClass queue_{"java/lang/ref/ReferenceQueue", 1, {objectClass_.get()}};
};

// Every byte between the end of object storage and the HandleTable is zero.
inline bool freeSpaceIsZero() {
    const ObjectHeap& heap = objectHeap();
    const uint8_t* from = heap.start + heap.heapUsed;
    const uint8_t* to = reinterpret_cast<const uint8_t*>(heap.entry0 + 1) - 16 * int64_t{heap.entryCount};
    for (const uint8_t* p = from; p < to; ++p)
        if (*p) return false;
    return true;
}

}  // namespace kiv::testing
