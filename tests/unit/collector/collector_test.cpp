// The collector on hand-made classes: what survives, how compaction moves
// storage and reuses entries, and how the heap shrinks afterwards.
#include <string>

#include "classload/class_tables.h"
#include "collector_fixture.h"
#include "memory/allocation.h"

namespace kiv::testing {
namespace {

// One object is placed behind each kind of root the collector scans, plus two that no root
// reaches, and a single collect() must keep exactly the rooted ones and what their traced slots
// name.
TEST_F(CollectorTest, ObjectsSurviveThroughEachKindOfRootAndTheirReferenceSlots) {
    // Static field of a loaded class.
    RuntimeField staticField{};
    // The holder's static field points at this local cell through staticStorage, so whatever the
    // test stores here is what the collector finds as a static root.
    Slot staticCell = 0;
    staticField.flags = ACC_STATIC;
    staticField.staticStorage = &staticCell;
    TestClass holder("test/Holder", 0, {objectClass_.get()});
    holder.get()->fields = &staticField;
    holder.get()->fieldCount = 1;

    ObjectHandle viaSlot0 = newNode();
    ObjectHandle viaSlot2 = newNode();
    ObjectHandle notTraced = newNode();   // only in the int slot: not a reference
    // notTraced's handle goes into slot 1, which the Node reference map skips, so this integer
    // alone must not keep it alive; slots 0 and 2 are traced.
    ObjectHandle onRootStack = rooted(newNode(viaSlot0, static_cast<int32_t>(notTraced), viaSlot2));
    ObjectHandle inStatic = newNode();
    staticCell = inStatic;
    ObjectHandle pending = newNode();
    PendingException = pending;
    ObjectHandle interned = internUtf8(reinterpret_cast<const uint8_t*>("kept"), 4);
    // Marking follows edges only out of objects already reached, so an outgoing pointer to
    // onRootStack does not make garbage reachable.
    ObjectHandle garbage = newNode(onRootStack);   // points at live data, but nothing points at it
    ObjectHandle array = rooted(newObjectArray(node_.get(), 2));
    ObjectHandle inArray = newNode();
    // Element 1 is written straight into the element storage; an object array's elements are
    // traced like reference slots.
    reinterpret_cast<Slot*>(arrayElements(array))[1] = inArray;

    collect();

    struct {
        const char* what;
        ObjectHandle h;
        bool survives;
    } cases[] = {
        {"on the native root stack", onRootStack, true}, {"reference slot 0", viaSlot0, true},
        {"reference slot 2", viaSlot2, true},            {"int slot", notTraced, false},
        {"static field", inStatic, true},                {"pending exception", pending, true},
        {"interned string", interned, true},             {"unreachable", garbage, false},
        {"object array element", inArray, true},
    };
    for (const auto& c : cases) EXPECT_EQ(alive(c.h), c.survives) << c.what;
    EXPECT_EQ(slots(onRootStack)[0], viaSlot0);
    // This holds even though the object that value once named has been freed.
    EXPECT_EQ(slots(onRootStack)[1], notTraced);   // the int itself is untouched
    EXPECT_EQ(stringToUtf8(interned), "kept");
    // After compaction, the gap between heapUsed and the lowest handle entry must be zero-filled.
    EXPECT_TRUE(freeSpaceIsZero());
    staticCell = 0;
}

// A static int is scanned whatever its type: 100001 names the first object,
// 100000 is never a handle.
TEST_F(CollectorTest, StaticIntegerInTheHandleRangeKeepsThatObject) {
    RuntimeField staticField{};
    Slot staticCell = 0;
    staticField.flags = ACC_STATIC;
    staticField.staticStorage = &staticCell;
    TestClass holder("test/Holder", 0, {objectClass_.get()});
    holder.get()->fields = &staticField;
    holder.get()->fieldCount = 1;

    for (Slot value : {Slot{100000}, Slot{100001}}) {
        ObjectHandle first = newNode();
        // The first pass frees entry 0 when its node dies, so the second pass gets the same handle
        // back, and 100001 then names the new node.
        ASSERT_EQ(first, FIRST_HANDLE);   // entry 0, new or reused
        staticCell = value;
        collect();
        EXPECT_EQ(alive(first), value == 100001) << value;
    }
    staticCell = 0;
}

// Survivors are interleaved with garbage, so compaction has a gap to close in front of each of
// them.
TEST_F(CollectorTest, CompactionSlidesSurvivorsDownKeepingHandlesAndContents) {
    std::vector<ObjectHandle> garbage;
    garbage.push_back(newArray(100, ELEM_BYTE));
    ObjectHandle ints = rooted(newArray(5, ELEM_INT));
    for (int i = 0; i < 5; ++i) reinterpret_cast<int32_t*>(arrayElements(ints))[i] = i * 11;
    garbage.push_back(newNode());
    ObjectHandle longs = rooted(newArray(2, ELEM_LONG));
    const int64_t minus77 = -77;   // elements are only 4-byte aligned
    std::memcpy(arrayElements(longs) + 8, &minus77, 8);
    garbage.push_back(newArray(3, ELEM_CHAR));
    ObjectHandle node = rooted(newNode(ints, 1234, longs));
    // Read before collect() so the test can check that one call counts exactly one collection.
    const uint32_t collections = gcCount();

    collect();

    EXPECT_EQ(gcCount(), collections + 1);
    for (ObjectHandle g : garbage) EXPECT_FALSE(alive(g));
    // Address order is kept: ints, longs, node, packed from the heap start.
    EXPECT_EQ(storageOf(ints), objectHeap().start);
    EXPECT_EQ(storageOf(longs), objectHeap().start + arrayStorageSize(5, ELEM_INT));
    EXPECT_EQ(storageOf(node), storageOf(longs) + arrayStorageSize(2, ELEM_LONG));
    // heapUsed must equal the survivors' sizes exactly, the last term being the Node, so no gap or
    // garbage is left between or after them.
    EXPECT_EQ(objectHeap().heapUsed, arrayStorageSize(5, ELEM_INT) + arrayStorageSize(2, ELEM_LONG) + 16);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(reinterpret_cast<int32_t*>(arrayElements(ints))[i], i * 11);
    int64_t second = 0;
    std::memcpy(&second, arrayElements(longs) + 8, 8);
    EXPECT_EQ(second, -77);
    EXPECT_EQ(arrayLength(longs), 2u);
    EXPECT_EQ(classOf(node), node_.get());
    EXPECT_EQ(slots(node)[0], ints);
    EXPECT_EQ(slots(node)[1], 1234u);
    EXPECT_EQ(slots(node)[2], longs);
    // There is one free entry for each of the three garbage objects.
    EXPECT_EQ(objectHeap().freeEntryCount, 3u);
    EXPECT_TRUE(freeSpaceIsZero());
    // Between collections every mark bit and work word is clear.
    for (uint32_t i = 0; i < objectHeap().entryCount; ++i) {
        EXPECT_EQ(handleEntry(objectHeap(), i)->order & ORDER_MARK_BIT, 0u);
        EXPECT_EQ(handleEntry(objectHeap(), i)->work, 0u);
    }
}

TEST_F(CollectorTest, FreedEntriesAreReusedLowestIndexFirstAndKeepTheAddressOrder) {
    std::vector<ObjectHandle> handles;
    for (int i = 0; i < 8; ++i) {
        ObjectHandle h = newArray(i, ELEM_BYTE);
        handles.push_back(h);
        // Arrays 2 and 5 are left unrooted, so entries FIRST_HANDLE + 2 and FIRST_HANDLE + 5
        // become free.
        if (i != 2 && i != 5) rooted(h);
    }
    collect();
    EXPECT_FALSE(alive(handles[2]));
    EXPECT_FALSE(alive(handles[5]));
    // New objects take the lowest free entry first, 2 then 5, and only then extend the table at 8.
    EXPECT_EQ(newNode(), FIRST_HANDLE + 2);
    EXPECT_EQ(newNode(), FIRST_HANDLE + 5);
    EXPECT_EQ(newNode(), FIRST_HANDLE + 8);
    std::vector<const uint8_t*> order;
    forEachLiveObject([&](ObjectHandle, uint8_t* storage) { order.push_back(storage); });
    // Six rooted arrays and three new nodes are live; storage must rise in visiting order even
    // though handles 2 and 5 now belong to objects allocated after all the others.
    ASSERT_EQ(order.size(), 9u);
    for (size_t k = 1; k < order.size(); ++k) EXPECT_LT(order[k - 1], order[k]);
}

// Forty rooted 10000-byte arrays force the heap to grow; then all but the last lose their roots.
TEST_F(CollectorTest, HeapShrinksAfterACollectionThatFreesMostOfIt) {
    std::vector<ObjectHandle> blocks;
    for (int i = 0; i < 40; ++i) blocks.push_back(rooted(newArray(10000, ELEM_BYTE)));
    const int64_t grown = objectHeap().heapSize;
    // The arrays alone take 400000 bytes, more than six 65536-byte units, so the heap must have
    // grown at least that far.
    ASSERT_GE(grown, 6 * 65536);
    ObjectHandle kept = blocks[39];
    // Pops the forty roots pushed above and pushes kept again, leaving it as the only root.
    for (size_t i = 0; i < blocks.size(); ++i) popRoot();
    rooted(kept);

    collect();

    const ObjectHeap& heap = objectHeap();
    // Only kept survives: its roughly 10000 bytes plus 16 bytes per handle entry, doubled, stay
    // below one 65536-byte unit, so the heap drops to a single unit.
    EXPECT_LT(heap.heapSize, grown);
    EXPECT_EQ(heap.heapSize, 65536);   // twice the occupied size, in whole units
    EXPECT_LE(heap.heapUsed + 16 * int64_t{heap.entryCount}, heap.heapSize);
    EXPECT_EQ(arrayLength(kept), 10000u);
    // Entry 0 is the top of the handle table, which grows downward, so after shrinking it must end
    // exactly at start + heapSize.
    EXPECT_EQ(reinterpret_cast<uint8_t*>(heap.entry0 + 1), heap.start + heap.heapSize);
    EXPECT_TRUE(freeSpaceIsZero());
}

TEST_F(CollectorTest, ReferenceSlotHoldingNoHandleIsReportedAndTheCollectionGoesOn) {
    ObjectHandle bad = rooted(newNode());
    ObjectHandle good = newNode();
    slots(bad)[0] = 5;   // neither 0 nor a handle
    slots(bad)[2] = good;
    ::testing::internal::CaptureStderr();
    collect();
    std::string report = ::testing::internal::GetCapturedStderr();
    // rfind at position 0 checks that the report begins with the message and then the owning class
    // name, each ending in CRLF; a dashed separator line follows somewhere after.
    EXPECT_EQ(report.rfind("VM error - invalid Object field value!\r\ntest/Node\r\n", 0), 0u) << report;
    EXPECT_NE(report.find("----------\r\n"), std::string::npos);
    // Slot 2 is still traced after the bad slot 0, and the bad value is left in place rather than
    // cleared.
    EXPECT_TRUE(alive(good));
    EXPECT_EQ(slots(bad)[0], 5u);
}

TEST_F(CollectorTest, StressModeCollectsOnEveryAllocationAndMovesObjectsSafely) {
    // From here on, every allocation runs a collection, so a handle not rooted across an
    // allocation is lost and storage moves on each call.
    setGcStress(true);
    ObjectHandle list = 0;
    for (int i = 0; i < 50; ++i) {
        // The scope keeps list rooted through both allocations in this iteration.
        RootScope keep(list);
        newArray(i, ELEM_INT);   // garbage between the kept nodes
        const uint32_t before = gcCount();
        // newNode takes list before allocating; the handle stays valid when storage moves, because
        // the slots are written only after the allocation returns.
        ObjectHandle n = newNode(list, i);
        EXPECT_EQ(gcCount(), before + 1);
        list = n;
    }
    int count = 0;
    // Walking from the newest node back through slot 0 must see 49 down to 0, so every link and
    // int survived fifty moves.
    for (ObjectHandle n = list; n; n = slots(n)[0]) {
        EXPECT_EQ(slots(n)[1], static_cast<Slot>(49 - count));
        ++count;
    }
    EXPECT_EQ(count, 50);
    RootScope keep(list);
    collect();
    // With the chain rooted, only the fifty nodes hold entries; every garbage array has been
    // freed.
    EXPECT_EQ(objectHeap().entryCount - objectHeap().freeEntryCount, 50u);
}

// The last-chance collection of a failing allocation lets soft referents go.
class SmallHeapCollectorTest : public CollectorTest {
protected:
    // Caps the heap at three 65536-byte units, 196608 bytes.
    int64_t maximumHeapBytes() const override { return 3 * 65536; }
};

TEST_F(SmallHeapCollectorTest, AllocationThatOnlyFitsWithoutSoftReferentsTakesThem) {
    ObjectHandle softReferent = newArray(100000, ELEM_BYTE);
    ObjectHandle soft = rooted(newReference(softReferent, REF_SOFT));
    collect();
    ASSERT_TRUE(alive(softReferent));
    // 100000 plus 120000 bytes exceed the 196608-byte cap, so this allocation can only succeed
    // after its last-chance collection drops the soft referent.
    ObjectHandle big = newArray(120000, ELEM_BYTE);
    EXPECT_NE(big, NULL_HANDLE);
    EXPECT_EQ(PendingException, NULL_HANDLE);
    // The soft referent went; its entry, the lowest free one, now names the new array.
    EXPECT_EQ(big, softReferent);
    EXPECT_EQ(arrayLength(big), 120000u);
    // The soft reference's referent slot was zeroed when its referent was taken.
    EXPECT_EQ(slots(soft)[REF_OBJ], 0u);
    // The emergency flag is clear again once that collection is done.
    EXPECT_FALSE(emergencyCollection());
}

}  // namespace
}  // namespace kiv::testing
