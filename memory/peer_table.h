// Reference-counted platform objects and the PeerTable that names them.
// Java objects never hold a native address: an int field that names a native
// peer holds a peer id, an index into this VM-wide table with a generation tag,
// so a stale or forged id finds nothing instead of reaching freed memory.
// Every change of a reference count happens under the one reference-count
// lock, because native call threads and the GUI thread release peers too.
#pragma once
#include <cstdint>

#include "memory/object_handle.h"

namespace kiv {

class PlatformObject {
public:
    PlatformObject() = default;
    PlatformObject(const PlatformObject&) = delete;
    PlatformObject& operator=(const PlatformObject&) = delete;

    // Runs when the count drops from 1 to 0, after the id was withdrawn.
    // `dying` is the handle of the Java object whose free hook dropped the
    // last reference, 0 otherwise. The default destroys the object.
    virtual void release(ObjectHandle dying);

    uint32_t peerId() const { return id_; }

protected:
    virtual ~PlatformObject() = default;

private:
    friend struct PeerTableAccess;
    uint32_t refCount_ = 1;   // the creator's reference
    uint32_t id_ = 0;
};

// Enters the object (count 1) and returns its id, never 0; 0 when the table is full.
uint32_t registerPeer(PlatformObject* object);
// The object an id names, nullptr for 0 or a stale or unknown id.
PlatformObject* peerById(uint32_t id);
template <typename T>
T* peerAs(uint32_t id) {
    return dynamic_cast<T*>(peerById(id));
}

void addPeerReference(PlatformObject* object);
// Drops one reference; at 0 the id is withdrawn and `release(dying)` runs
// (outside the lock). True when this call released the object.
bool dropPeerReference(PlatformObject* object, ObjectHandle dying = 0);
// The count of the object an id names, 0 for an unknown id.
uint32_t peerReferenceCount(uint32_t id);
// Number of registered peers (diagnostics and tests).
uint32_t livePeerCount();

// The free hook of classes whose peer id sits in their first instance slot:
// clears the slot, then drops the reference the Java object held.
void releasePeerInSlot0(ObjectHandle object);

}  // namespace kiv
