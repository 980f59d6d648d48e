// The built-in methods of arrays. Arrays have no RuntimeClass, so the eleven
// methods every object answers are kept for them as RuntimeMethod records
// without an owner (public native, name and descriptor in `builtinText`),
// made on the first lookup.
#pragma once
#include <string_view>

#include "classload/runtime_class.h"

namespace kiv {

// The built-in array method with that name and descriptor, or nullptr.
RuntimeMethod* findArrayMethod(std::string_view name, std::string_view descriptor);

// The natives behind them (slot 0 is the array). toString, equals, hashCode
// and finalize are defined with the table; getClass, clone, wait and notify
// are defined by the engine beside the monitor, reflection and memory
// functions they call.
Slot arrayToString(Slot* args);       // "toString()Ljava/lang/String;"
Slot arrayGetClass(Slot* args);       // "getClass()Ljava/lang/Class;"
Slot arrayFinalize(Slot* args);       // "finalize()V"
Slot arrayEquals(Slot* args);         // "equals(Ljava/lang/Object;)Z"
Slot arrayHashCode(Slot* args);       // "hashCode()I"
Slot arrayClone(Slot* args);          // "clone()Ljava/lang/Object;"
Slot arrayWait(Slot* args);           // "wait()V"
Slot arrayWaitTimed(Slot* args);      // "wait(J)V": a negative time counts as 0
Slot arrayWaitTimedNanos(Slot* args); // "wait(JI)V": as wait(J), the int is ignored
Slot arrayNotify(Slot* args);         // "notify()V"
Slot arrayNotifyAll(Slot* args);      // "notifyAll()V"

}  // namespace kiv
