// String helpers beyond the basic creation functions of memory/objects.h.
// A java/lang/String holds its text in slot 0 (`chars`, a char[]) and its
// intern mark in slot 1 (`interned`, boolean).
#pragma once
#include <cstddef>
#include <cstdint>

#include "memory/object_handle.h"

namespace kiv {

struct RuntimeClass;

constexpr int STRING_CHARS_SLOT = 0;
constexpr int STRING_INTERNED_SLOT = 1;

// java/lang/String, found with findClass once it can be loaded; nullptr
// before that, and string creation returns 0 meanwhile. bootVm (or a test)
// may hand it over directly; nullptr makes the next use look it up again.
RuntimeClass* stringClass();
void setStringClass(RuntimeClass* cls);

// newString with the chars left zero; *chars receives their address, valid
// until the next allocation, for the caller to fill.
ObjectHandle newStringForFilling(int32_t count, uint16_t** chars);
// One char per byte of a NUL-terminated 8-bit text.
ObjectHandle newStringLatin1(const char* text);
// A new String with its own copy of the chars of `string`.
ObjectHandle copyString(ObjectHandle string);
// The char[] of a String, 0 when `string` is not a String with chars.
ObjectHandle stringCharsArray(ObjectHandle string);
// Every "/" in the String's chars becomes "." (class names to Java form).
void dotClassName(ObjectHandle string);
// A String[] of `count` Strings decoded from modified UTF-8 texts, filled in
// order; filling stops at the first null text or failed string, leaving the
// rest null. 0 when the array itself could not be made.
ObjectHandle newStringArray(const char* const* texts, size_t count);

}  // namespace kiv
