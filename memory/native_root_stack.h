// The NativeRootStack: one VM-wide stack of 32-bit values on which native
// code parks handles that must survive the allocations it makes. Every value
// on it that passes isHandle is a collector root; other values are ignored.
// pushRoot, popRoot and RootScope are declared in memory/objects.h.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

namespace kiv {

// Sets the initial capacity to `bytes` / 4 values (prepareMemory passes the
// native stack size option). False when that much cannot be allocated.
bool createNativeRootStack(int64_t bytes);
void releaseNativeRootStack();

// The values from the bottom to the top, for the collector's root scan and
// for trackObject.
std::span<const uint32_t> nativeRootStackContents();
size_t nativeRootStackCapacity();

}  // namespace kiv
