// The NativeRootStack: a growable array with a top index. It doubles when
// full (from 100 values when it had none) and never shrinks.
#include "memory/native_root_stack.h"

#include <cstring>
#include <new>

#include "engine/exceptions.h"
#include "memory/objects.h"

namespace kiv {

namespace {

// values holds capacity slots, of which the first top are in use; values is null while capacity is
// 0.
uint32_t* values = nullptr;
size_t capacity = 0;
size_t top = 0;

constexpr size_t FIRST_GROWTH = 100;
// Keeps the byte size of the array far from overflowing.
constexpr size_t MAXIMUM_CAPACITY = size_t{1} << 30;

constexpr std::string_view VIRTUAL_MACHINE_ERROR = "java/lang/VirtualMachineError";

// Growth goes 0 to 100, then 200, 400 and so on. It fails when doubling would pass
// MAXIMUM_CAPACITY or the allocation fails, and the old array is deleted only after its contents
// are copied, so a failure leaves the stack intact.
bool grow() {
    size_t larger = capacity == 0 ? FIRST_GROWTH : capacity * 2;
    if (larger > MAXIMUM_CAPACITY) return false;
    uint32_t* bigger = new (std::nothrow) uint32_t[larger];
    if (!bigger) return false;
    if (top) std::memcpy(bigger, values, top * sizeof(uint32_t));
    delete[] values;
    values = bigger;
    capacity = larger;
    return true;
}

}  // namespace

bool createNativeRootStack(int64_t bytes) {
    releaseNativeRootStack();
    // Example: 4096 bytes gives 1024 slots. Zero or negative bytes gives an empty stack that grows
    // to 100 slots on the first push. The release above also resets top to 0.
    size_t wanted = bytes > 0 ? static_cast<size_t>(bytes / 4) : 0;
    if (wanted > MAXIMUM_CAPACITY) return false;
    if (wanted) {
        values = new (std::nothrow) uint32_t[wanted]();
        if (!values) return false;
    }
    capacity = wanted;
    return true;
}

void releaseNativeRootStack() {
    delete[] values;
    values = nullptr;
    capacity = 0;
    top = 0;
}

// Returns 0, or -1 after throwing when the stack cannot grow; the value is then not on the stack.
int pushRoot(uint32_t value) {
    if (top == capacity && !grow()) {
        throwException(VIRTUAL_MACHINE_ERROR, "out of native stack space");
        return -1;
    }
    values[top++] = value;
    return 0;
}

uint32_t popRoot() {
    if (top == 0) {
        throwException(VIRTUAL_MACHINE_ERROR, "native stack space underflow");
        return static_cast<uint32_t>(-1);
    }
    return values[--top];
}

// The span points into values, so a push that grows the array leaves it dangling.
std::span<const uint32_t> nativeRootStackContents() { return {values, top}; }
size_t nativeRootStackCapacity() { return capacity; }

}  // namespace kiv
