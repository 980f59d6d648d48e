// Linking invokedynamic call sites and running them: the bootstrap is read
// from the class's BootstrapMethods entry, carried out by the VM's linker
// for it, and the result cached per InvokeDynamic constant.
#include "engine/call_site.h"

#include <cstring>
#include <memory>
#include <new>

#include "classload/class_bytes.h"
#include "classload/class_constants.h"
#include "classload/class_lookup.h"
#include "engine/exceptions.h"
#include "engine/interpreter_internal.h"
#include "engine/resolution_cache.h"
#include "memory/objects.h"

namespace kiv {
namespace {

// Turns an internal name into dotted form for messages, e.g. "java/lang/String" becomes
// "java.lang.String".
std::string dotted(std::string_view name) {
    std::string out(name);
    for (char& ch : out)
        if (ch == '/') ch = '.';
    return out;
}

}  // namespace

bool readBootstrapSpec(const RuntimeClass* cls, uint16_t number, BootstrapSpec* out) {
    if (!cls->bootstrapMethods || number >= cls->bootstrapMethodCount) return false;
    // The attribute was checked at load: every entry and argument lies in the class bytes.
    const uint8_t* p = cls->bootstrapMethods;
    // Entries vary in length: a 2-byte method-handle index, a 2-byte argument count, then 2 bytes
    // per argument. An entry with 3 arguments takes 4 + 6 = 10 bytes, so the next entry starts 10
    // bytes later.
    for (uint16_t i = 0; i < number; ++i) p += 4 + 2 * readU16(p + 2);
    uint8_t kind = 0;
    uint16_t member = 0;
    // Refuses an entry whose first index is not a MethodHandle constant.
    if (!methodHandleArgument(cls, readU16(p), &kind, &member)) return false;
    out->referenceKind = kind;
    out->owner = classConstantName(cls, memberClassIndexOf(cls, member));
    out->name = memberName(member, cls);
    out->descriptor = memberDescriptor(member, cls);
    uint16_t count = readU16(p + 2);
    // Arguments are appended, so `out` must come in with an empty list.
    for (uint16_t a = 0; a < count; ++a) out->arguments.push_back(readU16(p + 4 + 2 * a));
    return true;
}

namespace {

using Linker = bool (*)(const SiteContext&, CallSite*);

struct KnownBootstrap {
    std::string_view owner, name;
    Linker link;
};

// Matched on owner and name only; descriptor and reference kind are not compared. Names of one
// family share a linker, which tells them apart itself, as linkStringConcat does for makeConcat.
constexpr KnownBootstrap KNOWN_BOOTSTRAPS[] = {
    {"java/lang/invoke/StringConcatFactory", "makeConcatWithConstants", linkStringConcat},
    {"java/lang/invoke/StringConcatFactory", "makeConcat", linkStringConcat},
    {"java/lang/invoke/LambdaMetafactory", "metafactory", linkLambda},
    {"java/lang/invoke/LambdaMetafactory", "altMetafactory", linkLambda},
    {"java/lang/runtime/ObjectMethods", "bootstrap", linkObjectMethods},
    {"java/lang/runtime/SwitchBootstraps", "typeSwitch", linkSwitch},
    {"java/lang/runtime/SwitchBootstraps", "enumSwitch", linkSwitch},
};

// Kept for the life of the VM: a linked site is as long-lived as its class
// and a class id is never reused while a cache entry points here.
std::vector<std::unique_ptr<CallSite>>& allCallSites() {
    // Each site sits behind a unique_ptr so its address stays fixed as the vector grows, since
    // cache entries hold raw pointers to it.
    static std::vector<std::unique_ptr<CallSite>> sites;
    return sites;
}

// The InvokeDynamic body holds the bootstrap entry number in bytes 0–1 and the name-and-type index
// in bytes 2–3. The first KNOWN_BOOTSTRAPS row matching owner and name is the one that links.
CallSite* linkNow(RuntimeClass* cls, RuntimeMethod* caller, uint16_t index) {
    SiteContext site;
    site.cls = cls;
    site.caller = caller;
    const uint8_t* body = constantBody(cls, index, TAG_INVOKE_DYNAMIC);
    if (!body) {
        // Without the constant there is no name or descriptor for `bootstrapFailed` to report, so
        // a plain message is raised.
        throwException("java/lang/BootstrapMethodError", "invokedynamic names no InvokeDynamic constant");
        return nullptr;
    }
    site.name = memberName(readU16(body + 2), cls);
    site.descriptor = memberDescriptor(readU16(body + 2), cls);
    if (!readBootstrapSpec(cls, readU16(body), &site.bootstrap)) {
        bootstrapFailed(site, "its BootstrapMethods entry cannot be read");
        return nullptr;
    }
    for (const KnownBootstrap& known : KNOWN_BOOTSTRAPS) {
        if (known.owner != site.bootstrap.owner || known.name != site.bootstrap.name) continue;
        auto linked = std::make_unique<CallSite>();
        if (!known.link(site, linked.get())) {
            // A linker may already have raised something more specific, such as a class-lookup
            // failure. The generic error is added only when nothing is pending.
            if (!PendingException) bootstrapFailed(site, "it could not be linked");
            return nullptr;
        }
        // Only a successful link is kept; on failure `linked` is freed when it goes out of scope.
        allCallSites().push_back(std::move(linked));
        return allCallSites().back().get();
    }
    bootstrapFailed(site, "it is not supported by this VM");
    return nullptr;
}

}  // namespace

// Builds messages such as "bootstrap method p.Boot.make of run()V in p.Foo.main: it is not
// supported by this VM". It always returns false, so linkers can end with `return
// bootstrapFailed(...)`.
bool bootstrapFailed(const SiteContext& site, std::string_view reason) {
    std::string message = "bootstrap method " + dotted(site.bootstrap.owner) + "." + std::string(site.bootstrap.name);
    // An unread spec has an empty owner, so the owner.name part is dropped instead of printing a
    // lone ".".
    if (site.bootstrap.owner.empty()) message = "bootstrap method";
    message += " of " + std::string(site.name) + std::string(site.descriptor) + " in " +
               dotted(site.cls ? site.cls->name : std::string_view{});
    if (site.caller) message += "." + std::string(methodName(site.caller));
    message += ": " + std::string(reason);
    throwException("java/lang/BootstrapMethodError", message);
    return false;
}

const uint8_t* constantBody(const RuntimeClass* cls, uint16_t index, uint8_t tag) {
    if (!cls || (cls->flags & CLASS_PREPARED) || index == 0 || index >= cls->constantCount) return nullptr;
    if (constantTagOf(cls, index) != tag) return nullptr;   // also refuses rewritten and out-of-range entries
    // `constantOffsets` is indexed from constant 1 at position 0; the +1 steps past the tag byte,
    // so the result points at the constant's body.
    return cls->bytes + cls->constantOffsets[index - 1] + 1;
}

bool stringArgument(const RuntimeClass* cls, uint16_t index, std::u16string* out) {
    const uint8_t* body = constantBody(cls, index, CONSTANT_String);
    if (!body) return false;
    bool ok = true;
    // A String constant points at a Utf8 constant; its modified UTF-8 bytes are decoded to UTF-16.
    std::string_view text = utf8Constant(cls, readU16(body), &ok);
    if (!ok) return false;
    *out = decodeModifiedUtf8(text);
    return true;
}

bool methodHandleArgument(const RuntimeClass* cls, uint16_t index, uint8_t* kind, uint16_t* memberRef) {
    const uint8_t* body = constantBody(cls, index, TAG_METHOD_HANDLE);
    if (!body) return false;
    *kind = body[0];
    *memberRef = readU16(body + 1);
    return true;
}

std::string_view methodTypeArgument(const RuntimeClass* cls, uint16_t index) {
    const uint8_t* body = constantBody(cls, index, TAG_METHOD_TYPE);
    return body ? utf8Constant(cls, readU16(body)) : std::string_view{};
}

bool linkStringConcat(const SiteContext& site, CallSite* out) {
    out->kind = SITE_CONCAT;
    // The site descriptor alone sets the slot count and whether concatenation can be done
    // directly; only the indirect case needs the library helper.
    if (!readConcatArguments(site.descriptor, &out->concat))
        return bootstrapFailed(site, "the call site type is not a concatenation");
    out->slots = out->concat.slots;
    if (!out->concat.direct) {
        // Operands that need String.valueOf go through the library's half.
        out->cls = findClassOrThrow("kiv/lang/StringConcat");
        if (!out->cls) return false;
        out->method = lookupMethod(out->cls, "concat", "([Ljava/lang/Object;)Ljava/lang/String;", false).method;
        if (!out->method) return bootstrapFailed(site, "kiv.lang.StringConcat.concat is missing");
    }
    // makeConcat has no recipe, so every argument is taken as a plain operand.
    if (site.bootstrap.name == "makeConcat") {
        addPlainConcat(&out->concat);
        return true;
    }
    const std::vector<uint16_t>& args = site.bootstrap.arguments;
    std::u16string recipe;
    // For makeConcatWithConstants, argument 0 is the recipe and the rest are the constants its
    // markers refer to, in order.
    if (args.empty() || !stringArgument(site.cls, args[0], &recipe))
        return bootstrapFailed(site, "the recipe is not a string constant");
    std::vector<std::u16string> constants;
    for (size_t i = 1; i < args.size(); ++i) {
        std::u16string text;
        uint8_t tag = constantTagOf(site.cls, args[i]);
        if (stringArgument(site.cls, args[i], &text)) {
            constants.push_back(std::move(text));
        } else if (tag == CONSTANT_Integer || tag == CONSTANT_Long) {
            // Integer constants are narrowed through int32_t so a negative value keeps its sign
            // when widened. For example, -5 becomes the text "-5".
            int64_t value = tag == CONSTANT_Integer ? static_cast<int32_t>(resolveConstant(site.cls, args[i]))
                                                    : static_cast<int64_t>(wideConstantOf(site.cls, args[i]));
            std::string digits = std::to_string(value);
            constants.emplace_back(digits.begin(), digits.end());
        } else {
            return bootstrapFailed(site, "a recipe constant is neither a string nor an integer");
        }
    }
    std::string reason;
    if (!addConcatRecipe(recipe, constants, &out->concat, &reason)) return bootstrapFailed(site, reason);
    return true;
}

CallSite* linkedCallSite(RuntimeClass* cls, RuntimeMethod* caller, ResolvedEntry* cache, uint16_t index) {
    // A hit is recognised by the entry's kind. The bound check keeps `index` inside the cache
    // array, which is sized by `constantCount`.
    if (cache && index < cls->constantCount && cache[index].kind == RESOLVED_CALL_SITE)
        return static_cast<CallSite*>(cache[index].target);
    CallSite* site = linkNow(cls, caller, index);
    // Failures are not cached, so a site that failed to link is linked again on its next
    // execution.
    if (site && cache && index < cls->constantCount) {
        cache[index].kind = RESOLVED_CALL_SITE;
        cache[index].target = site;
    }
    return site;
}

InvokePlan planInvokeDynamic(RuntimeMethod* caller, RuntimeClass* current, ResolvedEntry* cache, uint16_t index,
                             Slot*& sp) {
    CallSite* site = linkedCallSite(current, caller, cache, index);
    if (!site) return InvokePlan{};
    const int k = site->slots;
    // The site's arguments are the top `k` slots of the operand stack. With k = 3, they are sp[-3]
    // through sp[-1].
    Slot* args = sp - k;
    switch (site->kind) {
    case SITE_CONCAT: {
        if (site->concat.direct) {
            ObjectHandle s = concatenateDirect(site->concat, args);
            if (!s) return InvokePlan{};
            return InvokePlan{nullptr, nullptr, k, INVOKE_PUSH_VALUE, s};
        }
        // The library finishes the parts: its one argument replaces the site's.
        ObjectHandle parts = concatenationParts(site->concat, args);
        if (!parts) return InvokePlan{};
        args[0] = parts;
        // All `k` argument slots collapse into the one parts object at args[0]. With k = 3, `sp`
        // drops by 2, and the plan then pops that single slot as the helper's argument.
        sp = args + 1;
        return InvokePlan{site->method, site->cls, 1, INVOKE_CALL};
    }
    case SITE_CONSTANT:
        return InvokePlan{nullptr, nullptr, k, INVOKE_PUSH_VALUE, site->constant};
    case SITE_NEW_INSTANCE: {
        // The captured values become the fields, in order and slot for slot.
        ObjectHandle instance = newObject(site->cls);
        if (!instance) return InvokePlan{};
        // Fields are filled by raw copy, so this relies on the instance's slot layout matching the
        // site's argument order.
        if (k > 0) std::memcpy(objectSlots(storageOf(instance)), args, static_cast<size_t>(k) * sizeof(Slot));
        return InvokePlan{nullptr, nullptr, k, INVOKE_PUSH_VALUE, instance};
    }
    case SITE_STATIC_CALL:
        return InvokePlan{site->method, site->cls, k, INVOKE_CALL};
    case SITE_TYPE_SWITCH:
        return InvokePlan{nullptr, nullptr, k, INVOKE_PUSH_VALUE,
                          static_cast<Slot>(switchIndex(*site, args[0], static_cast<int32_t>(args[1])))};
    default:
        break;
    }
    // Reached by any kind not handled above, such as a value outside the listed kinds.
    throwException("java/lang/BootstrapMethodError", "call site kind not runnable");
    return InvokePlan{};
}

}  // namespace kiv
