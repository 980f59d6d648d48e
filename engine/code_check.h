// The check of a method's bytecode before its first run (see code_check.cpp).
#pragma once
#include <string>

#include "classload/runtime_class.h"

namespace kiv {

// Checks the code of a bytecode method, its structure and then its types;
// empty when the dispatch loop can run it, otherwise the VerifyError message.
std::string checkCode(RuntimeMethod* method, RuntimeClass* cls);
// As checkCode, remembered per method so each method is checked once; true
// when the method may run. While checking, the current interpreter stack's
// top is raised to at least `keepTop` (the caller's new frame and arguments).
bool codeChecked(RuntimeMethod* method, RuntimeClass* cls, uint32_t keepTop = 0);
// The message of a method codeChecked refused (empty for others).
std::string codeCheckFailure(const RuntimeMethod* method);
// Length of the instruction at `pc` of `code`, 0 when it is undefined or does not fit.
uint32_t instructionLength(const uint8_t* code, uint32_t length, uint32_t pc);

}  // namespace kiv
