// Binding native methods to functions: the built-in NativeMethodTable keyed by
// the native hash, library exports named "Kni_...", and the two fallbacks.
#pragma once
#include <cstdint>
#include <string_view>

#include "classload/runtime_class.h"

namespace kiv {

// The hash of a native: high half from the class name, low half from the
// method name and descriptor (bytes counted as signed 8-bit values).
uint32_t nativeHash(std::string_view className, std::string_view methodName,
                    std::string_view descriptor);

// The built-in function registered under `hash`, nullptr when none.
NativeFunction findBuiltinNative(uint32_t hash);

// At class load: binds a native method of a system class from the built-in
// table (or leaves its slot empty).
void bindAtLoad(RuntimeClass* cls, RuntimeMethod* method);

// At the first call of a native whose slot is empty: library exports, then the
// "kiv/" fallback. Stores and returns the function; nullptr when none.
NativeFunction bindAtCall(RuntimeClass* cls, RuntimeMethod* method);

// At class load: the release hook the fixed hook table gives a class by its
// exact name, nullptr when it has none of its own (class loading then
// inherits the superclass's hook).
ClassHook findReleaseHook(std::string_view className);

// Fallback natives: return 0, or raise UnsatisfiedLinkError and return 0.
Slot stubZero(Slot* args);
Slot stubUnsatisfied(Slot* args);

}  // namespace kiv
