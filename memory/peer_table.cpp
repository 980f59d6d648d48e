// The PeerTable and the reference-count lock.
#include "memory/peer_table.h"

#include <mutex>
#include <vector>

#include "classload/runtime_class.h"
#include "memory/objects.h"

namespace kiv {

struct PeerTableAccess {
    static uint32_t& count(PlatformObject* o) { return o->refCount_; }
    static uint32_t& id(PlatformObject* o) { return o->id_; }
};

namespace {

// An id is (generation << 20) | (index + 1): 20 bits of slot, 11 bits of
// generation, so ids stay positive Java ints and a slot reused after a
// release gets an id the old holders do not have.
constexpr uint32_t INDEX_BITS = 20;
constexpr uint32_t INDEX_MASK = (1u << INDEX_BITS) - 1;
constexpr uint32_t GENERATION_LIMIT = 1u << 11;

struct PeerSlot {
    PlatformObject* object = nullptr;
    uint32_t generation = 1;
};

std::mutex& referenceCountLock() {
    static std::mutex lock;
    return lock;
}
// The table is never destroyed: peers still registered at exit are reached
// through it until the very end (leak checkers and late releases alike).
std::vector<PeerSlot>& slots() {
    static auto* table = new std::vector<PeerSlot>();
    return *table;
}
std::vector<uint32_t>& freeSlots() {
    static auto* list = new std::vector<uint32_t>();
    return *list;
}
uint32_t liveCount = 0;

// The slot an id names when it is current; caller holds the lock.
PeerSlot* slotOf(uint32_t id) {
    uint32_t index = (id & INDEX_MASK);
    if (index == 0 || index > slots().size()) return nullptr;
    PeerSlot& slot = slots()[index - 1];
    if (!slot.object || slot.generation != id >> INDEX_BITS) return nullptr;
    return &slot;
}

}  // namespace

void PlatformObject::release(ObjectHandle) { delete this; }

uint32_t registerPeer(PlatformObject* object) {
    std::lock_guard<std::mutex> guard(referenceCountLock());
    uint32_t index;
    if (!freeSlots().empty()) {
        index = freeSlots().back();
        freeSlots().pop_back();
    } else {
        if (slots().size() >= INDEX_MASK) return 0;
        slots().emplace_back();
        index = static_cast<uint32_t>(slots().size() - 1);
    }
    PeerSlot& slot = slots()[index];
    slot.object = object;
    PeerTableAccess::count(object) = 1;
    PeerTableAccess::id(object) = slot.generation << INDEX_BITS | (index + 1);
    ++liveCount;
    return PeerTableAccess::id(object);
}

PlatformObject* peerById(uint32_t id) {
    std::lock_guard<std::mutex> guard(referenceCountLock());
    PeerSlot* slot = slotOf(id);
    return slot ? slot->object : nullptr;
}

void addPeerReference(PlatformObject* object) {
    if (!object) return;
    std::lock_guard<std::mutex> guard(referenceCountLock());
    ++PeerTableAccess::count(object);
}

bool dropPeerReference(PlatformObject* object, ObjectHandle dying) {
    if (!object) return false;
    {
        std::lock_guard<std::mutex> guard(referenceCountLock());
        uint32_t& count = PeerTableAccess::count(object);
        if (count == 0 || --count > 0) return false;
        // Withdraw the id first, so nobody finds the object while it goes.
        if (PeerSlot* slot = slotOf(PeerTableAccess::id(object)); slot && slot->object == object) {
            slot->object = nullptr;
            slot->generation = slot->generation + 1 < GENERATION_LIMIT ? slot->generation + 1 : 1;
            freeSlots().push_back((PeerTableAccess::id(object) & INDEX_MASK) - 1);
            --liveCount;
        }
        PeerTableAccess::id(object) = 0;
    }
    object->release(dying);
    return true;
}

uint32_t peerReferenceCount(uint32_t id) {
    std::lock_guard<std::mutex> guard(referenceCountLock());
    PeerSlot* slot = slotOf(id);
    return slot ? PeerTableAccess::count(slot->object) : 0;
}

uint32_t livePeerCount() {
    std::lock_guard<std::mutex> guard(referenceCountLock());
    return liveCount;
}

void releasePeerInSlot0(ObjectHandle object) {
    RuntimeClass* cls = classOf(object);
    uint8_t* storage = storageOf(object);
    if (!cls || !storage || cls->instanceSlots == 0) return;
    Slot& field = objectSlots(storage)[0];
    uint32_t id = field;
    if (id == 0) return;
    field = 0;
    dropPeerReference(peerById(id), object);
}

}  // namespace kiv
