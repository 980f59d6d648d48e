// Object hash tables and their VM-wide list.
#include "memory/resource_cache.h"

#include <algorithm>

#include "memory/object_flags.h"

namespace kiv {

namespace {
// The list is a function-local static, so it exists before the first table registers itself in its
// constructor, whatever the order of static initialization.
std::vector<ObjectHashTable*>& tables() {
    static std::vector<ObjectHashTable*> list;
    return list;
}
}  // namespace

ObjectHashTable::ObjectHashTable() { tables().push_back(this); }

ObjectHashTable::~ObjectHashTable() {
    // The nodes are freed first, and then the table leaves the VM-wide list, so the sweep's passes
    // over allObjectHashTables never reach a destroyed table.
    clear();
    auto& list = tables();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void ObjectHashTable::put(ObjectHandle object, ObjectHandle name, ObjectHandle value) {
    // For example, object 5 and name 7 give 35 % 17, which is bucket 1. The head is taken by
    // reference so that a new node can be linked in place.
    Node*& head = buckets_[bucketOf(object, name)];
    for (Node* n = head; n; n = n->next)
        if (n->object == object && n->name == name) {
            n->value = value;
            return;
        }
    head = new Node{object, name, value, head};
    // The flag makes the sweep report this key object's death to removeKeys. Without it, nodes
    // whose key object dies would stay behind.
    setHeaderFlag(object, WEAKLY_REFERENCED);
}

ObjectHandle ObjectHashTable::get(ObjectHandle object, ObjectHandle name) {
    for (Node* n = buckets_[bucketOf(object, name)]; n; n = n->next)
        if (n->object == object && n->name == name) return n->value;
    return 0;
}

void ObjectHashTable::remove(ObjectHandle object, ObjectHandle name) {
    // The loop walks links, not nodes, so a match is unlinked by rewriting the pointer that named
    // it, even when that pointer is the bucket head.
    for (Node** link = &buckets_[bucketOf(object, name)]; *link; link = &(*link)->next)
        if ((*link)->object == object && (*link)->name == name) {
            Node* n = *link;
            *link = n->next;
            delete n;
            return;
        }
}

void ObjectHashTable::clear() {
    for (Node*& head : buckets_)
        while (head) {
            Node* n = head;
            head = n->next;
            delete n;
        }
}

size_t ObjectHashTable::size() const {
    size_t count = 0;
    forEachNode([&](ObjectHandle, ObjectHandle, ObjectHandle) { ++count; });
    return count;
}

void ObjectHashTable::removeKeys(const std::unordered_set<ObjectHandle>& dying) {
    for (Node*& head : buckets_)
        for (Node** link = &head; *link;) {
            if (dying.count((*link)->object)) {
                Node* n = *link;
                *link = n->next;
                delete n;
            } else {
                link = &(*link)->next;
            }
        }
}

ObjectHashTable* objectHashTableById(uint32_t id) { return peerAs<ObjectHashTable>(id); }

const std::vector<ObjectHashTable*>& allObjectHashTables() { return tables(); }

}  // namespace kiv
