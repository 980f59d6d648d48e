// Natives of java/lang/Runtime: fullExit(I)V, the only way the process ends,
// and heapSize(I)J behind totalMemory, freeMemory and maxMemory.
#include <algorithm>

#include "engine/native_list.h"
#include "engine/native_support.h"
#include "engine/vm_threads.h"
#include "memory/object_heap.h"
#include "platform/console.h"
#include "startup/host_core.h"

namespace kiv::natives {

namespace {
constexpr int32_t HEAP_TOTAL = 0;
constexpr int32_t HEAP_FREE = 1;
constexpr int32_t HEAP_MAXIMUM = 2;
}  // namespace

// The exit flag stops every running activation and the thread runner; the
// host ends the process with the code.
Slot runtimeFullExit(Slot* args) {
    ExitRequested = true;
    platform::flushConsole();
    requestExit(argInt(args, 0));
    return 0;
}

// heapSize(which): the committed heap (0), the part of it neither objects
// nor handle entries use (1), or the size the heap may grow to (2), in bytes.
Slot runtimeHeapSize(Slot* args) {
    if (!objectHeapExists()) return returnLong(0);
    const ObjectHeap& heap = objectHeap();
    switch (argInt(args, 0)) {
    case HEAP_TOTAL:
        return returnLong(heap.heapSize);
    case HEAP_FREE: {
        int64_t handles = int64_t(heap.entryCount) * int64_t(sizeof(HandleEntry));
        return returnLong(std::max<int64_t>(0, heap.heapSize - heap.heapUsed - handles));
    }
    case HEAP_MAXIMUM:
        return returnLong(std::max(heap.heapSize, heap.maximumSize));
    default:
        return returnLong(0);
    }
}

}  // namespace kiv::natives
