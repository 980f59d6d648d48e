// The VM boot: loads the core classes, makes the system thread, and
// constructs the class library's launcher for the main class.
#pragma once
#include <cstdint>
#include <string>

#include "memory/object_handle.h"

namespace kiv {

struct RuntimeClass;
struct RuntimeMethod;

// The classes and members the boot remembers for the rest of the VM. A class
// that could not be loaded is nullptr.
struct CoreClasses {
    RuntimeClass* object = nullptr;
    RuntimeMethod* objectFinalize = nullptr;   // tells which classes override finalize
    RuntimeClass* thread = nullptr;
    RuntimeClass* string = nullptr;
    RuntimeClass* stringBuffer = nullptr;
    RuntimeClass* classClass = nullptr;
    RuntimeClass* reference = nullptr;
    RuntimeClass* cache = nullptr;
    RuntimeClass* wrapper = nullptr;
    RuntimeClass* outOfMemoryError = nullptr;
    int64_t outOfMemoryErrorSize = 0;          // 4 + 4 x its instance slots
    ObjectHandle finalizerThread = 0;
};
CoreClasses& coreClasses();

// The main class the boot runs when none is named.
inline constexpr const char* DEFAULT_MAIN_CLASS = "StartKiv";
// What runs instead when no class "StartKiv" exists.
inline constexpr const char* FALLBACK_MAIN_CLASS = "kiv/sys/Vm";

// Boots the VM with `mainClassName` ("." or "/" separators) and the program
// arguments of the launch options. Does nothing unless memory is ready.
// Sets VmErrorCode 29 when the class library is missing and 27 when the main
// class or the launcher cannot be made while an exception is pending.
void bootVm(const std::string& mainClassName);

}  // namespace kiv
