// Resolution of class, field and method references by name, with caching.
#include "engine/resolve.h"

#include <string>

#include "classload/class_lookup.h"
#include "engine/constant_pool.h"
#include "engine/exceptions.h"
#include "engine/interpreter.h"

namespace kiv {

// Only successful lookups go into the cache, so a missing class is searched again on each call. An
// array name gives nullptr with no exception, even when `raise` is set.
RuntimeClass* resolveClassRef(RuntimeClass* cls, uint16_t index, bool raise) {
    ResolvedEntry* cache = resolutionCacheFor(cls);
    if (cache && index < cls->constantCount && cache[index].kind == RESOLVED_CLASS)
        return static_cast<RuntimeClass*>(cache[index].target);
    if (constantTag(cls, index) != CONSTANT_Class) {
        if (raise) throwException("java/lang/NoClassDefFoundError");
        return nullptr;
    }
    std::string_view name = constantName(index, cls);
    if (!name.empty() && name[0] == '[') return nullptr;   // array types have no RuntimeClass
    // On behalf of the class that refers to it: a loader-defined class's own
    // loader is asked when nothing else has the class.
    RuntimeClass* found = findClassFor(name, cls);
    if (!found) {
        // An exception the lookup already raised is kept instead of NoClassDefFoundError; with
        // `raise` false any exception is cleared, so the caller only sees nullptr.
        if (raise && !PendingException) throwException("java/lang/NoClassDefFoundError", name);
        if (!raise) PendingException = 0;
        return nullptr;
    }
    if (cache) {
        cache[index].kind = RESOLVED_CLASS;
        cache[index].target = found;
    }
    return found;
}

// A cache hit returns the field and the declaring class stored with it, without asking findField
// again.
RuntimeField* resolveFieldRef(RuntimeClass* cls, uint16_t index, RuntimeClass** owner) {
    ResolvedEntry* cache = resolutionCacheFor(cls);
    if (cache && index < cls->constantCount && cache[index].kind == RESOLVED_FIELD) {
        if (owner) *owner = cache[index].owner;
        return static_cast<RuntimeField*>(cache[index].target);
    }
    uint16_t classIndex = memberClassIndex(cls, index);
    if (!classIndex) {
        throwException("java/lang/NoSuchFieldError");
        return nullptr;
    }
    RuntimeClass* target = resolveClassRef(cls, classIndex);
    if (!target) {
        if (!PendingException) throwException("java/lang/NoClassDefFoundError", constantName(classIndex, cls));
        return nullptr;
    }
    std::string_view name = memberName(index, cls);
    RuntimeClass* declaring = nullptr;
    // `owner` receives the declaring class findField reports, which can differ from the class the
    // reference names.
    RuntimeField* field = findField(target, name, memberDescriptor(index, cls), true, &declaring);
    if (!field) {
        if (!PendingException) throwException("java/lang/NoSuchFieldError", name);
        return nullptr;
    }
    if (cache) {
        cache[index].kind = RESOLVED_FIELD;
        cache[index].target = field;
        cache[index].owner = declaring;
    }
    if (owner) *owner = declaring;
    return field;
}

// Works on an entry the caller passes in rather than reading the cache itself; an entry already
// marked RESOLVED_METHOD returns at once.
bool resolveMethodRef(RuntimeClass* cls, uint16_t index, ResolvedEntry& entry) {
    if (entry.kind == RESOLVED_METHOD) return true;
    uint16_t classIndex = memberClassIndex(cls, index);
    if (!classIndex) {
        throwException("java/lang/NoSuchMethodError");
        return false;
    }
    RuntimeClass* target = resolveClassRef(cls, classIndex);
    if (!target) {
        if (!PendingException) throwException("java/lang/NoSuchMethodError");
        return false;
    }
    // owner, flags and number are overwritten on each attempt, even when the entry is not then
    // marked resolved.
    entry.owner = target;
    entry.flags = target->name == "kiv/sys/Cache" ? RESOLVED_CACHE_CLASS : 0;
    entry.number = findMethodNumber(target, memberName(index, cls), memberDescriptor(index, cls), MethodScope::All);
    // Interface calls select through the receiver's interface cache and need no
    // number; other references are cached only once their number is known.
    if (entry.number >= 0 || constantTag(cls, index) == CONSTANT_InterfaceMethodref)
        entry.kind = RESOLVED_METHOD;
    return true;
}

}  // namespace kiv
