// Finding, loading, linking and initialising classes by name, and reading
// names and constants out of class bytes.
#pragma once
#include <cstdint>
#include <string_view>

#include "classload/runtime_class.h"

namespace kiv {

// The class named (internal form, "/" separators), loading and initialising it
// when needed; nullptr without raising when it cannot be found.
RuntimeClass* findClass(std::string_view name);
// As findClass; raises java/lang/NoClassDefFoundError (name as message) when
// nothing is pending. "java/lang/Object" is returned as nullptr silently.
RuntimeClass* findClassOrThrow(std::string_view name);

// Name or text of a constant: a Utf8 directly, other kinds through their name
// (class name, member name). Index 0 gives the empty text.
std::string_view constantName(uint16_t index, const RuntimeClass* cls);
// A member reference's name and descriptor (Fieldref, Methodref, InterfaceMethodref, NameAndType).
std::string_view memberName(uint16_t index, const RuntimeClass* cls);
std::string_view memberDescriptor(uint16_t index, const RuntimeClass* cls);
std::string_view methodName(const RuntimeMethod* m);
std::string_view methodDescriptor(const RuntimeMethod* m);
std::string_view fieldName(const RuntimeField* f, const RuntimeClass* cls);
std::string_view fieldDescriptor(const RuntimeField* f, const RuntimeClass* cls);

// Registries: class ids (object header words) and method ids (frame slots).
RuntimeClass* classByRegistryId(uint32_t id);
RuntimeMethod* methodByRegistryId(uint32_t id);

// Linking results.
Slot resolveConstant(RuntimeClass* cls, uint16_t index);
struct MethodRef {
    RuntimeMethod* method = nullptr;
    RuntimeClass* owner = nullptr;
};
MethodRef methodByNumber(RuntimeClass* cls, int index);
// Searches own methods (and, with inherited, the method table and the
// interfaces). A descriptor ending in ")" matches any return type.
MethodRef lookupMethod(RuntimeClass* cls, std::string_view name, std::string_view descriptor,
                       bool withInherited);
RuntimeField* findField(RuntimeClass* cls, std::string_view name, std::string_view descriptor,
                        bool searchSuperclasses, RuntimeClass** owner);
// Runs the static initialisers of cls and its ancestors that have not started;
// false with an exception pending when one failed.
bool initialiseClass(RuntimeClass* cls);

}  // namespace kiv
