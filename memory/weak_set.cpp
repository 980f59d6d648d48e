// WeakSet records and their VM-wide list.
#include "memory/weak_set.h"

#include <algorithm>

#include "memory/object_flags.h"

namespace kiv {

namespace {
// The list is a function-local static, so it exists before the first record registers itself in
// its constructor.
std::vector<WeakSetRecord*>& records() {
    static std::vector<WeakSetRecord*> list;
    return list;
}
}  // namespace

WeakSetRecord::WeakSetRecord(bool soft) : soft_(soft) { records().push_back(this); }

WeakSetRecord::~WeakSetRecord() {
    auto& list = records();
    // Leaving the list keeps the collector's passes over allWeakSets from reaching a destroyed
    // record.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void WeakSetRecord::add(ObjectHandle member) {
    // A handle without storage is ignored. The membership test is a linear scan, so each add costs
    // time in proportion to the set's size.
    if (!storageOf(member) || contains(member)) return;
    setHeaderFlag(member, WEAKLY_REFERENCED);
    members_.push_back(member);
}

void WeakSetRecord::remove(ObjectHandle member) {
    auto it = std::find(members_.begin(), members_.end(), member);
    if (it != members_.end()) members_.erase(it);
}

bool WeakSetRecord::contains(ObjectHandle member) const {
    return std::find(members_.begin(), members_.end(), member) != members_.end();
}

ObjectHandle WeakSetRecord::take() {
    if (members_.empty()) return 0;
    ObjectHandle h = members_.front();
    // Erasing the front shifts every later member down, which keeps insertion order for the next
    // take.
    members_.erase(members_.begin());
    return h;
}

void WeakSetRecord::removeAll(const std::unordered_set<ObjectHandle>& dying) {
    // Erase-remove keeps the surviving members in insertion order. Each test against `dying` is a
    // hash lookup.
    members_.erase(std::remove_if(members_.begin(), members_.end(),
                                  [&](ObjectHandle h) { return dying.count(h) > 0; }),
                   members_.end());
}

WeakSetRecord* weakSetById(uint32_t id) { return peerAs<WeakSetRecord>(id); }

const std::vector<WeakSetRecord*>& allWeakSets() { return records(); }

}  // namespace kiv
