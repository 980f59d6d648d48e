// Finding, loading, linking and initialising classes by name, and reading
// names and constants out of class bytes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "classload/runtime_class.h"

namespace kiv {

// The class named (internal form, "/" separators), loading and initialising it
// when needed; nullptr without raising when it cannot be found (or with the
// initialiser's error pending when that failed).
RuntimeClass* findClass(std::string_view name);
// As findClass without initialising the class (Class.forName(name, false, loader)).
RuntimeClass* loadClassNamed(std::string_view name);
// As findClass; raises java/lang/NoClassDefFoundError (name as message) when
// nothing is pending; a failed lookup of exactly "java/lang/Object" raises nothing.
RuntimeClass* findClassOrThrow(std::string_view name);
// Loads and links (does not initialise) on behalf of `requester`: when
// nothing else has the class, the requester's defining class loader is asked
// through its loadClass method.
RuntimeClass* findClassFor(std::string_view name, const RuntimeClass* requester);
RuntimeClass* findClassOrThrowFor(std::string_view name, const RuntimeClass* requester);

// The parser: makes a RuntimeClass of class bytes (a class file or a
// PreparedClass record) and links it; initialisation waits for first use. `loader` is the defining java/lang/ClassLoader or 0;
// `copyBytes` copies the bytes first (otherwise they must stay valid for the
// class's life); `utfPool` is the UtfPool of the image that held prepared
// bytes. nullptr with an exception pending when the bytes are refused.
RuntimeClass* parseClass(std::string_view name, ObjectHandle loader, const uint8_t* bytes, size_t length,
                         bool copyBytes, const uint8_t* utfPool);
// ClassLoader.defineClass: parses a copy of the bytes for `loader` after the
// security and name checks ("." in the name must already be "/").
RuntimeClass* defineClass(std::string_view name, const uint8_t* bytes, size_t length, ObjectHandle loader);
// The internal name a class file gives itself (its this_class), or nothing
// when the bytes are not a readable class file.
std::optional<std::string> classFileName(const uint8_t* bytes, size_t length);
// The class of a ClassPool id, loading its PreparedClass on first use.
RuntimeClass* classById(uint32_t id);
// Calls loader.loadClass(dotted name, true) and returns the class of the
// Class object it answers; nullptr (exception left pending) when it failed.
RuntimeClass* callLoaderLoadClass(ObjectHandle loader, std::string_view name);
// Frees a loader-defined class already taken out of the loader table.
void unloadClass(RuntimeClass* cls);
// Takes a class out of the class tables (it stays allocated).
bool forgetClass(RuntimeClass* cls);

// The body of the first class-level attribute with that name, or nullptr;
// its length goes to `length` when given.
const uint8_t* findClassAttribute(const RuntimeClass* cls, std::string_view name, uint32_t* length = nullptr);
// The body of the attribute `attribute` of the field (method = false) or
// method with those name and descriptor constants, or nullptr (also for
// prepared classes, which keep no member attributes).
const uint8_t* findMemberAttribute(const RuntimeClass* cls, bool method, uint16_t nameIndex,
                                   uint16_t descriptorIndex, std::string_view attribute, uint32_t* length);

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
// Inline: every return from a frame finds its caller's method and class here.
extern std::vector<RuntimeClass*> classRegistry;
extern std::vector<RuntimeMethod*> methodRegistry;
inline RuntimeClass* classByRegistryId(uint32_t id) { return id < classRegistry.size() ? classRegistry[id] : nullptr; }
inline RuntimeMethod* methodByRegistryId(uint32_t id) {
    return id < methodRegistry.size() ? methodRegistry[id] : nullptr;
}

// Linking results.
Slot resolveConstant(RuntimeClass* cls, uint16_t index);
struct MethodRef {
    RuntimeMethod* method = nullptr;
    RuntimeClass* owner = nullptr;
};
MethodRef methodByNumber(RuntimeClass* cls, int index);
enum class MethodScope { All, Inherited, Own };
// The method number of name + descriptor (exact) in cls, or -1.
int findMethodNumber(RuntimeClass* cls, std::string_view name, std::string_view descriptor, MethodScope scope);
// Searches own methods (and, with inherited, the method table and the
// interfaces). A descriptor ending in ")" matches any return type.
MethodRef lookupMethod(RuntimeClass* cls, std::string_view name, std::string_view descriptor,
                       bool withInherited);
RuntimeField* findField(RuntimeClass* cls, std::string_view name, std::string_view descriptor,
                        bool searchSuperclasses, RuntimeClass** owner);
// Runs the static initialisers of cls and its ancestors that have not run,
// as call-ins; false with an exception pending when one failed (or the class
// is erroneous). Code in the interpreter loop initialises through
// classload/class_init.h instead, so that initialisers may block.
bool initialiseClass(RuntimeClass* cls);

}  // namespace kiv
