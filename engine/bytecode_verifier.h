// The type check of a method's bytecode before its first run (see
// bytecode_verifier.cpp). It runs after the structural check of code_check.cpp.
#pragma once
#include <string>

#include "classload/runtime_class.h"

namespace kiv {

// Checks the types every instruction of `method` works on. Empty when the
// code is sound, otherwise the VerifyError message (reason, then class,
// method and offset).
std::string verifyMethodTypes(RuntimeMethod* method, RuntimeClass* cls);

// Whether classes of the VM's own library are verified too (-Xverify:all);
// by default they are trusted, since they are built with the VM.
void setVerifyLibraryClasses(bool on);
bool verifyLibraryClasses();

// RuntimeClass::kind bit of the proxy classes the library generates: only
// their code may use the VM-private proxy opcodes.
constexpr uint16_t KIND_PROXY = 0x0002;

}  // namespace kiv
