// Interpreter stacks: each green thread owns a ThreadStack of slots; the
// SystemStack serves start-up, class initialisers and call-ins from natives.
#pragma once
#include <cstdint>

#include "engine/slot.h"

namespace kiv {

struct VmThread;

constexpr uint32_t THREAD_STACK_INITIAL_SLOTS = 1000;
constexpr uint32_t MAXIMUM_STACK_BYTES = 100000;
constexpr uint32_t SYSTEM_STACK_SLOTS = MAXIMUM_STACK_BYTES / 4;   // 25,000

struct ThreadStack {
    VmThread* owner = nullptr;
    Slot* base = nullptr;
    uint32_t capacity = 0;   // slots in the array
    uint32_t top = 0;        // index of the first free slot
};

// Makes the SystemStack (25,000 zero-filled slots). Called by prepareMemory
// before the first class is initialised. Returns false when memory is short.
bool createInterpreterStacks();
// Frees the SystemStack at shutdown.
void releaseInterpreterStacks();

// Gives a thread stack its first 1000 zero-filled slots (top 0); false on failure.
bool initThreadStack(ThreadStack& stack, VmThread* owner);
void releaseThreadStack(ThreadStack& stack);

// The size a thread stack may grow to, in the 4-byte units of
// MAXIMUM_STACK_BYTES (the default); -Xss sets it. Kept within 4000 (the
// first 1000 slots) and 1 GiB.
void setThreadStackCap(int64_t bytes);
uint32_t threadStackCap();

// Makes sure top + slotsNeeded is below the capacity of the current stack,
// growing it when it is the growable stack of a time slice. Growth may move
// the slots: callers keep indexes, not addresses, across this call.
bool ensureStackRoom(uint32_t slotsNeeded);

}  // namespace kiv
