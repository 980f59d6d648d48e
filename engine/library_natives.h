// Natives implemented by native libraries: the symbol found for a method and
// the NativeFunction that calls it with the KniEnvironment and a KniCallRecord.
#pragma once
#include "classload/runtime_class.h"

struct KniEnvironment;

namespace kiv {

void registerLibraryNative(RuntimeMethod* method, void* symbol);
// The NativeFunction of every library native: finds the symbol of the
// current native method and calls it, on a native-call worker while the
// calling Java thread waits, or here when the function was exported under
// the second name form or the caller cannot wait (the system thread).
Slot callLibraryNative(Slot* args);
// The VM's service table handed to libraries.
KniEnvironment* kniEnvironment();
// The exception a library left pending on the calling thread, which does
// not run the interpreter; the caller takes over its hold (dropHeldObject).
ObjectHandle takeLibraryThreadException();
// Calls a freshly loaded library's start-up entries.
void startNativeLibrary(void* libraryHandle);
// Makes the native library list call startNativeLibrary for every library it
// loads (and for those loaded before).
void installNativeLibraryStartHook();

}  // namespace kiv
