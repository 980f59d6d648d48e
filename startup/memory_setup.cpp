// prepareMemory: the memory areas the boot needs, sized from the launch options.
#include "startup/memory_setup.h"

#include <algorithm>

#include "classload/class_memory.h"
#include "engine/stacks.h"
#include "memory/collector.h"
#include "memory/native_root_stack.h"
#include "memory/object_heap.h"
#include "startup/launch_options.h"
#include "startup/vm_error.h"

namespace kiv {

namespace {

bool prepared = false;
bool memoryReady = false;

// No memory size is meaningful beyond this; keeping sizes below it also
// keeps the rounding arithmetic away from overflow.
constexpr int64_t LARGEST_MEMORY_SIZE = int64_t(1) << 48;

int64_t clampSize(int64_t bytes) { return std::clamp<int64_t>(bytes, 0, LARGEST_MEMORY_SIZE); }

}  // namespace

int64_t objectHeapStartSize(int64_t bytes) { return (clampSize(bytes) / 16 + 1) * 16; }

void prepareMemory(int64_t nativeRootStackBytes, int64_t classMemoryBytes, int64_t initialObjectMemoryBytes) {
    if (prepared) return;
    prepared = true;
    // The class hash tables start out empty in a new process; only the
    // error record can hold anything from before.
    clearVmErrorRecord();

    setThreadStackCap(launchOptions().threadStackBytes);
    bool stacksMade = createInterpreterStacks();
    bool rootsMade = createNativeRootStack(clampSize(nativeRootStackBytes));
    // Class memory that cannot be reserved shows itself when the first class
    // loads ("out of class memory"); the boot still runs to report it.
    createClassMemory(clampSize(classMemoryBytes));
    if (!stacksMade || !rootsMade) {
        if (stacksMade) releaseInterpreterStacks();
        if (rootsMade) releaseNativeRootStack();
        return;
    }

    int64_t startSize = objectHeapStartSize(initialObjectMemoryBytes);
    LaunchOptions& options = launchOptions();
    options.maximumObjectMemoryBytes = std::max(clampSize(options.maximumObjectMemoryBytes), startSize);
    if (!createObjectHeap(startSize, options.maximumObjectMemoryBytes)) {
        releaseInterpreterStacks();
        releaseNativeRootStack();
        return;
    }
    setVerboseCollections(options.verboseCollections);
    memoryReady = true;
}

bool vmMemoryReady() { return memoryReady; }

void releaseVmMemory() {
    if (!memoryReady) return;
    memoryReady = false;
    releaseObjectHeap();
    releaseNativeRootStack();
    releaseInterpreterStacks();
    releaseClassMemory();
}

}  // namespace kiv
