// kiv/sys/Vm.getSetVMValue(type, value, get): VM settings and statistics by
// value code. The window-layer codes (keyboard flag, soft key bar) keep their
// values here: the window layer does not read them. Codes 204 to 206 are the
// heap limits, in KiB so that heaps beyond 2 GiB fit an int: a program may
// lower the maximum (the heap gives memory back at once) and raise it again
// up to the -Xmx reservation, and raise or lower the minimum the heap keeps.
#include "classload/class_memory.h"
#include "engine/native_list.h"
#include "gui/raw_event_queue.h"
#include "engine/native_support.h"
#include "memory/collector.h"
#include "memory/object_heap.h"
#include "startup/launch_options.h"
#include "threads/vm_threads.h"

namespace kiv::natives {

namespace {

struct StoredValues {
    int32_t simulateInputPanel = 0;
    int32_t keyboardFlag = 0;
};

StoredValues& stored() {
    static StoredValues values;
    return values;
}

int32_t clampToInt(int64_t v) { return v > INT32_MAX ? INT32_MAX : static_cast<int32_t>(v); }

constexpr int64_t KIB = 1024;
Slot kibibytes(int64_t bytes) { return static_cast<Slot>(clampToInt((bytes + KIB - 1) / KIB)); }

// 204: the maximum heap size. Lowering it below the heap's size collects
// first, so the heap can give back everything that is garbage.
Slot maximumHeap(int32_t value, bool get) {
    if (!objectHeapExists()) return 0;
    if (!get) {
        int64_t bytes = int64_t{value} * KIB;
        if (bytes < objectHeap().heapSize) collect();
        setMaximumHeapSize(bytes);
    }
    return kibibytes(objectHeap().maximumSize);
}

// 205: the minimum heap size, below which a sweep does not shrink the heap.
Slot minimumHeap(int32_t value, bool get) {
    if (!objectHeapExists()) return 0;
    if (!get) setMinimumHeapSize(int64_t{value} * KIB);
    return kibibytes(objectHeap().minimumSize);
}

}  // namespace

Slot vmGetSetVMValue(Slot* args) {
    int32_t type = argInt(args, 0), value = argInt(args, 1);
    bool get = argBool(args, 2);
    StoredValues& v = stored();
    switch (type) {
    case 2:
        if (!get) v.simulateInputPanel = value != 0;
        return static_cast<Slot>(v.simulateInputPanel);
    case 4:
        return launchOptions().vmFlags;
    case 10:
        v.keyboardFlag = value != 0;
        return static_cast<Slot>(v.keyboardFlag);
    case 20:
        if (!get) launchOptions().vmFlags |= static_cast<uint32_t>(value);
        return get ? 0 : launchOptions().vmFlags;
    case 21:
        if (!get) launchOptions().vmFlags &= ~static_cast<uint32_t>(value);
        return get ? 0 : launchOptions().vmFlags;
    case 23:
    case 24:
        return 0;   // no soft key bar on this platform
    case 100:
    case 101:
    case 102: {
        // The event queue's merge delays of pointer moves, resizes and paints.
        gui::CoalescingDelays& d = gui::coalescingDelays();
        int& delay = type == 100 ? d.move : type == 101 ? d.resize : d.paint;
        if (!get) delay = value;
        return static_cast<Slot>(delay);
    }
    case 200:
        if (!get || !objectHeapExists()) return 0;
        return objectHeap().entryCount - objectHeap().freeEntryCount;
    case 201:
        return get ? static_cast<Slot>(liveThreadCount()) : 0;
    case 202:
        if (!get || !objectHeapExists()) return 0;
        return static_cast<Slot>(clampToInt(16 * static_cast<int64_t>(objectHeap().entryCount) + objectHeap().heapUsed));
    case 203:
        return get ? static_cast<Slot>(clampToInt(static_cast<int64_t>(classMemoryHandedOut()))) : 0;
    case 204:   // (a negative size changes nothing)
        return maximumHeap(value, get || value < 0);
    case 205:
        return minimumHeap(value, get || value < 0);
    case 206:   // the heap's present (committed) size
        return get && objectHeapExists() ? kibibytes(objectHeap().heapSize) : 0;
    default:
        return 0;
    }
}

}  // namespace kiv::natives
