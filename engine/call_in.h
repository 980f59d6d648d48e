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
    // Calls the method from any OS thread, which need not hold the VM lock.
    // On the interpreter's thread this is invokeHere. From another thread the
    // call goes to a Java thread while this one waits without the VM lock;
    // the exception (not left pending) is recorded in the call. False when
    // the method raised, or when the VM is exiting (then `exception` is 0 and
    // `vmExiting` is set: nothing of the VM may be touched any more).
    bool invoke();
    int64_t resultLong();
    Slot result() const { return value_[0]; }
    Slot resultHigh() const { return value_[1]; }

    bool searchInherited = false;
    RuntimeMethod* method = nullptr;
    RuntimeClass* cls = nullptr;
    ObjectHandle target = 0;
    bool isStatic = false;
    ObjectHandle exception = 0;      // raised by the last call, or 0
    std::string exceptionMessage;    // its message text
    bool vmExiting = false;          // the last invoke failed because the VM is exiting

private:
    std::vector<Slot> slots_;
    Slot value_[2] = {0, 0};
};

}  // namespace kiv
