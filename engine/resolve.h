// Slow paths of constant-pool resolution for the interpreter: classes, fields
// and method references, each cached in the class's resolution cache. On
// failure an exception is pending and nullptr / false is returned.
#pragma once
#include <cstdint>
#include <string_view>

#include "engine/resolution_cache.h"

namespace kiv {

struct RuntimeClass;
struct RuntimeField;
struct RuntimeMethod;

// The class named by a CONSTANT_Class entry. With `raise` false a missing
// class gives nullptr without an exception (casts, anewarray of arrays).
RuntimeClass* resolveClassRef(RuntimeClass* cls, uint16_t index, bool raise = true);
// The field of a CONSTANT_Fieldref entry; raises NoSuchFieldError (name) when absent.
RuntimeField* resolveFieldRef(RuntimeClass* cls, uint16_t index, RuntimeClass** owner);
// Resolves a method reference to (class C, method number in C, or -1 when C
// has no such method); records it in the cache when the number is known.
bool resolveMethodRef(RuntimeClass* cls, uint16_t index, ResolvedEntry& entry);

}  // namespace kiv
