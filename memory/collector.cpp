// collect(): marks from the roots, sweeps, unloads the classes of dead class
// loaders and gives back memory the heap no longer needs.
#include "memory/collector.h"

#include <string>

#include "classload/class_lookup.h"
#include "classload/class_tables.h"
#include "engine/engine_roots.h"
#include "engine/vm_threads.h"
#include "memory/collector_internal.h"
#include "memory/finalize_queue.h"
#include "memory/intern_table.h"
#include "memory/native_root_stack.h"
#include "memory/notification_queue.h"
#include "memory/objects.h"
#include "memory/references.h"
#include "memory/resource_cache.h"
#include "memory/weak_set.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/program_paths.h"

namespace kiv {

namespace {

uint32_t collections = 0;
bool emergency = false;
bool collecting = false;
int stressSetting = -1;   // -1: not read from the environment yet
bool verbose = false;

void reportCollection(bool lastChance, int64_t usedBefore, int64_t startNanos) {
    const ObjectHeap& heap = objectHeap();
    int64_t micros = (platform::monotonicNanos() - startNanos) / 1000;
    std::string line = "[gc #" + std::to_string(collections) + (lastChance ? " full (last chance) " : " full ") +
                       std::to_string(usedBefore / 1024) + "K->" + std::to_string(heap.heapUsed / 1024) + "K heap " +
                       std::to_string(heap.heapSize / 1024) + "K, " + std::to_string(micros) + " us]\n";
    platform::writeStdout(line.data(), line.size());
}

void markRoot(uint32_t value, void*) {
    if (isHandle(value)) markObject(value);
}

// Static fields hold ints and handles alike; a value in the handle range is
// taken as a reference whatever the field's type.
void markStatics() {
    forEachLoadedClass([](RuntimeClass* cls) {
        for (uint16_t i = 0; i < cls->fieldCount; ++i) {
            const RuntimeField& f = cls->fields[i];
            if ((f.flags & ACC_STATIC) && f.staticStorage) markRoot(f.staticStorage[0], nullptr);
        }
    });
}

// Object hash tables hold their values (and key names, whose handles must
// stay unique while a node compares them) strongly and their key objects
// weakly; weak sets flag their members and soft sets also keep them while
// memory is not short.
void markWeakContainers() {
    for (ObjectHashTable* table : allObjectHashTables())
        table->forEachNode([](ObjectHandle object, ObjectHandle name, ObjectHandle value) {
            markRoot(value, nullptr);
            markRoot(name, nullptr);
            gc::flagWeaklyReferenced(object);
        });
    for (WeakSetRecord* set : allWeakSets())
        for (ObjectHandle member : set->members()) {
            gc::flagWeaklyReferenced(member);
            if (set->soft() && !emergency) markRoot(member, nullptr);
        }
}

void markRoots() {
    forEachEngineRoot(markRoot, nullptr);
    for (uint32_t value : nativeRootStackContents()) markRoot(value, nullptr);
    forEachInternedString([](ObjectHandle h) { markRoot(h, nullptr); });
    markStatics();
    // A native call may deliver an object as its result.
    for (VmThread* t = firstVmThread(); t; t = t->next)
        if (t->alive) markRoot(t->context.resultLow, nullptr);
    forEachAwaitingFinalization(markRoot, nullptr);
    forEachQueuedReference([](ObjectHandle h) { markRoot(h, nullptr); });
    markWeakContainers();
    forEachPendingNotification(markRoot, nullptr);
    markRoot(finalizerThreadObject(), nullptr);
}

// Classes defined by a class loader that did not survive go with it.
void unloadDeadLoaderClasses() {
    removeLoaderClassesIf([](RuntimeClass* cls) { return cls->loader != 0 && !storageOf(cls->loader); },
                          [](RuntimeClass* cls) { unloadClass(cls); });
}

// Keeps at most twice what is occupied (storage and entries).
void shrinkToOccupancy() {
    ObjectHeap& heap = objectHeap();
    int64_t occupied = 2 * (heap.heapUsed + int64_t{16} * heap.entryCount);
    if (occupied < heap.heapSize) resizeObjectHeap((occupied / 16 + 1) * 16);
}

}  // namespace

uint32_t gcCount() { return collections; }
void setEmergencyCollection(bool on) { emergency = on; }
bool emergencyCollection() { return emergency; }

void collect() {
    // Free hooks and wake-ups run inside the sweep; none of them may start
    // another collection, and the heap must exist.
    if (collecting || !objectHeapExists()) {
        emergency = false;
        return;
    }
    collecting = true;
    ++collections;
    const bool lastChance = emergency;
    const int64_t usedBefore = objectHeap().heapUsed;
    const int64_t startNanos = verbose ? platform::monotonicNanos() : 0;
    markRoots();
    gc::sweep();
    emergency = false;
    unloadDeadLoaderClasses();
    shrinkToOccupancy();
    collecting = false;
    if (verbose) reportCollection(lastChance, usedBefore, startNanos);
}

void setVerboseCollections(bool on) { verbose = on; }

bool gcStressEnabled() {
    if (stressSetting < 0) {
        bool found = false;
        stressSetting = platform::environmentVariable("KIV_GC_STRESS", &found) == "1" ? 1 : 0;
    }
    return stressSetting == 1;
}

void setGcStress(bool on) { stressSetting = on ? 1 : 0; }

void resetCollectorState() {
    clearFinalizeQueue();
    clearNotificationQueue();
    resetReferenceRegistry();
    for (WeakSetRecord* set : allWeakSets()) set->clear();
    for (ObjectHashTable* table : allObjectHashTables()) table->clear();
    emergency = false;
}

}  // namespace kiv
