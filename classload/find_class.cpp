// findClass and its search order: the class tables, the ClassPool, the class
// sources, the defining loader of the class the lookup runs for, and once per
// process the on-demand UI package image.
#include <string>

#include "classload/class_lookup.h"
#include "classload/class_parse.h"
#include "classload/class_tables.h"
#include "classload/load_errors.h"
#include "classload/lookup_context.h"
#include "classpath/class_pool.h"
#include "classpath/class_sources.h"
#include "classpath/image_table.h"
#include "engine/exceptions.h"

namespace kiv {
namespace {

int deferDepth = 0;
ObjectHandle lookupLoader = 0;
bool uiImageTried = false;

// A class still being parsed (its superclass chain is loading and a class
// loader's Java code asked for it) is not handed out half-built.
RuntimeClass* linkedOrNull(RuntimeClass* cls) { return cls && cls->linked ? cls : nullptr; }

// Walks the ClassPool chain of the name's bucket; -1 when the pool has no such class
// (id 0 ends a chain, so it never names a class found by name).
int64_t poolClassId(std::string_view name) {
    const ClassPool* pool = installedClassPool();
    if (!pool) return -1;
    uint32_t id = pool->bucketHead(classNameBucket(name));
    // A chain can never be longer than the pool; a longer one is a loop in a bad image.
    for (uint32_t steps = 0; id != 0 && id <= pool->classCount && steps <= pool->classCount; ++steps) {
        auto text = pool->utfPool.string(pool->nameIndex(id) & UTF_POOL_INDEX_MASK);
        if (text && *text == name) return id;
        id = pool->nextInChain(id);
    }
    return -1;
}

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

RuntimeClass* searchOnce(std::string_view name, ObjectHandle loader) {
    // The references of a class a Java class loader defined resolve through
    // that loader, as in Java: the classes it defined itself, else whatever
    // its loadClass answers (usually the class path, by delegation). The
    // library's own classes ("java/", "kiv/") are never a loader's to give.
    if (loader && !startsWith(name, "java/") && !startsWith(name, "kiv/")) {
        if (RuntimeClass* own = searchDefinedBy(name, loader)) return linkedOrNull(own);
        return PendingException ? nullptr : callLoaderLoadClass(loader, name);
    }
    // The class path's own class comes first, even when a loader defined a
    // class of the same name; only a name the class path lacks falls back to
    // a loader-defined class (natives that look classes up by name alone).
    if (RuntimeClass* cls = searchSystemTable(name)) return linkedOrNull(cls);
    if (installedClassPool()) {
        int64_t id = poolClassId(name);
        if (id >= 0) return linkedOrNull(classById(static_cast<uint32_t>(id)));
    }
    ClassBytes found = findClassBytes(name);
    if (found.found) {
        // Bytes from the class sources stay valid for the run, so they are used in place.
        return parseClass(name, 0, found.data, found.length, false, found.utfPool);
    }
    if (!found.error.empty()) {
        // The class file is there but damaged (a bad CRC, cut off, sizes that
        // do not match): running whatever could be read would be worse than
        // refusing the class with the reason.
        raiseClassFormatError(name, found.error);
        return nullptr;
    }
    if (RuntimeClass* cls = searchClassTables(name)) return linkedOrNull(cls);
    return nullptr;
}

RuntimeClass* lookUp(std::string_view name, ObjectHandle loader) {
    if (name.empty()) return nullptr;
    RuntimeClass* cls = searchOnce(name, loader);
    if (cls || PendingException || !startsWith(name, "kiv/ui/") || uiImageTried) return cls;
    // The UI package ships as an image of its own that is opened only when a
    // class of it is first asked for.
    uiImageTried = true;
    std::string imageName = currentFormatVersion() == 1 ? "kiv-ui.kiv" : "kiv2-ui.kiv";
    if (!openImage(imageName, nullptr, false)) return nullptr;
    return searchOnce(name, loader);
}

}  // namespace

DeferInitialisation::DeferInitialisation() { ++deferDepth; }
DeferInitialisation::~DeferInitialisation() { --deferDepth; }
bool initialisationDeferred() { return deferDepth > 0; }

LookupLoaderScope::LookupLoaderScope(ObjectHandle loader) : saved_(lookupLoader) { lookupLoader = loader; }
LookupLoaderScope::~LookupLoaderScope() { lookupLoader = saved_; }
ObjectHandle currentLookupLoader() { return lookupLoader; }

// VM code that asks for a class by name uses it at once: it is initialised
// (unless a superclass chain is loading). Lookups for resolution only load
// and link: the instructions that use a class actively initialise it.
RuntimeClass* findClass(std::string_view name) {
    RuntimeClass* cls = lookUp(name, lookupLoader);
    if (cls && !cls->initialised() && !initialisationDeferred() && !initialiseClass(cls)) return nullptr;
    return cls;
}

RuntimeClass* findClassFor(std::string_view name, const RuntimeClass* requester) {
    return lookUp(name, requester ? requester->loader : lookupLoader);
}

RuntimeClass* loadClassNamed(std::string_view name) { return lookUp(name, lookupLoader); }

RuntimeClass* findClassOrThrowFor(std::string_view name, const RuntimeClass* requester) {
    RuntimeClass* cls = findClassFor(name, requester);
    if (!cls && !PendingException && name != "java/lang/Object") {
        throwException("java/lang/NoClassDefFoundError", name);
    }
    return cls;
}

RuntimeClass* findClassOrThrow(std::string_view name) {
    RuntimeClass* cls = findClass(name);
    if (!cls && !PendingException && name != "java/lang/Object") {
        throwException("java/lang/NoClassDefFoundError", name);
    }
    return cls;
}

RuntimeClass* classById(uint32_t id) {
    const ClassPool* pool = installedClassPool();
    if (!pool || id > pool->classCount) return nullptr;
    // Only the writable table holds addresses of loaded classes; a mapped
    // word with bit 0 clear names none.
    uintptr_t word = pool->classes ? pool->classes[id] : pool->mappedClassEntry(id);
    if (!(word & CLASS_POOL_NOT_LOADED)) return pool->classes ? reinterpret_cast<RuntimeClass*>(word) : nullptr;
    uint32_t offset = ClassPool::preparedOffset(static_cast<uint32_t>(word));
    auto name = pool->utfPool.string(pool->nameIndex(id) & UTF_POOL_INDEX_MASK);
    if (!name || offset >= pool->length) return nullptr;
    return parseClass(*name, 0, pool->data + offset, pool->length - offset, false, pool->utfPool.base);
}

bool forgetClass(RuntimeClass* cls) { return removeFromClassTable(cls); }

}  // namespace kiv
