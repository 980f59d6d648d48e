// MonitorRecords and their lookup. Records live in one table that only
// grows; an object's HandleEntry keeps the index (+1) of its record, so a
// record stays with the entry and serves the entry's next object too. Every
// caller holds the VM lock (Java code, natives, the collector), which guards
// the table: an uncontended enter or exit takes no OS lock.
#include <deque>
#include <new>

#include "memory/allocation.h"
#include "memory/object_heap.h"
#include "memory/objects.h"
#include "natives/reflect/class_objects.h"
#include "threads/monitors.h"

namespace kiv {

namespace {

std::deque<MonitorRecord>& records() {
    static std::deque<MonitorRecord> table;
    return table;
}

// The one-entry lookup caches.
ObjectHandle cachedObject = 0;
MonitorRecord* cachedRecord = nullptr;
RuntimeClass* cachedClass = nullptr;
MonitorRecord* cachedClassRecord = nullptr;

MonitorRecord* recordAt(uint32_t index) {
    auto& table = records();
    return index >= 1 && index <= table.size() ? &table[index - 1] : nullptr;
}

// Every field but the object is cleared: the entry now serves another object.
void clearRecord(uint32_t index) {
    MonitorRecord* record = recordAt(index);
    if (!record) return;
    ObjectHandle object = record->object;
    *record = MonitorRecord{};
    record->object = object;
    if (cachedRecord == record) cachedObject = 0, cachedRecord = nullptr;
    if (cachedClassRecord == record) cachedClass = nullptr, cachedClassRecord = nullptr;
}

void installReuseHook() {
    static bool installed = false;
    if (!installed) {
        setMonitorReuseHook(clearRecord);
        installed = true;
    }
}

}  // namespace

MonitorRecord* monitorOf(ObjectHandle object) {
    if (!storageOf(object)) return nullptr;
    HandleEntry* entry = handleEntry(objectHeap(), entryIndexOf(object));
    if (object == cachedObject && cachedRecord && entry->monitor != 0 && cachedRecord == recordAt(entry->monitor))
        return cachedRecord;
    installReuseHook();
    MonitorRecord* record = recordAt(entry->monitor);
    if (!record) {
        auto& table = records();
        try {
            table.emplace_back();
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
        entry->monitor = static_cast<uint32_t>(table.size());
        record = &table.back();
    }
    record->object = object;
    cachedObject = object;
    cachedRecord = record;
    return record;
}

MonitorRecord* monitorOfClass(RuntimeClass* cls) {
    if (cls && cls == cachedClass) return cachedClassRecord;
    ObjectHandle classObject = cls ? classObjectOf(cls) : 0;
    MonitorRecord* record = classObject ? monitorOf(classObject) : nullptr;
    if (record) {
        cachedClass = cls;
        cachedClassRecord = record;
    }
    return record;
}

VmThread* monitorOwner(ObjectHandle object) {
    if (!storageOf(object)) return nullptr;
    MonitorRecord* record = recordAt(handleEntry(objectHeap(), entryIndexOf(object))->monitor);
    return record ? record->owner : nullptr;
}

void forgetMonitor(ObjectHandle object) {
    if (object < FIRST_HANDLE || !objectHeapExists()) return;
    uint32_t index = entryIndexOf(object);
    if (index >= objectHeap().entryCount) return;
    clearRecord(handleEntry(objectHeap(), index)->monitor);
}

}  // namespace kiv
