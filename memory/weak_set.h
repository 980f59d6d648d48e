// WeakSet records: the native side of kiv/sys/WeakSet and of the per-class
// object caches. A record is a reference-counted platform object holding its
// members in insertion order; every record is on one VM-wide list so that the
// collector can flag (and, for soft sets, mark) the members and drop the
// ones that die.
#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "memory/object_handle.h"
#include "memory/peer_table.h"

namespace kiv {

struct RuntimeClass;
struct RuntimeMethod;

class WeakSetRecord final : public PlatformObject {
public:
    explicit WeakSetRecord(bool soft);
    ~WeakSetRecord() override;

    // Adds unless already a member (identity) and flags it WEAKLY_REFERENCED.
    void add(ObjectHandle member);
    void remove(ObjectHandle member);   // the first occurrence
    bool contains(ObjectHandle member) const;
    ObjectHandle take();                // removes and returns the first member, 0 when empty
    ObjectHandle first() const { return members_.empty() ? 0 : members_.front(); }
    void clear() { members_.clear(); }
    size_t size() const { return members_.size(); }
    const std::vector<ObjectHandle>& members() const { return members_; }
    bool soft() const { return soft_; }
    // Drops every member in `dying` (the collector's pass A).
    void removeAll(const std::unordered_set<ObjectHandle>& dying);

    // Per-class caches: the `cached()V` method run on objects put in the cache.
    RuntimeClass* cachedClass = nullptr;
    RuntimeMethod* cachedMethod = nullptr;

private:
    std::vector<ObjectHandle> members_;
    bool soft_;
};

// The record a peer id names, nullptr for 0 or a stale id.
WeakSetRecord* weakSetById(uint32_t id);
// Every WeakSet record alive now.
const std::vector<WeakSetRecord*>& allWeakSets();

}  // namespace kiv
