// Definitions of the interpreter's VM-globals and the lookup of the static
// fields `current` and `system` of java/lang/Thread.
#include "engine/interpreter_state.h"

#include "classload/class_lookup.h"
#include "engine/interpreter.h"

namespace kiv {

int doubleWordOrder = 0;
Slot ReturnCell = 0;
uint32_t CurrentInstruction = 0;
uint8_t SuspendRequest = 0;
RuntimeMethod* CurrentNativeMethod = nullptr;
RuntimeClass* CurrentNativeClass = nullptr;
InterpreterContext* CurrentContext = nullptr;
VmThread* CurrentThread = nullptr;
int InterpreterErrorCode = 0;
bool NativeInitRequestsAllowed = false;
RuntimeClass* NativeInitRequest = nullptr;
RuntimeField* ThreadCurrentField = nullptr;
RuntimeField* ThreadSystemField = nullptr;

// Returns early once both fields are cached; when java/lang/Thread is not loaded yet it returns
// false and later calls look again, and a field found on one call stays cached even if the other
// was not.
bool locateThreadFields() {
    if (ThreadCurrentField && ThreadSystemField) return true;
    RuntimeClass* thread = findClass("java/lang/Thread");
    if (!thread) return false;
    ThreadCurrentField = findField(thread, "current", "Ljava/lang/Thread;", false, nullptr);
    ThreadSystemField = findField(thread, "system", "Ljava/lang/Thread;", false, nullptr);
    return ThreadCurrentField && ThreadSystemField;
}

// Returns 0 until ThreadSystemField is located and has static storage; otherwise the handle is
// read from that field's first static slot.
ObjectHandle systemThreadObject() {
    if (!ThreadSystemField || !ThreadSystemField->staticStorage) return 0;
    return ThreadSystemField->staticStorage[0];
}

}  // namespace kiv
