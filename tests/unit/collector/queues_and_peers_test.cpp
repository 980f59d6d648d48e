// The HandleRing behind the VM's queues and the PeerTable of platform objects.
#include <gtest/gtest.h>

#include <vector>

#include "memory/handle_ring.h"
#include "memory/peer_table.h"

namespace kiv::testing {
namespace {

// Copies the ring's contents in the order forEach visits them, front of the queue first.
std::vector<ObjectHandle> contents(const HandleRing& ring) {
    std::vector<ObjectHandle> out;
    ring.forEach([&](ObjectHandle h) { out.push_back(h); });
    return out;
}

TEST(HandleRingTest, GrowsByCapacityPlusOneUpToTheStepAndKeepsQueueOrder) {
    // With step 4, each growth adds min(capacity + 1, 4) slots: 0+1=1, 1+2=3, 3+4=7, then 7+4=11
    // and 11+4=15.
    HandleRing ring(4);
    std::vector<size_t> capacities;
    for (ObjectHandle h = 1; h <= 12; ++h) {
        ring.push(h);
        capacities.push_back(ring.capacity());
    }
    // 0 -> 1 -> 3 -> 7 (capacity + 1), then by the step of 4.
    EXPECT_EQ(capacities, (std::vector<size_t>{1, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15}));
    // Wrap around, then grow while wrapped: the order survives.
    for (int k = 0; k < 10; ++k) EXPECT_EQ(ring.pop(), static_cast<ObjectHandle>(k + 1));
    // After ten pops, 11 and 12 sit at the back of a 15-slot ring; pushing 18 more wraps past the
    // end and then needs 20 slots, so the ring grows while wrapped.
    for (ObjectHandle h = 13; h <= 30; ++h) ring.push(h);
    std::vector<ObjectHandle> expected;
    for (ObjectHandle h = 11; h <= 30; ++h) expected.push_back(h);
    EXPECT_EQ(contents(ring), expected);
    ring.remove(20);
    // Index 9 of the sequence 11..30 is 20, the removed handle.
    expected.erase(expected.begin() + 9);
    EXPECT_EQ(contents(ring), expected);
    ring.push(99);
    EXPECT_EQ(contents(ring).back(), 99u);
    ring.clear();
    // An empty ring pops NULL_HANDLE.
    EXPECT_EQ(ring.pop(), NULL_HANDLE);
}

// Records each handle passed to release, then lets the base class do its own release.
class CountedPeer : public PlatformObject {
public:
    explicit CountedPeer(std::vector<ObjectHandle>* released) : released_(released) {}
    void release(ObjectHandle dying) override {
        released_->push_back(dying);
        PlatformObject::release(dying);
    }

private:
    std::vector<ObjectHandle>* released_;
};

TEST(PeerTableTest, CountsReleaseOnceAndStaleIdsFindNothing) {
    std::vector<ObjectHandle> released;
    auto* peer = new CountedPeer(&released);
    const uint32_t id = registerPeer(peer);
    ASSERT_NE(id, 0u);
    EXPECT_EQ(peerAs<CountedPeer>(id), peer);
    addPeerReference(peer);
    EXPECT_EQ(peerReferenceCount(id), 2u);
    // Dropping to one reference returns false and releases nothing; the last drop returns true and
    // passes its handle to release.
    EXPECT_FALSE(dropPeerReference(peer));
    EXPECT_TRUE(released.empty());
    EXPECT_TRUE(dropPeerReference(peer, 123456));
    EXPECT_EQ(released, std::vector<ObjectHandle>{123456});
    EXPECT_EQ(peerById(id), nullptr);
    EXPECT_EQ(peerReferenceCount(id), 0u);

    // The slot is reused under a new id; the old one still finds nothing.
    auto* next = new CountedPeer(&released);
    const uint32_t nextId = registerPeer(next);
    EXPECT_NE(nextId, id);
    EXPECT_EQ(peerById(id), nullptr);
    EXPECT_EQ(peerById(nextId), next);
    EXPECT_EQ(peerById(0), nullptr);
    // Ids that were never issued also find nothing.
    EXPECT_EQ(peerById(0x7FFFFFFF), nullptr);
    // Drops next's only reference so it is released before the test ends.
    dropPeerReference(next);
}

}  // namespace
}  // namespace kiv::testing
