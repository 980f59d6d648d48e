// Converting the texts the entry points receive into the VM's 8-bit form,
// modified UTF-8 (class-file strings, image names, command lines).
#pragma once
#include <string>
#include <string_view>

namespace kiv {

// 16-bit text (as hosting programs pass it) to modified UTF-8; stops at the
// first 0 char.
std::string modifiedUtf8FromUtf16(const char16_t* text);

// UTF-8 (as the process arguments arrive) to modified UTF-8: characters
// beyond 16 bits become surrogate pairs. A byte that does not start a valid
// sequence stands for the char of its own value, so every argument survives.
std::string modifiedUtf8FromUtf8(std::string_view text);

}  // namespace kiv
