// Native of kiv/sys/ClassCounter: nativeOp(op, a, b) on the counter's table,
// whose peer id is kept in its `nativeCounter` field.
#include <string>

#include "classload/class_lookup.h"
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "memory/object_flags.h"
#include "memory/object_tracking.h"
#include "memory/peer_table.h"

namespace kiv::natives {

namespace {

enum CounterOp : int32_t { OP_CREATE = 0, OP_RECOUNT = 1, OP_DIFFERENCES = 2 };

class InstanceCountTable final : public PlatformObject {
public:
    InstanceCounts counts;
};

// The slot of `nativeCounter`, or -1 when the class has no such field.
int counterSlot(ObjectHandle counter) {
    RuntimeClass* cls = classOf(counter);
    RuntimeField* field = cls ? findField(cls, "nativeCounter", "I", true, nullptr) : nullptr;
    return field && !(field->flags & ACC_STATIC) ? field->slot : -1;
}

// "name = increase, " for every class whose count grew since the table was
// last counted, in the order the current heap lists them.
std::string differences(const InstanceCounts& before, const InstanceCounts& now) {
    std::string text;
    for (const auto& [name, count] : now) {
        uint32_t old = 0;
        for (const auto& [oldName, oldCount] : before)
            if (oldName == name) {
                old = oldCount;
                break;
            }
        if (count > old) text += name + " = " + std::to_string(count - old) + ", ";
    }
    return text;
}

}  // namespace

Slot classCounterNativeOp(Slot* args) {
    ObjectHandle counter = argObject(args, 0);
    int slot = counterSlot(counter);
    if (slot < 0) return 0;
    const uint32_t field = static_cast<uint32_t>(slot);
    int32_t op = argInt(args, 1);
    if (op == OP_CREATE) {
        auto* table = new InstanceCountTable();
        uint32_t id = registerPeer(table);
        if (id == 0) {
            dropPeerReference(table);
            return 0;
        }
        if (PlatformObject* old = peerById(readSlot(counter, field))) dropPeerReference(old);
        writeSlot(counter, field, id);
        return 0;
    }
    auto* table = peerAs<InstanceCountTable>(readSlot(counter, field));
    if (!table) return 0;
    if (op == OP_RECOUNT) {
        table->counts = countInstances();
        return 0;
    }
    if (op == OP_DIFFERENCES) return newStringUtf8(differences(table->counts, countInstances()));
    return 0;
}

}  // namespace kiv::natives
