// Object hash tables: the native side of kiv/sys/ResourceCache. A key is a
// pair of handles (object, name String) compared by identity; the value is a
// handle. Values are held strongly, key objects weakly: when a key object
// dies, its nodes go in the same collection, and the value can go in the next.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "memory/object_handle.h"
#include "memory/peer_table.h"

namespace kiv {

class ObjectHashTable final : public PlatformObject {
public:
    static constexpr uint32_t BUCKETS = 17;

    ObjectHashTable();
    ~ObjectHashTable() override;

    // Replaces the value of an existing key, else adds a node at the head of
    // its chain and flags the key object WEAKLY_REFERENCED.
    void put(ObjectHandle object, ObjectHandle name, ObjectHandle value);
    ObjectHandle get(ObjectHandle object, ObjectHandle name);   // 0 when absent
    void remove(ObjectHandle object, ObjectHandle name);
    size_t size() const;
    void clear();

    // Collector: calls fn(keyObject, name, value) for every node.
    template <typename Fn>
    void forEachNode(Fn&& fn) const {
        for (const Node* head : buckets_)
            for (const Node* n = head; n; n = n->next) fn(n->object, n->name, n->value);
    }
    // Deletes every node whose key object is in `dying`.
    void removeKeys(const std::unordered_set<ObjectHandle>& dying);

private:
    struct Node {
        ObjectHandle object, name, value;
        Node* next;
    };
    static uint32_t bucketOf(ObjectHandle object, ObjectHandle name) {
        return (object * name) % BUCKETS;   // the 32-bit product of the two handles
    }
    std::array<Node*, BUCKETS> buckets_{};
};

ObjectHashTable* objectHashTableById(uint32_t id);
const std::vector<ObjectHashTable*>& allObjectHashTables();

}  // namespace kiv
