// HandleRing growth, push, pop and removal.
#include "memory/handle_ring.h"

#include <algorithm>

namespace kiv {

// The added count grows with the capacity up to the step: with a step of 100, capacity 0 gets 1, 4
// gets 5, and 150 gets 100. The copy starts at the oldest element, so read_ becomes 0 and write_
// becomes the first free index.
void HandleRing::grow() {
    size_t capacity = elements_.size();
    size_t added = std::max<size_t>(std::min(capacity + 1, growthStep_), 1);
    std::vector<ObjectHandle> larger(capacity + added, 0);
    size_t k = 0;
    forEach([&](ObjectHandle h) { larger[k++] = h; });
    elements_.swap(larger);
    read_ = 0;
    write_ = count_;
}

void HandleRing::push(ObjectHandle h) {
    if (count_ == elements_.size()) grow();
    elements_[write_] = h;
    write_ = write_ + 1 == elements_.size() ? 0 : write_ + 1;
    ++count_;
}

ObjectHandle HandleRing::pop() {
    if (count_ == 0) return 0;
    ObjectHandle h = elements_[read_];
    elements_[read_] = 0;
    read_ = read_ + 1 == elements_.size() ? 0 : read_ + 1;
    // Resetting on empty puts the next push at the start of the array.
    if (--count_ == 0) read_ = write_ = 0;
    return h;
}

void HandleRing::remove(ObjectHandle h) {
    std::vector<ObjectHandle> kept;
    kept.reserve(count_);
    forEach([&](ObjectHandle e) {
        if (e != h) kept.push_back(e);
    });
    // When nothing matched, the order and indexes stay untouched.
    if (kept.size() == count_) return;
    std::fill(elements_.begin(), elements_.end(), 0);
    std::copy(kept.begin(), kept.end(), elements_.begin());
    read_ = 0;
    count_ = kept.size();
    write_ = count_ == elements_.size() ? 0 : count_;
}

}  // namespace kiv
