// ObjectHandle: the 32-bit name of every Java object. 0 is null; the
// HandleEntry with index i has handle 100001 + i. No value of 100000 or less is
// ever a handle, so memory that holds ints or handles can be scanned safely.
#pragma once
#include <cstdint>

namespace kiv {

using ObjectHandle = uint32_t;
constexpr ObjectHandle NULL_HANDLE = 0;
constexpr ObjectHandle FIRST_HANDLE = 100001;

}  // namespace kiv
