// Method ordering and the method table. A class's own method records are
// ordered new virtual methods first, then overrides, then private methods,
// constructors and class initialisers. Its method table holds the inherited
// virtual methods: the superclass's table followed by the superclass's new
// virtual methods, with overridden entries pointing at this class's records.
#include <string>
#include <utility>
#include <vector>

#include "classload/array_methods.h"
#include "classload/class_lookup.h"
#include "classload/class_parse.h"
#include "classload/load_errors.h"

namespace kiv {
namespace {

// Cap on a class's own method records plus its inherited entries. With at most 1024 in all, every
// record number fits in the ten bits that tableEntry places above the six ancestor bits.
constexpr uint32_t MAX_METHODS = 1024;
constexpr uint32_t INDEX_BUCKETS = 127;
// Mask for the low six bits of a method table entry, which hold the ancestor number (0..63). The
// record number is the entry shifted right by six.
constexpr uint16_t ANCESTOR_BITS = 0x3F;

// Only methods that are neither private nor constructors or class initialisers can be new virtual
// methods or overrides. Every other method goes after them in the record order.
bool isCandidate(const RuntimeMethod& m) { return !(m.flags & ACC_PRIVATE) && !(m.info & INFO_INIT_OR_CLINIT); }

// Each character is added as a signed byte, so bytes from 0x80 up count negative. For example,
// "()V" sums to 40 + 41 + 86 = 167.
int32_t signedSum(std::string_view s) {
    int32_t sum = 0;
    for (char ch : s) sum += static_cast<int8_t>(ch);
    return sum;
}

// Only a hint: buildMethodTable always confirms the bucket's entry by comparing full signatures.
// For name "f" (length 1, sum 102) and descriptor "()V" (length 3, sum 167), h = 1 + 6528 + 3 +
// 10688 = 17220, which gives bucket 75. A negative sum wraps as unsigned, and the result stays
// consistent.
uint32_t signatureBucket(std::string_view name, std::string_view descriptor) {
    uint32_t h = static_cast<uint32_t>(name.size()) + 64u * static_cast<uint32_t>(signedSum(name)) +
                 static_cast<uint32_t>(descriptor.size()) + 64u * static_cast<uint32_t>(signedSum(descriptor));
    return h % INDEX_BUCKETS;
}

// Packs the ancestor number into the low six bits and the record number above them. For example,
// ancestor 2 and record 5 give 2 | 320 = 322. The caller keeps the ancestor below 64.
uint16_t tableEntry(uint32_t ancestor, uint32_t record) { return static_cast<uint16_t>(ancestor | record << 6); }

// Moves the non-candidates to the end: each is swapped with the last record
// not yet swapped and the same position is looked at again. Returns the
// number of candidates (the provisional new virtual count).
uint32_t partitionCandidates(RuntimeMethod* methods, uint32_t count) {
    // i always equals kept. The loop ends once every record has either been kept at the front or
    // moved to the back. For [private P, a, b]: P swaps with b, giving [b, a, P]; then b and a are
    // kept, and the result is 2. The order among candidates is not preserved.
    uint32_t i = 0, kept = 0, swapped = 0;
    while (kept + swapped < count) {
        if (isCandidate(methods[i])) {
            ++i;
            ++kept;
        } else {
            // i does not advance, so the record just brought in from the back is tested on the
            // next pass.
            std::swap(methods[i], methods[count - 1 - swapped]);
            ++swapped;
        }
    }
    return kept;
}

bool sameSignature(const RuntimeMethod* a, std::string_view name, std::string_view descriptor) {
    return methodName(a) == name && methodDescriptor(a) == descriptor;
}

// A descriptor ending in ")" matches any return type.
bool matchesLoosely(const RuntimeMethod* m, std::string_view name, std::string_view descriptor) {
    if (methodName(m) != name) return false;
    std::string_view own = methodDescriptor(m);
    // The prefix comparison lets "(I)" match both "(I)V" and "(I)J". substr clamps when the
    // method's own descriptor is shorter, so a short descriptor simply fails to match.
    if (!descriptor.empty() && descriptor.back() == ')') return own.substr(0, descriptor.size()) == descriptor;
    return own == descriptor;
}

// Declared ahead because searchInterfaces and lookupWithDepth call each other.
MethodRef lookupWithDepth(RuntimeClass* cls, std::string_view name, std::string_view descriptor, bool withInherited,
                          int depth);

// Searches the interfaces a class names, in order, recursively.
MethodRef searchInterfaces(RuntimeClass* cls, std::string_view name, std::string_view descriptor, int depth) {
    for (uint16_t i = 0; i < cls->interfaceCount; ++i) {
        // interfaceIndexes points into the class body as raw big-endian u2 pairs, so each index is
        // assembled by hand.
        uint16_t index = static_cast<uint16_t>(cls->interfaceIndexes[2 * i] << 8 | cls->interfaceIndexes[2 * i + 1]);
        RuntimeClass* iface = findClassFor(constantName(index, cls), cls);
        // An interface that cannot be found is skipped, and so is one naming the class itself,
        // which would otherwise recurse straight back into the same class.
        if (!iface || iface == cls) continue;
        MethodRef found = lookupWithDepth(iface, name, descriptor, true, depth + 1);
        if (found.method) return found;
    }
    return {};
}

MethodRef lookupWithDepth(RuntimeClass* cls, std::string_view name, std::string_view descriptor, bool withInherited,
                          int depth) {
    // Interfaces nest only as deep as a malformed set of classes lets them; stop early.
    if (!cls || depth > 64) return {};
    // Numbers below inheritedCount are method table entries. Starting at inheritedCount restricts
    // the search to the class's own records.
    int first = withInherited ? 0 : cls->inheritedCount;
    int total = cls->inheritedCount + cls->methodCount;
    // The first loose match in number order wins. An overridden table entry resolves to this
    // class's own record, because buildMethodTable rewrote it.
    for (int n = first; n < total; ++n) {
        MethodRef ref = methodByNumber(cls, n);
        if (ref.method && matchesLoosely(ref.method, name, descriptor)) return ref;
    }
    if (!withInherited) return {};
    if (MethodRef found = searchInterfaces(cls, name, descriptor, depth); found.method) return found;
    // Interfaces of the superclasses too: a default method reached only
    // through an ancestor's interface is still the class's method.
    for (int a = cls->ancestorCount - 1; a >= 0; --a) {
        if (MethodRef found = searchInterfaces(cls->ancestors[a], name, descriptor, depth); found.method) return found;
    }
    return {};
}

}  // namespace

// Needs the methods already read, and the superclass's table, counts and record order already
// built. It reorders cls->methods, fills methodTable, and sets inheritedCount and newVirtualCount.
bool buildMethodTable(RuntimeClass* cls, std::string_view className) {
    uint32_t count = cls->methodCount;
    // From here on, the candidates occupy records [0, provisional).
    uint32_t provisional = partitionCandidates(cls->methods, count);
    RuntimeClass* super = cls->superclass();
    // For example, a superclass with 11 inherited entries and 3 new virtual methods gives 14
    // entries here.
    uint32_t inherited = super ? super->inheritedCount + super->newVirtualCount : 0;
    if (count + inherited > MAX_METHODS) {
        raiseLoadError("java/lang/LinkageError", std::string(className) + "- class too large for this VM");
        return false;
    }
    // The value fits in 16 bits, because the check above limits it to 1024.
    cls->inheritedCount = static_cast<uint16_t>(inherited);
    if (inherited) {
        cls->methodTable = allocateArrayForClass<uint16_t>(cls, inherited);
        if (!cls->methodTable) return false;
        // The superclass's entries are copied unchanged, so their ancestor numbers are later
        // decoded against this class's ancestors list.
        for (uint32_t e = 0; e < super->inheritedCount; ++e) cls->methodTable[e] = super->methodTable[e];
        for (uint32_t m = 0; m < super->newVirtualCount; ++m) {
            // The superclass's new virtual methods are its records 0..newVirtualCount-1, because
            // of its own ordering. They are named through ancestor number ancestorCount - 1, the
            // superclass.
            cls->methodTable[super->inheritedCount + m] = tableEntry(cls->ancestorCount - 1u, m);
        }
    }

    // Each bucket keeps the last inherited entry number + 1 that hashed there.
    std::vector<uint16_t> buckets(INDEX_BUCKETS, 0);
    // A later entry overwrites an earlier one in the same bucket. Each stored value is the entry
    // number + 1, so 0 means an empty bucket.
    for (uint32_t e = 0; e < inherited; ++e) {
        const RuntimeMethod* m = methodByNumber(cls, static_cast<int>(e)).method;
        if (m) buckets[signatureBucket(methodName(m), methodDescriptor(m))] = static_cast<uint16_t>(e + 1);
    }

    // t walks the candidates from the front. Overriding records are moved into the tail of the
    // candidate range, one slot further forward each time, as partitionCandidates does for the
    // whole array.
    uint32_t t = 0, overrides = 0;
    while (t + overrides < provisional) {
        std::string_view name = methodName(&cls->methods[t]);
        std::string_view descriptor = methodDescriptor(&cls->methods[t]);
        int match = -1;
        // The hinted entry is tried first. When it misses (a collision, or a later entry in the
        // same bucket), the linear scan below looks at every entry.
        uint16_t hint = buckets[signatureBucket(name, descriptor)];
        if (hint) {
            const RuntimeMethod* m = methodByNumber(cls, hint - 1).method;
            if (m && sameSignature(m, name, descriptor)) match = hint - 1;
        }
        for (uint32_t e = 0; match < 0 && e < inherited; ++e) {
            const RuntimeMethod* m = methodByNumber(cls, static_cast<int>(e)).method;
            if (m && sameSignature(m, name, descriptor)) match = static_cast<int>(e);
        }
        // No inherited signature matches, so the record is a new virtual method and stays where it
        // is.
        if (match < 0) {
            ++t;
            continue;
        }
        ++overrides;
        // For example, with provisional 4 and records [a, b, c, d] where b overrides: slot is 3
        // and the swap gives [a, d, c, b]. t stays at 1, so d is tested next. Records placed in
        // the tail are never moved again, since t stays below the next slot.
        uint32_t slot = provisional - overrides;
        std::swap(cls->methods[t], cls->methods[slot]);
        // A match exists only when inherited > 0, so methodTable is allocated. Ancestor number
        // ancestorCount is how methodByNumber names the class itself.
        cls->methodTable[match] = tableEntry(cls->ancestorCount, slot);
    }
    // The new virtual methods are records [0, newVirtualCount), which a subclass's table relies on
    // when it is built.
    cls->newVirtualCount = static_cast<uint16_t>(provisional - overrides);
    return true;
}

// Numbers below inheritedCount go through the table. Higher numbers index the class's own records,
// so with 14 inherited entries, number 16 is own record 2. An entry whose owner or record is out
// of range gives an empty ref.
MethodRef methodByNumber(RuntimeClass* cls, int index) {
    if (!cls || index < 0) return {};
    if (index < cls->inheritedCount) {
        uint16_t entry = cls->methodTable[index];
        // For example, entry 322 decodes to ancestor 2 and record 5.
        uint32_t ancestor = entry & ANCESTOR_BITS, record = entry >> 6;
        RuntimeClass* owner = ancestor == cls->ancestorCount ? cls
                              : ancestor < cls->ancestorCount ? cls->ancestors[ancestor] : nullptr;
        if (!owner || record >= owner->methodCount) return {};
        return {&owner->methods[record], owner};
    }
    int own = index - cls->inheritedCount;
    if (own >= cls->methodCount) return {};
    return {&cls->methods[own], cls};
}

// Own searches only the class's records and Inherited only its table; any other scope searches
// both. Returns the first exact match, or -1.
int findMethodNumber(RuntimeClass* cls, std::string_view name, std::string_view descriptor, MethodScope scope) {
    if (!cls) return -1;
    int first = scope == MethodScope::Own ? cls->inheritedCount : 0;
    int end = scope == MethodScope::Inherited ? cls->inheritedCount : cls->inheritedCount + cls->methodCount;
    for (int n = first; n < end; ++n) {
        const RuntimeMethod* m = methodByNumber(cls, n).method;
        if (m && sameSignature(m, name, descriptor)) return n;
    }
    return -1;
}

MethodRef lookupMethod(RuntimeClass* cls, std::string_view name, std::string_view descriptor, bool withInherited) {
    if (!cls) {
        // A null class is answered from findArrayMethod, and the result names no owning class.
        RuntimeMethod* m = findArrayMethod(name, descriptor);
        return {m, nullptr};
    }
    return lookupWithDepth(cls, name, descriptor, withInherited, 0);
}

// Searches the class's fields, then each superclass in turn when searchSuperclasses is set;
// interfaces are never searched. owner is written only on success.
RuntimeField* findField(RuntimeClass* cls, std::string_view name, std::string_view descriptor, bool searchSuperclasses,
                        RuntimeClass** owner) {
    for (RuntimeClass* c = cls; c;) {
        for (uint16_t i = 0; i < c->fieldCount; ++i) {
            RuntimeField* f = &c->fields[i];
            if (fieldName(f, c) == name && fieldDescriptor(f, c) == descriptor) {
                if (owner) *owner = c;
                return f;
            }
        }
        if (!searchSuperclasses) break;
        c = c->superclass();
    }
    return nullptr;
}

}  // namespace kiv
