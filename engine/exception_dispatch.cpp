// Handler search over a method's exception table, and the report that
// precedes a StackOverflowError.
#include "classload/class_lookup.h"
#include "engine/exceptions.h"
#include "engine/interpreter_internal.h"
#include "engine/resolve.h"
#include "engine/stack_trace.h"
#include "platform/console.h"
#include "memory/objects.h"

namespace kiv {

int32_t findExceptionHandler(RuntimeMethod* method, RuntimeClass* cls, uint32_t position,
                             ObjectHandle exception) {
    const MethodExtras* extras = method->extras;
    if (!extras || !extras->exceptionTable) return -1;
    RuntimeClass* thrownClass = classOf(exception);
    for (uint16_t i = 0; i < extras->exceptionTableLength; ++i) {
        const ExceptionTableEntry& entry = extras->exceptionTable[i];
        if (position < entry.startPc || position >= entry.endPc) continue;
        if (entry.catchType == 0) return entry.handlerPc;
        // A catch class that cannot be resolved does not match.
        RuntimeClass* catchClass = resolveClassRef(cls, entry.catchType, false);
        PendingException = 0;
        if (catchClass && thrownClass && isAssignable(thrownClass, catchClass)) return entry.handlerPc;
    }
    return -1;
}

// The overflowing stack is thousands of frames deep: its trace is only built
// when debug output goes somewhere. The StackOverflowError itself is an
// ordinary exception that the program may catch.
void reportStackOverflow() {
    if (platform::debugOutputEnabled()) captureStackTrace(0, 0);
}

}  // namespace kiv
