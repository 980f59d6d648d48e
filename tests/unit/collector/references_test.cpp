// What the collector does for references, finalizable objects, weak sets and
// weak-keyed tables, on hand-made classes.
#include "collector_fixture.h"
#include "memory/finalize_queue.h"
#include "memory/resource_cache.h"
#include "memory/weak_set.h"

namespace kiv::testing {
namespace {

using ReferenceCollectionTest = CollectorTest;

// Each case runs one collection with only the Reference rooted, then zeroes the referent slot by
// hand and checks that a second collection frees the referent.
TEST_F(ReferenceCollectionTest, EachReferenceTypeKeepsOrLosesItsReferent) {
    struct Case {
        const char* what;
        uint32_t type;
        bool emergency;
        bool referentSurvives;
    } cases[] = {
        {"weak", REF_WEAK, false, false},
        {"soft", REF_SOFT, false, true},
        {"soft, emergency", REF_SOFT, true, false},
        {"phantom", REF_PHANTOM, false, true},   // storage stays while a phantom names it
    };
    for (const Case& c : cases) {
        ObjectHandle referent = newNode();
        ObjectHandle inside = newNode();
        slots(referent)[0] = inside;
        // The referent is reachable only through this Reference's REF_OBJ slot, and inside only
        // through the referent.
        ObjectHandle ref = newReference(referent, c.type);
        RootScope keep(ref);
        // collect() is expected to clear the emergency flag again after the one collection it
        // affects.
        setEmergencyCollection(c.emergency);
        collect();
        EXPECT_FALSE(emergencyCollection()) << c.what;
        EXPECT_EQ(alive(referent), c.referentSurvives) << c.what;
        // A lost referent has its slot zeroed; a kept one, phantom included, stays named.
        EXPECT_EQ(slots(ref)[REF_OBJ], c.referentSurvives ? referent : 0u) << c.what;
        // Only a soft referent is kept with its contents.
        EXPECT_EQ(alive(inside), c.type == REF_SOFT && !c.emergency) << c.what;
        // With REF_OBJ zeroed, nothing names the referent, so every type must now free it.
        slots(ref)[REF_OBJ] = 0;
        collect();
        EXPECT_FALSE(alive(referent)) << c.what;
    }
}

TEST_F(ReferenceCollectionTest, ClearedReferenceIsEnqueuedOnceAndPolledOnce) {
    // createNativeQueue gives the queue a native part, whose id lands in QUEUE_NATIVE_SLOT.
    ObjectHandle queue = rooted(newObject(queue_.get()));
    createNativeQueue(queue);
    ASSERT_NE(slots(queue)[QUEUE_NATIVE_SLOT], 0u);
    // The referent node is never rooted, so the weak reference is cleared in the first collection.
    ObjectHandle ref = rooted(newReference(newNode(), REF_WEAK, queue));

    collect();
    EXPECT_EQ(slots(ref)[REF_OBJ], 0u);
    EXPECT_EQ(slots(ref)[REF_IN_QUEUE], 1u);
    // Once enqueued, the reference is marked in-queue and no longer names its queue.
    EXPECT_EQ(slots(ref)[REF_QUEUE], 0u);
    collect();   // the queue holds it; a second collection adds nothing
    EXPECT_EQ(pollNativeQueue(queue), ref);
    // Polling clears the in-queue mark, and the queue is then empty.
    EXPECT_EQ(slots(ref)[REF_IN_QUEUE], 0u);
    EXPECT_EQ(pollNativeQueue(queue), NULL_HANDLE);
}

TEST_F(ReferenceCollectionTest, QueuedReferenceIsARootAndDeadOnesLeaveQueueAndRegistry) {
    ObjectHandle queue = rooted(newObject(queue_.get()));
    createNativeQueue(queue);
    // A Reference that only its queue holds stays alive.
    ObjectHandle kept = newReference(rooted(newNode()), REF_WEAK, queue);
    enqueueReference(kept);
    // One that dies together with its referent must not stay in the queue.
    ObjectHandle dying = newReference(newNode(), REF_WEAK, queue);
    const size_t registered = registeredReferenceCount();
    collect();
    EXPECT_TRUE(alive(kept));
    EXPECT_FALSE(alive(dying));
    // Only dying leaves the registry of references.
    EXPECT_EQ(registeredReferenceCount(), registered - 1);
    // dying is not polled, even though its referent was cleared along with it.
    EXPECT_EQ(pollNativeQueue(queue), kept);
    EXPECT_EQ(pollNativeQueue(queue), NULL_HANDLE);
}

// The queue object is never rooted; the free hook the fixture sets on the queue class must release
// the native peer when the object dies.
TEST_F(ReferenceCollectionTest, DeadQueueReleasesItsNativePart) {
    ObjectHandle queue = newObject(queue_.get());
    createNativeQueue(queue);
    const uint32_t id = slots(queue)[QUEUE_NATIVE_SLOT];
    ASSERT_NE(peerById(id), nullptr);
    collect();
    EXPECT_FALSE(alive(queue));
    EXPECT_EQ(peerById(id), nullptr);
}

TEST_F(ReferenceCollectionTest, FinalizableObjectIsQueuedOnceWithWhatItReaches) {
    TestClass finalizable("test/Finalizable", 3, {objectClass_.get()});
    // The Node reference map makes slot 0 of this object traced.
    finalizable.get()->referenceMap = nodeMap_;
    finalizable.get()->vmFlags |= VMFLAG_FINALIZER;
    ObjectHandle object = newObject(finalizable.get());
    ObjectHandle reached = newNode();
    slots(object)[0] = reached;
    // The only link to object is this weak reference, so it becomes finalizable in the first
    // collection.
    ObjectHandle weak = rooted(newReference(object, REF_WEAK));

    collect();
    EXPECT_TRUE(alive(object));
    EXPECT_TRUE(alive(reached));
    EXPECT_EQ(slots(weak)[REF_OBJ], 0u);   // weak references go before finalization
    // The object, and everything it reaches, is kept for finalize() and queued exactly once.
    EXPECT_EQ(finalizeQueueLength(), 1u);
    collect();   // waiting in the queue is a root
    EXPECT_TRUE(alive(object));
    EXPECT_EQ(takeNextToFinalize(), object);
    EXPECT_EQ(takeNextToFinalize(), NULL_HANDLE);
    // FINALIZE_SEEN in the header records that the object has had its finalization turn.
    EXPECT_NE(headerWord(storageOf(object)) & FINALIZE_SEEN, 0u);

    collect();   // finalize() has run; unreachable again, it is freed without a second turn
    EXPECT_FALSE(alive(object));
    EXPECT_FALSE(alive(reached));
    EXPECT_EQ(finalizeQueueLength(), 0u);
}

TEST_F(ReferenceCollectionTest, WeakSetsForgetDeadMembersAndSoftSetsKeepThemUntilMemoryIsShort) {
    auto* plain = new WeakSetRecord(false);
    auto* soft = new WeakSetRecord(true);
    registerPeer(plain);
    registerPeer(soft);
    ObjectHandle live = rooted(newNode());
    ObjectHandle loose = newNode();
    plain->add(live);
    // Adding live twice stores it once, so the size is 2 after three adds.
    plain->add(live);
    plain->add(loose);
    // The soft set's only member has no other reference.
    soft->add(newNode());
    EXPECT_EQ(plain->size(), 2u);

    collect();
    EXPECT_EQ(plain->size(), 1u);
    EXPECT_TRUE(plain->contains(live));
    EXPECT_FALSE(alive(loose));
    EXPECT_EQ(soft->size(), 1u);
    EXPECT_TRUE(alive(soft->first()));

    // An emergency collection lets soft members go like weak ones.
    setEmergencyCollection(true);
    collect();
    EXPECT_EQ(soft->size(), 0u);
    dropPeerReference(plain);
    dropPeerReference(soft);
}

TEST_F(ReferenceCollectionTest, HashTableValueOutlivesItsKeyByOneCollection) {
    auto* table = new ObjectHashTable();
    registerPeer(table);
    // Entries are keyed by an object plus this name object; name and liveKey are rooted, deadKey
    // is not.
    ObjectHandle name = rooted(newNode());
    ObjectHandle liveKey = rooted(newNode());
    ObjectHandle liveValue = newNode();
    ObjectHandle deadKey = newNode();
    ObjectHandle orphanValue = newNode();
    table->put(liveKey, name, liveValue);
    // orphanValue is reachable only through the entry whose key, deadKey, has no root.
    table->put(deadKey, name, orphanValue);

    collect();
    EXPECT_FALSE(alive(deadKey));
    EXPECT_TRUE(alive(orphanValue));   // marked by the table before its key died
    // The entry with the dead key is removed in the same collection.
    EXPECT_EQ(table->size(), 1u);
    collect();
    // With the entry gone, nothing names orphanValue, so this collection frees it.
    EXPECT_FALSE(alive(orphanValue));
    EXPECT_EQ(table->get(liveKey, name), liveValue);
    EXPECT_TRUE(alive(liveValue));
    dropPeerReference(table);
}

}  // namespace
}  // namespace kiv::testing
