// Monitors: a table from object handle to (owner, recursion count). Entry by
// the owner counts recursion; entry by another thread reports MUST_WAIT.
#include "engine/monitors.h"

#include <unordered_map>

namespace kiv {

namespace {
// Owner and recursion depth of one held monitor; count 0 means free.
struct MonitorRecord {
    VmThread* owner = nullptr;
    int count = 0;
};
std::unordered_map<ObjectHandle, MonitorRecord>& monitorTable() {
    static std::unordered_map<ObjectHandle, MonitorRecord> table;
    return table;
}
}  // namespace

MonitorEnter monitorEnter(ObjectHandle object, VmThread* thread) {
    // operator[] adds a free record for an unseen object, so the first entry takes it at once.
    MonitorRecord& record = monitorTable()[object];
    if (record.count == 0) {
        record.owner = thread;
        record.count = 1;
        return MonitorEnter::ACQUIRED;
    }
    // Another thread holds it; nothing changes and MUST_WAIT is returned.
    if (record.owner != thread) return MonitorEnter::MUST_WAIT;
    ++record.count;
    return MonitorEnter::ACQUIRED;
}

bool monitorExit(ObjectHandle object, VmThread* thread) {
    auto& table = monitorTable();
    auto it = table.find(object);
    if (it == table.end() || it->second.count == 0 || it->second.owner != thread) return false;
    // The record is erased at depth 0, so monitorOwner and monitorCount then give nullptr and 0.
    if (--it->second.count == 0) table.erase(it);
    return true;
}

VmThread* monitorOwner(ObjectHandle object) {
    auto& table = monitorTable();
    auto it = table.find(object);
    return it == table.end() ? nullptr : it->second.owner;
}

int monitorCount(ObjectHandle object) {
    auto& table = monitorTable();
    auto it = table.find(object);
    return it == table.end() ? 0 : it->second.count;
}

// Drops every level at once and returns the depth, or 0 when thread is not the owner;
// monitorAcquire with that count restores the same depth.
int monitorReleaseAll(ObjectHandle object, VmThread* thread) {
    auto& table = monitorTable();
    auto it = table.find(object);
    if (it == table.end() || it->second.owner != thread) return 0;
    int count = it->second.count;
    table.erase(it);
    return count;
}

bool monitorAcquire(ObjectHandle object, VmThread* thread, int count) {
    MonitorRecord& record = monitorTable()[object];
    if (record.count != 0 && record.owner != thread) return false;
    record.owner = thread;
    // A count of 0 or less still takes one level.
    record.count = count > 0 ? count : 1;
    return true;
}

void forgetMonitor(ObjectHandle object) { monitorTable().erase(object); }

}  // namespace kiv
