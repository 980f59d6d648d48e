// Call-ins: native code running Java methods through the interpreter, and
// the reusable JavaCall record natives use to call a method by name.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "classload/runtime_class.h"
#include "engine/slot.h"
#include "memory/object_handle.h"

namespace kiv {

// Runs `method` of `cls` on the SystemStack (a nested activation). The caller
// reads the result cell (low word), ReturnCell (high word) and PendingException.
void callMethod(RuntimeClass* cls, RuntimeMethod* method, const Slot* args, int count, Slot* result);

class JavaCall {
public:
    // Finds the method on the first call (own methods, or inherited ones when
    // `searchInherited`), makes `object` the target and slot 0.
    void setTarget(ObjectHandle object, std::string_view name, std::string_view descriptor);
    void prepare(RuntimeMethod* method, RuntimeClass* cls, ObjectHandle target, const Slot* slots, int count);
    void addSlot(Slot value) { slots_.push_back(value); }
    void addLong(int64_t value);
    // Calls the method on the interpreter's thread; records the exception (left pending).
    void invokeHere();
    int64_t resultLong();
    Slot result() const { return value_[0]; }

    bool searchInherited = false;
    RuntimeMethod* method = nullptr;
    RuntimeClass* cls = nullptr;
    ObjectHandle target = 0;
    bool isStatic = false;
    ObjectHandle exception = 0;      // raised by the last call, or 0
    std::string exceptionMessage;    // its message text

private:
    std::vector<Slot> slots_;
    Slot value_[2] = {0, 0};
};

}  // namespace kiv
