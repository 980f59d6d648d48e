// HandleRing: the growable ring buffer of ObjectHandles behind the
// FinalizeQueue, the native ReferenceQueues and the notification queue.
// When full it grows by min(capacity + 1, growth step) elements, at least
// enough for the new one, and the elements move in queue order to the start
// of the new array.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "memory/object_handle.h"

namespace kiv {

class HandleRing {
public:
    explicit HandleRing(size_t growthStep = 100) : growthStep_(growthStep) {}

    void push(ObjectHandle h);
    // The oldest element, removed; 0 when empty.
    ObjectHandle pop();
    // Removes every element equal to h, keeping the order of the rest.
    void remove(ObjectHandle h);
    void clear() { read_ = write_ = count_ = 0; }

    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    size_t capacity() const { return elements_.size(); }

    // Calls fn(handle) from the oldest to the newest element.
    template <typename Fn>
    void forEach(Fn&& fn) const {
        for (size_t k = 0, at = read_; k < count_; ++k, at = at + 1 == elements_.size() ? 0 : at + 1)
            fn(elements_[at]);
    }

private:
    void grow();

    std::vector<ObjectHandle> elements_;
    size_t read_ = 0, write_ = 0, count_ = 0;
    size_t growthStep_;
};

}  // namespace kiv
