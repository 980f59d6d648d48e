// The SystemStack and thread stacks, and the growth rule of thread stacks.
#include "engine/stacks.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/interpreter_state.h"
#include "engine/library_natives.h"

namespace kiv {

ThreadStack SystemStack;
ThreadStack* CurrentStack = &SystemStack;
ThreadStack* GrowableStack = nullptr;

static Slot* zeroedSlots(uint32_t count) {
    return static_cast<Slot*>(std::calloc(count, sizeof(Slot)));
}

bool createInterpreterStacks() {
    if (SystemStack.base) return true;
    SystemStack.base = zeroedSlots(SYSTEM_STACK_SLOTS);
    if (!SystemStack.base) return false;
    SystemStack.capacity = SYSTEM_STACK_SLOTS;
    SystemStack.top = 0;
    CurrentStack = &SystemStack;
    // Libraries loaded from here on get the engine's service table.
    installNativeLibraryStartHook();
    return true;
}

void releaseInterpreterStacks() {
    std::free(SystemStack.base);
    SystemStack = ThreadStack{};
    CurrentStack = &SystemStack;
}

bool initThreadStack(ThreadStack& stack, VmThread* owner) {
    stack.owner = owner;
    stack.top = 0;
    if (!stack.base) {
        stack.base = zeroedSlots(THREAD_STACK_INITIAL_SLOTS);
        if (!stack.base) return false;
        stack.capacity = THREAD_STACK_INITIAL_SLOTS;
    }
    return true;
}

void releaseThreadStack(ThreadStack& stack) {
    std::free(stack.base);
    stack.base = nullptr;
    stack.capacity = stack.top = 0;
}

static uint32_t stackCapBytes = MAXIMUM_STACK_BYTES;

void setThreadStackCap(int64_t bytes) {
    constexpr int64_t SMALLEST = THREAD_STACK_INITIAL_SLOTS * 4;
    constexpr int64_t LARGEST = int64_t(1) << 30;
    stackCapBytes = static_cast<uint32_t>(std::clamp(bytes, SMALLEST, LARGEST));
}

uint32_t threadStackCap() { return stackCapBytes; }

// One growth step: capacity*4 + 1000 bytes, limited to the cap. Beyond the
// default cap a stack doubles instead, so that a large -Xss does not copy
// the stack a thousand times on its way up. Fails when the stack already
// has the cap's size.
static bool growOnce(ThreadStack& stack) {
    uint64_t currentBytes = uint64_t(stack.capacity) * 4;
    uint64_t newBytes = currentBytes < MAXIMUM_STACK_BYTES ? currentBytes + 1000 : currentBytes * 2;
    if (newBytes > stackCapBytes) newBytes = stackCapBytes;
    uint32_t newCapacity = static_cast<uint32_t>(newBytes / 4);
    if (stack.capacity >= newCapacity) return false;
    Slot* grown = zeroedSlots(newCapacity);
    if (!grown) return false;
    std::memcpy(grown, stack.base, stack.capacity * sizeof(Slot));
    std::free(stack.base);
    stack.base = grown;
    stack.capacity = newCapacity;
    return true;
}

bool ensureStackRoom(uint32_t slotsNeeded) {
    ThreadStack& stack = *CurrentStack;
    while (!(stack.top + slotsNeeded < stack.capacity)) {
        if (&stack != GrowableStack || !growOnce(stack)) return false;
    }
    return true;
}

}  // namespace kiv
