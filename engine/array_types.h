// The array-descriptor rule: whether an array value is an instance of an
// array type given by its descriptor (used when the type has no RuntimeClass).
#pragma once
#include <string_view>

#include "memory/object_handle.h"

namespace kiv {

// `descriptor` starts with "["; `array` is a live array.
bool arrayMatchesDescriptor(ObjectHandle array, std::string_view descriptor);
// The same for an element descriptor `value` (the type of an array element)
// against a target descriptor, both starting with "[".
bool descriptorMatches(std::string_view value, std::string_view target);

}  // namespace kiv
