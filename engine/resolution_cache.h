// Side cache of resolved constant-pool references, one entry per constant of
// a class, found by class id. Class files stay untouched (they may be mapped
// read-only); a resolved reference costs one load and one test.
#pragma once
#include <cstdint>

namespace kiv {

struct RuntimeClass;
struct RuntimeField;
struct RuntimeMethod;

enum ResolvedKind : uint8_t {
    RESOLVED_NONE = 0,
    RESOLVED_CLASS = 1,     // target: RuntimeClass
    RESOLVED_FIELD = 2,     // target: RuntimeField, owner: declaring class
    RESOLVED_METHOD = 3,    // owner: class C of the reference, number: method number in C
    RESOLVED_CONSTANT = 4,  // number: the one-slot value of an ldc constant
    RESOLVED_CALL_SITE = 5, // target: the linked CallSite of an InvokeDynamic constant
    RESOLVED_WIDE_CONSTANT = 6, // number: low slot of an ldc2_w constant; the next entry's number: high slot
};

enum : uint8_t {
    RESOLVED_CACHE_CLASS = 1,   // the reference names kiv/sys/Cache
    RESOLVED_ARG_SLOTS = 2,     // argSlots holds the argument slots of a method reference
};

struct ResolvedEntry {
    void* target = nullptr;
    RuntimeClass* owner = nullptr;
    int32_t number = -1;
    uint8_t kind = RESOLVED_NONE;
    uint8_t flags = 0;
    uint8_t argSlots = 0;       // receiver not counted; valid with RESOLVED_ARG_SLOTS
    uint8_t callIntrinsic = 0;  // with callAction INVOKE_INTRINSIC: which (a MathIntrinsic)
    // Invoke instructions: the last call planned through this reference, so
    // the next one skips planning. It applies to instruction `callOpcode`
    // only; with `callReceiverClass` set, only to a receiver of that class
    // (registry id: ids are never reused, so an unloaded class never
    // matches); with CALL_NEEDS_RECEIVER, only to a non-null receiver.
    RuntimeMethod* callMethod = nullptr;
    RuntimeClass* callClass = nullptr;
    uint32_t callReceiverClass = 0;
    uint8_t callOpcode = 0;
    uint8_t callFlags = 0;
    uint8_t callAction = 0;     // an InvokeAction
    uint8_t callK = 0;          // argument slots, receiver included
};

enum : uint8_t {
    CALL_NEEDS_RECEIVER = 1,
};

// The cache of `cls` (constantCount entries), made on first use; nullptr when
// memory is short.
ResolvedEntry* resolutionCacheFor(RuntimeClass* cls);

}  // namespace kiv
