// The InternTable: one String per text. Interned Strings are collector roots
// and are never removed. The chained table doubles its bucket array whenever
// it holds as many Strings as buckets, so a lookup stays a short chain walk
// however many Strings a program interns. Buckets are chosen by a hash of the
// chars (FNV-1a over the UTF-16 units); the StringHash (length | byte sum << 6)
// would put every anagram and every text of similar bytes in one chain.
// internString and internUtf8 are declared in memory/objects.h.
#pragma once
#include <cstddef>
#include <cstdint>

#include "memory/object_handle.h"

namespace kiv {

// The bucket array starts with this many buckets (a power of two).
constexpr size_t INTERN_INITIAL_BUCKETS = 64;

size_t internedStringCount();
// Empties the table (shutdown, and tests that make a fresh heap).
void clearInternTable();

struct InternNode {
    uint32_t hash;
    ObjectHandle string;
    InternNode* next;
};
// The chains, for tests: the number of buckets, the chain of bucket b, and
// the bucket a hash falls in.
size_t internBucketCount();
InternNode* internBucket(size_t bucket);
size_t internBucketOf(uint32_t hash);
// The table's hash of a text given as chars.
uint32_t internHashChars(const uint16_t* chars, size_t count);

// Calls fn(handle) for every interned String (collector roots, trackObject).
void forEachInternedString(void (*fn)(ObjectHandle, void*), void* context);
template <typename Fn>
void forEachInternedString(Fn&& fn) {
    forEachInternedString([](ObjectHandle h, void* f) { (*static_cast<Fn*>(f))(h); }, &fn);
}

}  // namespace kiv
