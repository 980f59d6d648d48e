// The InternTable: a chained hash table of 17 buckets (fixed) keyed by
// StringHash. Interned Strings are collector roots and are never removed.
// internString and internUtf8 are declared in memory/objects.h.
#pragma once
#include <cstddef>

#include "memory/object_handle.h"

namespace kiv {

constexpr size_t INTERN_BUCKETS = 17;

size_t internedStringCount();
// Empties the table (shutdown, and tests that make a fresh heap).
void clearInternTable();

// Implementation detail of forEachInternedString.
struct InternNode {
    uint32_t hash;
    ObjectHandle string;
    InternNode* next;
};
InternNode* internBucket(size_t bucket);

// Calls fn(handle) for every interned String (collector roots, trackObject).
template <typename Fn>
void forEachInternedString(Fn&& fn) {
    for (size_t b = 0; b < INTERN_BUCKETS; ++b)
        for (InternNode* n = internBucket(b); n; n = n->next) fn(n->string);
}

}  // namespace kiv
