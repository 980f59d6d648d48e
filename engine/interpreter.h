// The interpreter entry. `interpret` runs a method (or resumes a green
// thread's time slice when given a VmThread and no class).
#pragma once
#include "engine/slot.h"

namespace kiv {

struct RuntimeClass;
struct RuntimeMethod;
struct VmThread;

extern Slot ReturnCell;   // upper slot of a 64-bit result

// Runs `method` of `cls` with `argCount` argument slots. The low result word
// goes to `result` when given. An escaping exception stays in PendingException.
void interpret(RuntimeClass* cls, RuntimeMethod* method, const Slot* args, int argCount,
               Slot* result, VmThread* thread);

}  // namespace kiv
