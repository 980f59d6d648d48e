// Natives of kiv/util/LinkedListElement: walks along the `next` and `prev`
// fields of list elements.
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "engine/object_fields.h"

namespace kiv::natives {

namespace {
// Follows `field` n times (n < 0: to the end). Early end: nullptr for n >= 0
// (or `start` when `startOnEarlyEnd`), the last element reached for n < 0.
ObjectHandle walk(ObjectHandle start, int32_t n, const char* field, bool startOnEarlyEnd) {
    if (!start) return 0;
    ObjectHandle at = start;
    for (int32_t i = 0; n < 0 || i < n; ++i) {
        ObjectHandle next = readField(at, field);
        if (!next) return n < 0 ? at : (startOnEarlyEnd ? start : 0);
        at = next;
    }
    return at;
}
}  // namespace

Slot linkedListGetNext(Slot* args) { return walk(argObject(args, 0), argInt(args, 1), "next", false); }
Slot linkedListGetPrev(Slot* args) { return walk(argObject(args, 0), argInt(args, 1), "prev", true); }

Slot linkedListCountInRange(Slot* args) {
    ObjectHandle first = argObject(args, 0), last = argObject(args, 1);
    if (!first) return last ? 1 : 0;
    Slot count = 0;
    for (ObjectHandle at = first; at; at = readField(at, "next")) {
        ++count;
        if (at == last) break;
    }
    return count;
}

}  // namespace kiv::natives
