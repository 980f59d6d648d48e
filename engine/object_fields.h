// Reading and writing instance fields of library objects by field name, for
// natives and VM code that use a few fields of a class whose slot numbers the
// class library decides. Lookups are not cached here; callers cache the
// RuntimeField when they are on a hot path.
#pragma once
#include <string_view>

#include "classload/runtime_class.h"
#include "memory/object_handle.h"

namespace kiv {

// The field `name` (any descriptor when `descriptor` is empty) of the object's
// class or a superclass; nullptr when absent or when the object is no plain object.
RuntimeField* instanceField(ObjectHandle object, std::string_view name, std::string_view descriptor = {});
// Slot address of the field in the object, nullptr when absent.
Slot* fieldSlot(ObjectHandle object, std::string_view name, std::string_view descriptor = {});
Slot readField(ObjectHandle object, std::string_view name, Slot fallback = 0);
bool writeField(ObjectHandle object, std::string_view name, Slot value);

}  // namespace kiv
