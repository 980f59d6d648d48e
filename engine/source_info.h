// Source positions for stack traces: a class's SourceFile name and the line
// number of a code offset from a method's LineNumberTable.
#pragma once
#include <cstdint>
#include <string_view>

#include "classload/runtime_class.h"

namespace kiv {

// The SourceFile attribute's text, empty when the class has none.
std::string_view sourceFileName(const RuntimeClass* cls);
// The line of the last table entry (in table order, stopping at the first
// entry that starts beyond the offset) whose start is <= offset; 0 when none.
int lineNumberAt(const RuntimeMethod* method, uint32_t offset);

}  // namespace kiv
