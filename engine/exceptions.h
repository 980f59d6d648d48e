// Raising Java exceptions from the VM and its natives. Every failure inside the
// engine and the natives becomes a pending Java exception raised by class name
// and message; nothing unwinds through native code.
#pragma once
#include <string_view>

#include "memory/object_handle.h"

namespace kiv {

extern ObjectHandle PendingException;   // exception being propagated, 0 when none
extern ObjectHandle LastThrown;         // most recent exception given to a handler search

// Makes an instance of `className` (internal form) without running a
// constructor, stores `message` in Throwable.message and makes it pending.
// Returns the exception handle, 0 when it could not be made.
ObjectHandle throwException(std::string_view className, const char* message = nullptr);
ObjectHandle throwException(std::string_view className, std::string_view message);
ObjectHandle throwExceptionString(std::string_view className, ObjectHandle message);

}  // namespace kiv
