// The check of a method's bytecode before its first run (see code_check.cpp).
#pragma once
#include "classload/runtime_class.h"

namespace kiv {

// Checks the code of a bytecode method; true when the dispatch loop can run it.
bool checkCode(RuntimeMethod* method, RuntimeClass* cls);
// As checkCode, remembered per method so each method is checked once.
bool codeChecked(RuntimeMethod* method, RuntimeClass* cls);

}  // namespace kiv
