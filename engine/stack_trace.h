// Stack traces: the walk over interpreter frames and its text form, stored in
// a Throwable's `stackTrace` field or written to the debug output.
#pragma once
#include <string>

#include "memory/object_handle.h"

namespace kiv {

struct VmThread;

// Trace of the current stack. With a throwable the text goes into its
// `stackTrace` field; without one it is written to the debug output. The
// first `skip` frames are left out.
void captureStackTrace(ObjectHandle throwable, int skip = 0);

// The same over a suspended thread's saved ThreadStack.
void captureThreadStackTrace(VmThread* thread, ObjectHandle throwable);

// The `message` and `stackTrace` fields of a Throwable (0 when unset).
ObjectHandle throwableMessage(ObjectHandle throwable);
ObjectHandle throwableStackTrace(ObjectHandle throwable);

// Writes the pending exception to the debug output and clears it. Returns true.
bool reportPendingException();

}  // namespace kiv
