// ldc of MethodHandle, MethodType and Dynamic constants. The library's
// java/lang/invoke/ConstantResolver makes the objects (a handle runs its
// member through reflection; a dynamic constant runs its bootstrap method);
// the VM hands it the parts of the constant, the static arguments of a
// bootstrap as objects, and caches the answer per constant so that a
// bootstrap runs once.
#include <cstring>
#include <string>
#include <vector>

#include "classload/class_bytes.h"
#include "classload/class_constants.h"
#include "classload/class_lookup.h"
#include "engine/call_in.h"
#include "engine/call_site.h"
#include "engine/constant_pool.h"
#include "engine/exceptions.h"
#include "engine/interpreter_internal.h"
#include "engine/interpreter_state.h"
#include "engine/resolution_cache.h"
#include "memory/objects.h"
#include "natives/reflect/class_objects.h"

namespace kiv {
namespace {

// Dynamic constants whose arguments are dynamic constants nest; a chain this
// deep is a cycle.
constexpr int MAX_NESTING = 32;
// Library class whose static methods make the objects. callResolver looks it up on each call and
// returns false when it cannot be found.
constexpr std::string_view RESOLVER = "java/lang/invoke/ConstantResolver";

// Objects made while the arguments of a call are gathered stay rooted until
// the call returns.
class HeldObjects {
public:
    // The holder is a scope guard: each object passed to hold stays a GC root until the holder
    // goes out of scope.
    HeldObjects() = default;
    // Copies are forbidden because two holders with the same count would pop the same roots twice.
    HeldObjects(const HeldObjects&) = delete;
    HeldObjects& operator=(const HeldObjects&) = delete;
    // Pops one root for each hold that succeeded, so the holder releases exactly the roots it
    // pushed itself.
    ~HeldObjects() {
        for (; count_ > 0; --count_) popRoot();
    }
    // A nonzero pushRoot result means the push failed. The count is left alone, so the destructor
    // pops only real pushes, and false lets the caller give back 0.
    bool hold(ObjectHandle object) {
        if (pushRoot(object) != 0) return false;
        ++count_;
        return true;
    }

private:
    int count_ = 0;
};

// Calls the resolver method with these name and descriptor, passing each element of args as one
// argument slot. On success the result goes to out; otherwise out is 0.
bool callResolver(std::string_view name, std::string_view descriptor, const std::vector<Slot>& args,
                  ObjectHandle* out) {
    RuntimeClass* resolver = findClassOrThrow(RESOLVER);
    if (!resolver) return false;
    RuntimeMethod* method = lookupMethod(resolver, name, descriptor, false).method;
    if (!method) {
        // A missing resolver method becomes NoSuchMethodError, naming the class and the method.
        throwException("java/lang/NoSuchMethodError", std::string(RESOLVER) + "." + std::string(name));
        return false;
    }
    Slot result = 0;
    callMethod(resolver, method, args.data(), static_cast<int>(args.size()), &result);
    *out = PendingException ? 0 : result;
    return !PendingException;
}

// A string holding `text`, rooted in `held`; 0 with an exception pending.
ObjectHandle heldString(HeldObjects& held, std::string_view text) {
    // OutOfMemoryError is thrown only when nothing is pending, so an earlier, more exact exception
    // is kept. A failed root push also yields 0.
    ObjectHandle s = newStringUtf8(text);
    if (!s) {
        if (!PendingException) throwException("java/lang/OutOfMemoryError");
        return 0;
    }
    return held.hold(s) ? s : 0;
}

// The class object of cls, rooted in held; 0 when either step fails.
ObjectHandle heldClassObject(HeldObjects& held, RuntimeClass* cls) {
    ObjectHandle object = classObjectOf(cls);
    return object && held.hold(object) ? object : 0;
}

// A new box of class `boxName` whose value is `slots` (one or two).
ObjectHandle newBox(std::string_view boxName, const Slot* value, int slots) {
    // The slots are copied into the first fields of the new object, so the box's value must sit at
    // slot 0, and at slots 0 and 1 for Long and Double.
    RuntimeClass* box = findClassOrThrow(boxName);
    ObjectHandle object = box ? newObject(box) : 0;
    if (!object) {
        if (!PendingException) throwException("java/lang/OutOfMemoryError");
        return 0;
    }
    Slot* fields = objectSlots(storageOf(object));
    for (int i = 0; i < slots; ++i) fields[i] = value[i];
    return object;
}

// Declared ahead because argumentObject and resolveObject call each other for nested constants.
bool resolveObject(RuntimeClass* cls, uint16_t index, int depth, ObjectHandle* out);
bool resolveDynamicWith(RuntimeClass* cls, const SiteContext& site, int depth, ObjectHandle* out);

// Static argument `index` of a bootstrap as the object Java passes for it.
bool argumentObject(RuntimeClass* cls, uint16_t index, int depth, ObjectHandle* out) {
    // Two slots are used because long and double values fill both.
    Slot value[2] = {0, 0};
    switch (constantTagOf(cls, index)) {
    case CONSTANT_Integer:
        value[0] = resolveConstant(cls, index);
        return (*out = newBox("java/lang/Integer", value, 1)) != 0;
    case CONSTANT_Float:
        value[0] = resolveConstant(cls, index);
        return (*out = newBox("java/lang/Float", value, 1)) != 0;
    case CONSTANT_Long:
    case CONSTANT_Double: {
        // Long and Double share one path: wideConstantOf gives their 64 raw bits and storeLong
        // splits them into two slots. Only the box class differs.
        bool isLong = constantTagOf(cls, index) == CONSTANT_Long;
        storeLong(value, static_cast<int64_t>(wideConstantOf(cls, index)));
        return (*out = newBox(isLong ? "java/lang/Long" : "java/lang/Double", value, 2)) != 0;
    }
    // String and Class constants already load as object references, so value[0] is the argument
    // itself.
    case CONSTANT_String:
    case CONSTANT_Class:
        if (!loadConstant(cls, index, value)) return false;
        *out = value[0];
        return true;
    case TAG_METHOD_HANDLE:
    case TAG_METHOD_TYPE:
    case TAG_DYNAMIC:
        // depth grows by one per nesting level. Tracing from ldc at depth 0, a self-referring
        // dynamic constant is refused when resolveDynamic sees depth 33.
        return resolveObject(cls, index, depth + 1, out);
    default:
        // Other tags are not loadable constants (a NameAndType, for example), so they cannot be
        // bootstrap arguments.
        throwException("java/lang/BootstrapMethodError", "a static argument is not a loadable constant");
        return false;
    }
}

// Passes the caller's class object and the descriptor string to ConstantResolver.methodType. The
// chained conditions stop at the first failure, and each object stays rooted until the call
// returns.
bool resolveMethodType(RuntimeClass* cls, uint16_t index, ObjectHandle* out) {
    HeldObjects held;
    ObjectHandle caller = heldClassObject(held, cls);
    ObjectHandle descriptor = caller ? heldString(held, methodTypeArgument(cls, index)) : 0;
    if (!descriptor) return false;
    return callResolver("methodType", "(Ljava/lang/Class;Ljava/lang/String;)Ljava/lang/invoke/MethodType;",
                        {caller, descriptor}, out);
}

// Reads the reference kind and the member it names, then passes caller, kind, owner class name,
// member name and member descriptor to ConstantResolver.methodHandle. The kind travels as a plain
// int slot.
bool resolveMethodHandle(RuntimeClass* cls, uint16_t index, ObjectHandle* out) {
    uint8_t kind = 0;
    uint16_t member = 0;
    if (!methodHandleArgument(cls, index, &kind, &member)) {
        throwException("java/lang/ClassFormatError", "bad method handle constant");
        return false;
    }
    bool ok = true;
    // classConstantName clears ok when the member's class index does not name a usable class
    // constant.
    std::string_view owner = classConstantName(cls, memberClassIndexOf(cls, member), &ok);
    if (!ok) {
        throwException("java/lang/ClassFormatError", "bad method handle constant");
        return false;
    }
    HeldObjects held;
    ObjectHandle caller = heldClassObject(held, cls);
    ObjectHandle ownerName = caller ? heldString(held, owner) : 0;
    ObjectHandle name = ownerName ? heldString(held, memberName(member, cls)) : 0;
    ObjectHandle descriptor = name ? heldString(held, memberDescriptor(member, cls)) : 0;
    if (!descriptor) return false;
    return callResolver("methodHandle",
                        "(Ljava/lang/Class;ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;)"
                        "Ljava/lang/invoke/MethodHandle;",
                        {caller, kind, ownerName, name, descriptor}, out);
}

bool resolveDynamic(RuntimeClass* cls, uint16_t index, int depth, ObjectHandle* out) {
    // Per the class file format, a Dynamic body is a bootstrap method index followed by a
    // name-and-type index at offset 2.
    const uint8_t* body = constantBody(cls, index, TAG_DYNAMIC);
    SiteContext site;
    site.cls = cls;
    if (!body) {
        throwException("java/lang/ClassFormatError", "bad dynamic constant");
        return false;
    }
    site.name = memberName(readU16(body + 2), cls);
    site.descriptor = memberDescriptor(readU16(body + 2), cls);
    if (!readBootstrapSpec(cls, readU16(body), &site.bootstrap))
        return bootstrapFailed(site, "its BootstrapMethods entry cannot be read");
    // site is filled in before any failure check so that every bootstrapFailed call can report
    // this constant's name, type and bootstrap.
    if (depth > MAX_NESTING) return bootstrapFailed(site, "dynamic constants refer to each other in a cycle");
    if (!loadClassNamed(RESOLVER)) return bootstrapFailed(site, "the class library cannot make dynamic constants");
    // An exception left pending by an argument or by the resolver is kept as it is. Only a failure
    // without one becomes a bootstrap failure.
    if (!resolveDynamicWith(cls, site, depth, out)) {
        return PendingException ? false : bootstrapFailed(site, "the dynamic constant could not be made");
    }
    return true;
}

// The Object[] of static arguments is rooted first. Each argument is then written into it at once,
// so arguments made earlier stay reachable while later ones are created.
bool resolveDynamicWith(RuntimeClass* cls, const SiteContext& site, int depth, ObjectHandle* out) {
    HeldObjects held;
    RuntimeClass* objectClass = findClassOrThrow("java/lang/Object");
    int32_t count = static_cast<int32_t>(site.bootstrap.arguments.size());
    ObjectHandle arguments = objectClass ? newObjectArray(objectClass, count) : 0;
    if (!arguments || !held.hold(arguments)) {
        if (!PendingException) throwException("java/lang/OutOfMemoryError");
        return false;
    }
    for (int32_t i = 0; i < count; ++i) {
        ObjectHandle argument = 0;
        // A failing argument ends the call with its exception pending, and the partly filled array
        // is released with held.
        if (!argumentObject(cls, site.bootstrap.arguments[static_cast<size_t>(i)], depth, &argument)) return false;
        // Elements are 4 bytes wide, so element i starts at byte 4*i; element 3, for example,
        // starts at byte 12.
        std::memcpy(arrayElements(arguments) + size_t{4} * static_cast<size_t>(i), &argument, 4);
    }
    ObjectHandle caller = heldClassObject(held, cls);
    ObjectHandle owner = caller ? heldString(held, site.bootstrap.owner) : 0;
    ObjectHandle name = owner ? heldString(held, site.bootstrap.name) : 0;
    ObjectHandle descriptor = name ? heldString(held, site.bootstrap.descriptor) : 0;
    ObjectHandle constantName = descriptor ? heldString(held, site.name) : 0;
    ObjectHandle constantType = constantName ? heldString(held, site.descriptor) : 0;
    if (!constantType) return false;
    // The arguments are: the caller, the bootstrap's reference kind, its owner, name and
    // descriptor, the constant's own name and type, and the static arguments.
    return callResolver("dynamic",
                        "(Ljava/lang/Class;ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;"
                        "Ljava/lang/String;Ljava/lang/String;[Ljava/lang/Object;)Ljava/lang/Object;",
                        {caller, site.bootstrap.referenceKind, owner, name, descriptor, constantName, constantType,
                         arguments},
                        out);
}

// Chooses the maker by tag; only dynamic constants use depth, since they alone can nest.
bool resolveObject(RuntimeClass* cls, uint16_t index, int depth, ObjectHandle* out) {
    switch (constantTagOf(cls, index)) {
    case TAG_METHOD_TYPE: return resolveMethodType(cls, index, out);
    case TAG_METHOD_HANDLE: return resolveMethodHandle(cls, index, out);
    case TAG_DYNAMIC: return resolveDynamic(cls, index, depth, out);
    default:
        throwException("java/lang/ClassFormatError", "not a method handle, method type or dynamic constant");
        return false;
    }
}

// The type letter of Dynamic constant `index`: 'L' for references.
char dynamicTypeLetter(const RuntimeClass* cls, uint16_t index) {
    // Arrays are references, and an unreadable body or an empty descriptor counts as a reference
    // too. For example, "J" gives 'J', while "[I" and "Ljava/lang/String;" both give 'L'.
    const uint8_t* body = constantBody(cls, index, TAG_DYNAMIC);
    std::string_view type = body ? memberDescriptor(readU16(body + 2), cls) : std::string_view();
    if (type.empty() || type[0] == '[') return 'L';
    return type[0];
}

}  // namespace

// Loads a MethodHandle, MethodType or Dynamic constant into out. slots is 1 for ldc and ldc_w and
// 2 for ldc2_w, and must match the constant's width.
bool loadObjectConstant(RuntimeClass* cls, uint16_t index, int slots, Slot* out) {
    ResolvedEntry* cache = resolutionCacheFor(cls);
    // Without a cache entry (no cache, or index out of range), nothing is stored and the resolver
    // runs on every load.
    ResolvedEntry* entry = cache && index < cls->constantCount ? &cache[index] : nullptr;
    char letter = constantTagOf(cls, index) == TAG_DYNAMIC ? dynamicTypeLetter(cls, index) : 'L';
    // Only long and double dynamic constants need two slots. For example, ldc of a constant typed
    // "D" fails with VerifyError.
    int wanted = letter == 'J' || letter == 'D' ? 2 : 1;
    // The width is checked before the cache, so a wrong instruction fails every time, even for a
    // cached constant.
    if (wanted != slots) {
        throwException("java/lang/VerifyError", slots == 1 ? "ldc of a two-slot constant" : "ldc2_w of a one-slot constant");
        return false;
    }
    // A cached entry keeps the first slot in number and the second in target, so the bootstrap is
    // not run again.
    if (entry && entry->kind == RESOLVED_CONSTANT) {
        out[0] = static_cast<Slot>(entry->number);
        if (slots == 2) out[1] = static_cast<Slot>(reinterpret_cast<uintptr_t>(entry->target));
        return true;
    }
    ObjectHandle object = 0;
    // Resolution starts at depth 0; any failure leaves an exception pending.
    if (!resolveObject(cls, index, 0, &object)) {
        if (!PendingException) throwException("java/lang/LinkageError", "a loadable constant could not be made");
        return false;
    }
    if (letter == 'L') {
        // A reference result is passed on as it is, including null.
        out[0] = object;
    } else {
        // The resolver answers the box of the constant's primitive type.
        if (!object || !storageOf(object)) {
            throwException("java/lang/BootstrapMethodError", "a primitive dynamic constant is null");
            return false;
        }
        // A primitive is unboxed from the box's first one or two slots. For example, an Integer
        // holding 7 yields out[0] = 7.
        const Slot* value = objectSlots(storageOf(object));
        out[0] = value[0];
        if (slots == 2) out[1] = value[1];
    }
    // The cache is filled only after success, so a failed constant is tried again on its next
    // load.
    if (entry) {
        entry->number = static_cast<int32_t>(out[0]);
        entry->target = slots == 2 ? reinterpret_cast<void*>(static_cast<uintptr_t>(out[1])) : nullptr;
        entry->kind = RESOLVED_CONSTANT;
    }
    return true;
}

}  // namespace kiv
