// Linked invokedynamic call sites. A site is linked once, by the bootstrap
// method its BootstrapMethods entry names, and kept in the resolution cache
// of its class under the InvokeDynamic constant; later executions go
// straight to what the link chose. The bootstraps javac emits are carried out
// by the VM itself; any other bootstrap fails with BootstrapMethodError.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "classload/runtime_class.h"
#include "engine/resolution_cache.h"
#include "engine/string_concat.h"

namespace kiv {

enum CallSiteKind : uint8_t {
    SITE_CONCAT,        // string concatenation (recipe)
    SITE_CONSTANT,      // always the same object (a lambda that captures nothing)
    SITE_NEW_INSTANCE,  // a new instance of `cls` whose fields are the site's arguments
    SITE_STATIC_CALL,   // call the static `method` of `cls` with the site's arguments
    SITE_TYPE_SWITCH,   // SwitchBootstraps.typeSwitch / enumSwitch (labels)
};

// One label of a pattern switch: a class to test, or a constant to compare.
struct SwitchLabel {
    enum Kind : uint8_t { CLASS, STRING, INTEGER, ENUM_NAME } kind = CLASS;
    RuntimeClass* cls = nullptr;        // CLASS (nullptr: a missing class never matches)
    RuntimeClass* owner = nullptr;      // CLASS naming an array type: tested as checkcast of
    uint16_t arrayConstant = 0;         //   this constant of the site's class is
    std::u16string text;                // STRING, ENUM_NAME
    int32_t value = 0;                  // INTEGER
};

struct CallSite {
    CallSiteKind kind = SITE_CONCAT;
    int slots = 0;                      // argument slots the site pops
    ConcatRecipe concat;
    ObjectHandle constant = 0;          // kept alive by a static field of its class
    RuntimeClass* cls = nullptr;
    RuntimeMethod* method = nullptr;
    std::vector<SwitchLabel> labels;
    RuntimeClass* enumClass = nullptr;  // enumSwitch: the enum the labels name
};

// What the BootstrapMethods entry of a site names.
struct BootstrapSpec {
    uint8_t referenceKind = 0;          // of the bootstrap's method handle
    std::string_view owner, name, descriptor;
    std::vector<uint16_t> arguments;    // constant indexes of the static arguments
};

// The context every linker needs: the class and method that hold the site,
// the site's name and descriptor and its bootstrap.
struct SiteContext {
    RuntimeClass* cls = nullptr;
    RuntimeMethod* caller = nullptr;
    std::string_view name, descriptor;
    BootstrapSpec bootstrap;
};

// Raises BootstrapMethodError naming the bootstrap, `reason` and the calling
// class and method; returns false.
bool bootstrapFailed(const SiteContext& site, std::string_view reason);

// The linkers, one per supported bootstrap family. Each fills `out` or raises.
bool linkStringConcat(const SiteContext& site, CallSite* out);
bool linkLambda(const SiteContext& site, CallSite* out);
bool linkObjectMethods(const SiteContext& site, CallSite* out);
bool linkSwitch(const SiteContext& site, CallSite* out);

// The label index a linked switch site answers for `target` (see switch_bootstraps.cpp).
int32_t switchIndex(const CallSite& site, ObjectHandle target, int32_t restart);

// Constant access for the linkers (plain class files only; prepared classes
// carry no call sites). Each answers false / empty for anything else.
const uint8_t* constantBody(const RuntimeClass* cls, uint16_t index, uint8_t tag);
bool stringArgument(const RuntimeClass* cls, uint16_t index, std::u16string* out);
bool methodHandleArgument(const RuntimeClass* cls, uint16_t index, uint8_t* kind, uint16_t* memberRef);
std::string_view methodTypeArgument(const RuntimeClass* cls, uint16_t index);

// Entry `number` of the BootstrapMethods attribute of `cls`; false when there is none.
bool readBootstrapSpec(const RuntimeClass* cls, uint16_t number, BootstrapSpec* out);

// ldc (slots 1) or ldc2_w (slots 2) of a MethodHandle, MethodType or Dynamic
// constant: the value, made once and cached per constant; false with an
// exception pending (BootstrapMethodError when a bootstrap fails).
bool loadObjectConstant(RuntimeClass* cls, uint16_t index, int slots, Slot* out);

// The call site of InvokeDynamic constant `index` of `cls`, linked on first
// use; nullptr with an exception pending when linking failed (it is tried
// again on the next execution).
CallSite* linkedCallSite(RuntimeClass* cls, RuntimeMethod* caller, ResolvedEntry* cache, uint16_t index);

}  // namespace kiv
