// The ObjectHeap and HandleTable: handle numbering, storage sizes, entry
// reuse, growth and exhaustion.
#include <cstring>
#include <vector>

#include "memory/array_layout.h"
#include "memory/collector.h"
#include "memory_fixture.h"

namespace kiv::testing {
namespace {

using ObjectHeapTest = MemoryTest;

// Every byte between the end of object storage and the HandleTable is zero.
bool freeSpaceIsZero() {
    const ObjectHeap& heap = objectHeap();
    const uint8_t* from = heap.start + heap.heapUsed;
    const uint8_t* to = reinterpret_cast<const uint8_t*>(heap.entry0 + 1) - 16 * int64_t{heap.entryCount};
    for (const uint8_t* p = from; p < to; ++p)
        if (*p) return false;
    return true;
}

// Storage addresses of the live objects, in address-order-list order.
std::vector<const uint8_t*> addressOrder() {
    std::vector<const uint8_t*> order;
    forEachLiveObject([&](ObjectHandle, uint8_t* storage) { order.push_back(storage); });
    return order;
}

TEST_F(ObjectHeapTest, NewHeapIsEmptyAndCommittedInGranularityUnits) {
    HeapStatistics s = heapStatistics();
    EXPECT_EQ(s.heapSize, 65536);   // 32016 rounded up to one granularity unit
    EXPECT_EQ(s.heapUsed, 0);
    EXPECT_EQ(s.entryCount, 0u);
    EXPECT_EQ(s.freeBytes, 65536);
    EXPECT_EQ(s.reservedSize, size_t{1} << 20);
    EXPECT_TRUE(freeSpaceIsZero());
}

TEST_F(ObjectHeapTest, CreationCommitsWholeUnitsAndRaisesTheMaximumToTheInitialSize) {
    struct Case {
        int64_t initial, maximum, heapSize;
        size_t reserved;
    } cases[] = {
        {32016, 33554432, 65536, 33554432},
        {200000, 1024, 262144, 262144},   // maximum below the initial size
        {1040, 100, 65536, 65536},
        {65537, 70000, 131072, 131072},
    };
    for (const Case& c : cases) {
        releaseObjectHeap();
        ASSERT_TRUE(createObjectHeap(c.initial, c.maximum));
        EXPECT_EQ(objectHeap().heapSize, c.heapSize) << c.initial << "/" << c.maximum;
        EXPECT_EQ(objectHeap().reservation.reservedSize, c.reserved) << c.initial << "/" << c.maximum;
        EXPECT_FALSE(createObjectHeap(c.initial, c.maximum));   // one heap at a time
    }
}

TEST_F(ObjectHeapTest, GrowsByAQuarterForSmallDeficitsAndByTheDeficitOtherwise) {
    struct Case {
        const char* what;
        int32_t first, second;   // byte[] lengths; the second does not fit
        int64_t heapSize;
    } cases[] = {
        // Deficit 4528 < 65536 / 4: grow to 65536 * 5/4 (+16), one more unit.
        {"small deficit", 60000, 10000, 131072},
        // Deficit 134496: grow to 65536 + 134496 (+16), rounded up to units.
        {"large deficit", 0, 200000, 262144},
    };
    for (const Case& c : cases) {
        releaseObjectHeap();
        ASSERT_TRUE(createObjectHeap(32016, 1 << 20));
        if (c.first) {
            // Rooted, so that the collection before growing keeps it.
            ObjectHandle first = newArray(c.first, ELEM_BYTE);
            ASSERT_NE(first, NULL_HANDLE) << c.what;
            ASSERT_EQ(pushRoot(first), 0);
        }
        ASSERT_EQ(objectHeap().heapSize, 65536) << c.what;
        ASSERT_NE(newArray(c.second, ELEM_BYTE), NULL_HANDLE) << c.what;
        EXPECT_EQ(objectHeap().heapSize, c.heapSize) << c.what;
        if (c.first) popRoot();
    }
}

TEST_F(ObjectHeapTest, HandlesStartAt100001AndIsHandleFollowsTheEntryCount) {
    EXPECT_FALSE(isHandle(FIRST_HANDLE));   // no entry yet
    ObjectHandle first = newArray(0, ELEM_INT);
    ObjectHandle second = newArray(0, ELEM_INT);
    EXPECT_EQ(first, 100001u);
    EXPECT_EQ(second, 100002u);
    struct Case {
        uint32_t value;
        bool handle;
    } cases[] = {{0, false}, {1, false}, {100000, false}, {100001, true},
                 {100002, true}, {100003, false}, {0xFFFFFFFF, false}};
    for (const Case& c : cases) EXPECT_EQ(isHandle(c.value), c.handle) << c.value;
    EXPECT_EQ(storageOf(0), nullptr);
    EXPECT_EQ(storageOf(100000), nullptr);
    EXPECT_EQ(storageOf(100003), nullptr);
}

TEST_F(ObjectHeapTest, StorageSizesOfArraysAndObjects) {
    TestClass threeSlots("test/ThreeSlots", 3, {objectClass_.get()});
    struct Case {
        const char* what;
        int32_t length;
        uint32_t type;
        int64_t bytes;
    } cases[] = {
        {"byte[3]", 3, ELEM_BYTE, 20},   {"int[0]", 0, ELEM_INT, 16},      {"long[1]", 1, ELEM_LONG, 24},
        {"char[3]", 3, ELEM_CHAR, 24},   {"boolean[5]", 5, ELEM_BOOLEAN, 24},
        {"double[2]", 2, ELEM_DOUBLE, 32}, {"Object[3]", 3, ELEM_OBJECT, 28}, {"unknown[9]", 9, 3, 16},
    };
    for (const Case& c : cases) {
        int64_t before = used();
        ObjectHandle a = newArray(c.length, c.type);
        ASSERT_NE(a, NULL_HANDLE) << c.what;
        EXPECT_EQ(used() - before, c.bytes) << c.what;
        const uint8_t* s = storageOf(a);
        EXPECT_EQ(headerWord(s), 0u) << c.what;
        EXPECT_EQ(arrayWord(s, ARRAY_TYPE_WORD), c.type) << c.what;
        EXPECT_EQ(arrayWord(s, ARRAY_LENGTH_WORD), static_cast<uint32_t>(c.length)) << c.what;
        EXPECT_EQ(arrayWord(s, ARRAY_ELEMENT_WORD), 0u) << c.what;
    }
    int64_t before = used();
    ObjectHandle o = newObject(threeSlots.get());
    ASSERT_NE(o, NULL_HANDLE);
    EXPECT_EQ(used() - before, 16);
    EXPECT_EQ(headerWord(storageOf(o)), threeSlots.get()->id << 2);
    EXPECT_EQ(classOf(o), threeSlots.get());
    EXPECT_FALSE(isArray(o));
}

TEST_F(ObjectHeapTest, RefusedAllocationsLeaveTheHeapUntouched) {
    TestClass abstractClass("test/Abstract", 1, {objectClass_.get()}, ACC_PUBLIC | ACC_ABSTRACT);
    TestClass anInterface("test/Interface", 0, {objectClass_.get()}, ACC_INTERFACE | ACC_ABSTRACT);
    EXPECT_EQ(newArray(-1, ELEM_INT), NULL_HANDLE);
    EXPECT_EQ(newObject(nullptr), NULL_HANDLE);
    EXPECT_EQ(newObject(abstractClass.get()), NULL_HANDLE);
    EXPECT_EQ(newObject(anInterface.get()), NULL_HANDLE);
    EXPECT_EQ(newObjectArray(nullptr, 3), NULL_HANDLE);
    EXPECT_EQ(allocateStorage(0, false), NULL_HANDLE);
    EXPECT_EQ(allocateStorage(-8, false), NULL_HANDLE);
    EXPECT_EQ(used(), 0);
    EXPECT_EQ(objectHeap().entryCount, 0u);
    EXPECT_EQ(PendingException, NULL_HANDLE);
}

TEST_F(ObjectHeapTest, FreedEntriesAreReusedLowestIndexFirst) {
    std::vector<ObjectHandle> handles;
    for (int i = 0; i < 8; ++i) handles.push_back(newArray(i, ELEM_BYTE));
    ObjectHandle freed[] = {handles[5], handles[2]};
    freeEntriesForTesting(freed, 2);
    EXPECT_EQ(objectHeap().freeEntryCount, 2u);
    EXPECT_EQ(storageOf(handles[2]), nullptr);
    EXPECT_TRUE(isHandle(handles[2]));   // a free entry is still in the handle range

    EXPECT_EQ(newArray(1, ELEM_INT), FIRST_HANDLE + 2);
    EXPECT_EQ(newArray(1, ELEM_INT), FIRST_HANDLE + 5);
    EXPECT_EQ(newArray(1, ELEM_INT), FIRST_HANDLE + 8);
    EXPECT_EQ(objectHeap().freeEntryCount, 0u);

    // The address-order list names every live entry by ascending address,
    // the reused entries (whose storage is newest) last.
    std::vector<const uint8_t*> order = addressOrder();
    ASSERT_EQ(order.size(), 9u);
    for (size_t k = 1; k < order.size(); ++k) EXPECT_LT(order[k - 1], order[k]);
    EXPECT_EQ(order[6], storageOf(FIRST_HANDLE + 2));
    EXPECT_EQ(order[7], storageOf(FIRST_HANDLE + 5));
}

TEST_F(ObjectHeapTest, GrowthKeepsStorageAndMovesTheHandleTable) {
    // Everything stays on the NativeRootStack: the collection that runs
    // before growing must not free (or move) any of it.
    ObjectHandle first = newArray(4, ELEM_INT);
    ASSERT_EQ(pushRoot(first), 0);
    uint8_t* firstStorage = storageOf(first);
    reinterpret_cast<int32_t*>(arrayElements(first))[3] = 1234;
    const HandleEntry* entry0Before = objectHeap().entry0;
    const int64_t sizeBefore = objectHeap().heapSize;
    const uint32_t collectionsBefore = gcCount();

    std::vector<ObjectHandle> handles;
    while (objectHeap().heapSize == sizeBefore) {
        ObjectHandle h = newArray(200, ELEM_BYTE);
        ASSERT_NE(h, NULL_HANDLE);
        ASSERT_EQ(pushRoot(h), 0);
        handles.push_back(h);
    }
    EXPECT_GT(objectHeap().heapSize, sizeBefore);
    EXPECT_EQ(objectHeap().heapSize % 65536, 0);
    EXPECT_GT(gcCount(), collectionsBefore);   // a collection ran before growing
    EXPECT_NE(objectHeap().entry0, entry0Before);
    EXPECT_EQ(reinterpret_cast<uint8_t*>(objectHeap().entry0 + 1), objectHeap().start + objectHeap().heapSize);
    EXPECT_EQ(storageOf(first), firstStorage);
    EXPECT_EQ(reinterpret_cast<int32_t*>(arrayElements(first))[3], 1234);
    for (ObjectHandle h : handles) EXPECT_EQ(arrayLength(h), 200u);
    EXPECT_TRUE(freeSpaceIsZero());
    std::vector<const uint8_t*> order = addressOrder();
    EXPECT_EQ(order.size(), handles.size() + 1);
}

TEST_F(ObjectHeapTest, ResizeShrinksBackAndKeepsEntriesValid) {
    std::vector<ObjectHandle> handles;
    for (int i = 0; i < 20; ++i) handles.push_back(newArray(100, ELEM_INT));
    ASSERT_TRUE(resizeObjectHeap(4 * 65536));
    EXPECT_EQ(objectHeap().heapSize, 4 * 65536);
    ASSERT_TRUE(resizeObjectHeap(65536));
    EXPECT_EQ(objectHeap().heapSize, 65536);
    for (ObjectHandle h : handles) EXPECT_EQ(arrayLength(h), 100u);
    EXPECT_TRUE(freeSpaceIsZero());
    // Never below what is in use, never beyond the reservation.
    EXPECT_FALSE(resizeObjectHeap(int64_t{2} << 20));
    EXPECT_EQ(objectHeap().heapSize, int64_t{1} << 20);
    EXPECT_TRUE(freeSpaceIsZero());
}

TEST_F(ObjectHeapTest, ProgramSetLimitsBoundGrowthAndShrinking) {
    constexpr int64_t UNIT = 65536;
    const int64_t reservation = static_cast<int64_t>(objectHeap().reservation.reservedSize);
    ASSERT_GE(reservation, 8 * UNIT);
    ASSERT_TRUE(resizeObjectHeap(8 * UNIT));

    // A lower maximum is rounded up to whole units and given back at once;
    // the heap then refuses to grow past it.
    EXPECT_EQ(setMaximumHeapSize(3 * UNIT - 100), 3 * UNIT);
    EXPECT_EQ(objectHeap().heapSize, 3 * UNIT);
    EXPECT_FALSE(resizeObjectHeap(5 * UNIT));
    EXPECT_EQ(objectHeap().heapSize, 3 * UNIT);

    // Below what is in use the heap keeps what it holds, and no more.
    std::vector<ObjectHandle> handles;
    while (objectHeap().heapUsed < UNIT + UNIT / 2) {
        ObjectHandle h = newArray(1000, ELEM_BYTE);
        ASSERT_NE(h, NULL_HANDLE);
        handles.push_back(h);
    }
    EXPECT_EQ(setMaximumHeapSize(UNIT), UNIT);
    EXPECT_EQ(objectHeap().heapSize, 2 * UNIT);
    EXPECT_LE(objectHeap().minimumSize, UNIT);
    for (ObjectHandle h : handles) EXPECT_EQ(arrayLength(h), 1000u);
    EXPECT_TRUE(freeSpaceIsZero());

    // Raised again, at most to the reservation; a minimum grows the heap.
    EXPECT_EQ(setMaximumHeapSize(int64_t{1} << 40), reservation);
    EXPECT_TRUE(resizeObjectHeap(5 * UNIT));
    EXPECT_EQ(setMinimumHeapSize(6 * UNIT), 6 * UNIT);
    EXPECT_GE(objectHeap().heapSize, 6 * UNIT);
    EXPECT_EQ(setMinimumHeapSize(int64_t{1} << 40), reservation);
    EXPECT_TRUE(freeSpaceIsZero());
}

class ExhaustionTest : public MemoryTest {
protected:
    int64_t maximumHeapBytes() const override { return 3 * 65536; }
};

TEST_F(ExhaustionTest, ExhaustedReservationFailsAndTheReserveStaysForOutOfMemoryError) {
    constexpr int64_t outOfMemoryErrorBytes = 20;
    setOutOfMemoryErrorSize(outOfMemoryErrorBytes);
    // Everything made here stays rooted, so collections cannot make room.
    int allocated = 0;
    for (ObjectHandle h; (h = newArray(1000, ELEM_BYTE)) != NULL_HANDLE; ++allocated) ASSERT_EQ(pushRoot(h), 0);
    EXPECT_GT(allocated, 150);
    const HeapStatistics s = heapStatistics();
    EXPECT_EQ(s.heapSize, 3 * 65536);   // grown to the whole reservation
    EXPECT_TRUE(freeSpaceIsZero());

    // The failed request changed nothing; smaller ones still fit while they
    // leave the reserve free.
    while (ObjectHandle h = newObject(objectClass_.get())) ASSERT_EQ(pushRoot(h), 0);
    EXPECT_GE(heapFreeBytes(), allocationReserve());
    const int64_t usedAtFailure = used();
    EXPECT_EQ(newObject(objectClass_.get()), NULL_HANDLE);
    EXPECT_EQ(used(), usedAtFailure);

    // The error object itself is made from the reserve, without a new exception.
    PendingException = NULL_HANDLE;
    ObjectHandle error = allocateStorage(outOfMemoryErrorBytes, true);
    EXPECT_NE(error, NULL_HANDLE);
    EXPECT_EQ(used(), usedAtFailure + outOfMemoryErrorBytes);
}

TEST_F(ExhaustionTest, OutOfMemoryErrorTellsTheHeapSizeAndWhatWasNeeded) {
    // The error object takes its message in slot 0, as Throwable does.
    TestClass outOfMemory("java/lang/OutOfMemoryError", 2, {objectClass_.get()});
    // 300016 bytes of storage and a new entry: more than the whole reservation.
    EXPECT_EQ(newArray(300000, ELEM_BYTE), NULL_HANDLE);
    EXPECT_EQ(objectHeap().heapSize, 3 * 65536);
    ASSERT_NE(PendingException, NULL_HANDLE);
    EXPECT_EQ(classOf(PendingException), outOfMemory.get());
    ObjectHandle message = objectSlots(storageOf(PendingException))[0];
    EXPECT_EQ(stringToUtf8(message), "Used: 196608, Need: 300032");
}

TEST_F(ExhaustionTest, FailingReserveAllocationHandsOnTheErrorBeingHandled) {
    TestClass throwable("java/lang/Throwable", 2, {objectClass_.get()});
    TestClass outOfMemory("java/lang/OutOfMemoryError", 2, {objectClass_.get(), throwable.get()});
    ObjectHandle handled = newObject(outOfMemory.get());
    ASSERT_NE(handled, NULL_HANDLE);
    ASSERT_EQ(pushRoot(handled), 0);
    // Rooted instances of OutOfMemoryError (12 bytes each) until even the
    // reserve is gone.
    while (ObjectHandle h = newObject(outOfMemory.get())) ASSERT_EQ(pushRoot(h), 0);
    LastThrown = handled;
    PendingException = NULL_HANDLE;
    EXPECT_EQ(newObject(outOfMemory.get()), NULL_HANDLE);
    EXPECT_EQ(PendingException, handled);
}

}  // namespace
}  // namespace kiv::testing
