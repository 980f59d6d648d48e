// Interning: one String per text. New nodes go to the head of their chain and
// a hit moves its node to the head, so frequently interned texts (class and
// member names) are found after few comparisons.
#include "memory/intern_table.h"

#include <cstring>
#include <deque>
#include <vector>

#include "memory/modified_utf8.h"
#include "memory/object_heap.h"
#include "memory/objects.h"
#include "memory/strings.h"

namespace kiv {

namespace {

std::vector<InternNode*> buckets(INTERN_INITIAL_BUCKETS, nullptr);
std::deque<InternNode> nodes;   // stable addresses; nodes are never freed singly

constexpr uint32_t FNV_OFFSET = 2166136261u;
constexpr uint32_t FNV_PRIME = 16777619u;

inline uint32_t mixChar(uint32_t h, uint16_t c) { return (h ^ c) * FNV_PRIME; }

uint32_t hashUtf8(const uint8_t* bytes, size_t count) {
    uint32_t h = FNV_OFFSET;
    for (size_t pos = 0; pos < count;) h = mixChar(h, decodeModifiedUtf8(bytes, count, pos));
    return h;
}

// Doubles the bucket array once it holds as many Strings as buckets. Chains
// keep their order (most recently found first) when split.
void growIfFull() {
    if (nodes.size() < buckets.size()) return;
    std::vector<InternNode*> grown(buckets.size() * 2, nullptr);
    const size_t mask = grown.size() - 1;
    for (InternNode* head : buckets) {
        std::vector<InternNode*> chain;
        for (InternNode* n = head; n; n = n->next) chain.push_back(n);
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            InternNode*& slot = grown[((*it)->hash ^ (*it)->hash >> 16) & mask];
            (*it)->next = slot;
            slot = *it;
        }
    }
    buckets.swap(grown);
}

// Finds the node whose String satisfies `matches` in the chain of `hash` and
// moves it to the head of the chain.
template <typename Matches>
InternNode* findNode(uint32_t hash, Matches&& matches) {
    InternNode*& head = buckets[internBucketOf(hash)];
    InternNode** link = &head;
    for (InternNode* n = *link; n; link = &n->next, n = n->next) {
        if (n->hash != hash || !matches(n->string)) continue;
        *link = n->next;
        n->next = head;
        head = n;
        return n;
    }
    return nullptr;
}

void insertNode(uint32_t hash, ObjectHandle string) {
    objectSlots(storageOf(string))[STRING_INTERNED_SLOT] = 1;
    growIfFull();
    InternNode*& head = buckets[internBucketOf(hash)];
    nodes.push_back({hash, string, head});
    head = &nodes.back();
}

bool sameChars(ObjectHandle stored, const uint16_t* chars, uint32_t length) {
    return stringLength(stored) == length &&
           (length == 0 || std::memcmp(stringChars(stored), chars, sizeof(uint16_t) * length) == 0);
}

// Decodes the bytes on the fly; equal only when they run out exactly at the
// last char of the stored String.
bool sameText(ObjectHandle stored, const uint8_t* bytes, size_t count) {
    const uint16_t* chars = stringChars(stored);
    uint32_t length = stringLength(stored);
    size_t pos = 0;
    for (uint32_t i = 0; i < length; ++i)
        if (pos >= count || decodeModifiedUtf8(bytes, count, pos) != chars[i]) return false;
    return pos == count;
}

}  // namespace

uint32_t internHashChars(const uint16_t* chars, size_t count) {
    uint32_t h = FNV_OFFSET;
    for (size_t i = 0; i < count; ++i) h = mixChar(h, chars[i]);
    return h;
}

size_t internBucketCount() { return buckets.size(); }
size_t internBucketOf(uint32_t hash) { return (hash ^ hash >> 16) & (buckets.size() - 1); }
InternNode* internBucket(size_t bucket) { return bucket < buckets.size() ? buckets[bucket] : nullptr; }

size_t internedStringCount() { return nodes.size(); }

void forEachInternedString(void (*fn)(ObjectHandle, void*), void* context) {
    for (const InternNode& n : nodes) fn(n.string, context);
}

void clearInternTable() {
    buckets.assign(INTERN_INITIAL_BUCKETS, nullptr);
    nodes.clear();
}

ObjectHandle internString(ObjectHandle string) {
    if (stringCharsArray(string) == NULL_HANDLE) return NULL_HANDLE;
    if (objectSlots(storageOf(string))[STRING_INTERNED_SLOT] != 0) return string;
    const uint16_t* chars = stringChars(string);
    uint32_t length = stringLength(string);
    uint32_t hash = internHashChars(chars, length);
    InternNode* hit = findNode(hash, [&](ObjectHandle stored) { return sameChars(stored, chars, length); });
    if (hit) return hit->string;
    insertNode(hash, string);
    return string;
}

ObjectHandle internUtf8(const uint8_t* bytes, size_t count) {
    std::vector<uint8_t> copy;
    if (bytes && pointsIntoHeap(bytes)) {
        copy.assign(bytes, bytes + count);
        bytes = copy.data();
    }
    if (!bytes) count = 0;
    uint32_t hash = hashUtf8(bytes, count);
    InternNode* hit = findNode(hash, [&](ObjectHandle stored) { return sameText(stored, bytes, count); });
    if (hit) return hit->string;
    ObjectHandle string = newStringUtf8(bytes, count);
    if (string != NULL_HANDLE) insertNode(hash, string);
    return string;
}

}  // namespace kiv
