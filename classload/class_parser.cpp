// parseClass: the steps shared by class files and PreparedClass records:
// allocation, naming checks, registration, the superclass link, hooks, the
// finalizer kind and initialisation.
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "classload/class_bytes.h"
#include "classload/class_constants.h"
#include "classload/class_lookup.h"
#include "classload/class_memory.h"
#include "classload/class_parse.h"
#include "classload/class_tables.h"
#include "classload/load_errors.h"
#include "classload/lookup_context.h"
#include "classpath/class_pool.h"
#include "engine/exceptions.h"
#include "engine/native_binding.h"
#include "memory/objects.h"

namespace kiv {
namespace {

constexpr uint8_t PREPARED_MAGIC[4] = {0x15, 0x70, 0x0D, 0x53};
constexpr int MAX_ANCESTORS = 63;

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

std::string dotted(std::string_view name) {
    std::string text(name);
    for (char& ch : text)
        if (ch == '/') ch = '.';
    return text;
}

bool isSystemName(std::string_view name) {
    return name.size() > 4 && (startsWith(name, "kiv/") || startsWith(name, "java/"));
}

// The ClassPool table word a prepared class replaced, restored when its parse fails.
struct PoolSlot {
    uintptr_t* word = nullptr;
    uintptr_t previous = 0;
};

PoolSlot claimPoolSlot(RuntimeClass* cls) {
    const ClassPool* pool = installedClassPool();
    uint32_t id = cls->vmFlags & VMFLAG_CLASS_ID_MASK;
    if (!pool || !pool->classes || id > pool->classCount) return {};
    // Only a class that came from the pool's own bytes takes its table slot.
    if (cls->bytes < pool->data || cls->bytes >= pool->data + pool->length) return {};
    PoolSlot slot{&pool->classes[id], pool->classes[id]};
    pool->classes[id] = reinterpret_cast<uintptr_t>(cls);
    return slot;
}

// Undoes registration: out of the bucket, and the pool slot back to "not
// loaded". A loader-defined class that failed to load has no objects, so its
// heap memory goes back at once; the VM's own classes live in class memory,
// which is never freed.
void withdraw(RuntimeClass* cls, PoolSlot slot) {
    removeFromClassTable(cls);
    if (slot.word) *slot.word = slot.previous;
    if (cls->loader) unloadClass(cls);
}

// A class that a loaded class needs (its superclass or an interface) and
// that cannot be found is a NoClassDefFoundError naming it, also when a class
// loader's loadClass answered with ClassNotFoundException.
void raiseMissing(std::string_view name) {
    if (PendingException) {
        RuntimeClass* thrown = classOf(PendingException);
        if (!thrown || thrown->name != "java/lang/ClassNotFoundException") return;
        PendingException = 0;
    }
    raiseLoadError("java/lang/NoClassDefFoundError", name);
}

bool linkSuperclass(RuntimeClass* cls, std::string_view className) {
    if (cls->superClassIndex == 0) return true;   // java/lang/Object: no ancestors, no method table
    bool ok = true;
    std::string_view superName = classConstantName(cls, cls->superClassIndex, &ok);
    if (!ok || superName.empty()) {
        raiseClassFormatError(className, "bad superclass constant");
        return false;
    }
    // A superclass that is itself still being parsed means the chain loops.
    RuntimeClass* pending = searchClassTables(superName);
    if (pending && !pending->linked) {
        raiseLoadError("java/lang/ClassCircularityError", className);
        return false;
    }
    RuntimeClass* super;
    {
        DeferInitialisation defer;
        LookupLoaderScope scope(cls->loader);
        super = findClass(superName);
    }
    if (!super) {
        // The error names the missing superclass, not the class being loaded.
        raiseMissing(superName);
        return false;
    }
    if (super == cls || !super->linked) {
        raiseLoadError("java/lang/ClassCircularityError", className);
        return false;
    }
    if (super->isInterface()) {
        raiseLoadError("java/lang/IncompatibleClassChangeError",
                       "class " + dotted(className) + " has interface " + dotted(superName) + " as super class");
        return false;
    }
    if (super->ancestorCount + 1 > MAX_ANCESTORS) {
        raiseLoadError("java/lang/LinkageError", std::string(className) + " - class too large for this VM");
        return false;
    }
    cls->vmFlags |= super->vmFlags & (VMFLAG_THROWABLE | VMFLAG_FINALIZER);
    cls->kind |= super->kind & KIND_REFERENCE;
    cls->ancestorCount = static_cast<uint16_t>(super->ancestorCount + 1);
    cls->ancestors = allocateArrayForClass<RuntimeClass*>(cls, cls->ancestorCount);
    if (!cls->ancestors) return false;
    for (uint16_t i = 0; i < super->ancestorCount; ++i) cls->ancestors[i] = super->ancestors[i];
    cls->ancestors[super->ancestorCount] = super;
    cls->instanceSlots = super->instanceSlots;
    return true;
}

// The interfaces a class declares are loaded with it (not initialised): each
// must exist and be an interface.
bool linkInterfaces(RuntimeClass* cls, std::string_view className) {
    for (uint16_t i = 0; i < cls->interfaceCount; ++i) {
        uint16_t index = static_cast<uint16_t>(cls->interfaceIndexes[2 * i] << 8 | cls->interfaceIndexes[2 * i + 1]);
        bool ok = true;
        std::string_view name = classConstantName(cls, index, &ok);
        if (!ok || name.empty()) {
            raiseClassFormatError(className, "bad interface constant");
            return false;
        }
        RuntimeClass* pending = searchClassTables(name);
        if (pending == cls || (pending && !pending->linked)) {
            raiseLoadError("java/lang/ClassCircularityError", className);
            return false;
        }
        RuntimeClass* itf;
        {
            DeferInitialisation defer;
            LookupLoaderScope scope(cls->loader);
            itf = findClass(name);
        }
        if (!itf) {
            raiseMissing(name);
            return false;
        }
        if (!itf->isInterface()) {
            raiseLoadError("java/lang/IncompatibleClassChangeError", "class " + dotted(className) + " can not implement " +
                                                                          dotted(name) + ", because it is not an interface");
            return false;
        }
    }
    return true;
}

void chooseFinalizerKind(RuntimeClass* cls) {
    // java/lang/Object declares finalize()V itself; only classes below it get
    // the kind from a finalize of their own.
    if (cls->ancestorCount == 0 || (cls->vmFlags & VMFLAG_FINALIZER)) return;
    if (lookupMethod(cls, "finalize", "()V", false).method) cls->vmFlags |= VMFLAG_FINALIZER;
}

void chooseHook(RuntimeClass* cls) {
    cls->hook = findReleaseHook(cls->name);
    if (!cls->hook && cls->superclass()) cls->hook = cls->superclass()->hook;
}

}  // namespace

void* allocateForClass(const RuntimeClass* cls, size_t bytes) {
    if (cls->loader) return std::calloc(1, bytes);
    return allocateClassRecord(bytes);
}

void finishMethods(RuntimeClass* cls) {
    for (uint16_t i = 0; i < cls->methodCount; ++i) {
        RuntimeMethod* m = &cls->methods[i];
        if (!m->nativeSlot) m->nativeSlot = &m->native;
        registerMethod(m);
        if ((m->flags & ACC_NATIVE) && cls->isSystem()) bindAtLoad(cls, m);
    }
}

RuntimeClass* parseClass(std::string_view name, ObjectHandle loader, const uint8_t* bytes, size_t length,
                         bool copyBytes, const uint8_t* utfPool) {
    if (!bytes || length > UINT32_MAX) {
        raiseClassFormatError(name, "class bytes missing or too long");
        return nullptr;
    }
    // The record first, so that the memory choice (heap or class memory) follows the loader.
    void* record = loader ? std::calloc(1, sizeof(RuntimeClass)) : allocateClassRecord(sizeof(RuntimeClass));
    if (!record) return nullptr;
    RuntimeClass* cls = new (record) RuntimeClass();
    cls->loader = loader;
    if (isSystemName(name)) cls->vmFlags |= VMFLAG_SYSTEM;
    if (loader && cls->isSystem()) {
        raiseLoadError("java/lang/SecurityException", name);
        unloadClass(cls);
        return nullptr;
    }
    if (copyBytes) {
        auto* copy = static_cast<uint8_t*>(allocateForClass(cls, length ? length : 1));
        if (!copy) {
            withdraw(cls, {});
            return nullptr;
        }
        std::memcpy(copy, bytes, length);
        bytes = copy;
        if (loader) cls->ownedBytes = copy;
    }
    cls->bytes = bytes;
    cls->byteLength = static_cast<uint32_t>(length);

    bool prepared = length >= 4 && std::memcmp(bytes, PREPARED_MAGIC, 4) == 0;
    size_t position = 0;
    if (prepared) {
        UtfPoolView pool = utfPoolView(utfPool);
        cls->utfPool = pool.base;
        cls->utfPoolLength = static_cast<uint32_t>(pool.length);
        if (!readPreparedHeader(cls, name, &position)) {
            withdraw(cls, {});
            return nullptr;
        }
    } else if (!readPlainHeader(cls, name, &position)) {
        withdraw(cls, {});
        return nullptr;
    }

    bool ok = true;
    cls->name = classConstantName(cls, cls->thisClassIndex, &ok);
    if (!ok || cls->name.empty()) {
        raiseClassFormatError(name, "bad this_class constant");
        withdraw(cls, {});
        return nullptr;
    }
    if (cls->name != name) {
        // A loader must define the class it names. For the VM's own lookups the
        // same mismatch (a file under the wrong name) is refused as well: the
        // class could never be found under either name.
        raiseLoadError(loader ? "java/lang/ClassNotFoundException" : "java/lang/NoClassDefFoundError",
                       std::string(name) + " (Wrong name:" + std::string(cls->name) + ")");
        withdraw(cls, {});
        return nullptr;
    }
    if (name == "java/lang/Throwable") cls->vmFlags |= VMFLAG_THROWABLE;
    if (name == "java/lang/ref/Reference") cls->kind |= KIND_REFERENCE;

    registerClass(cls);
    addToClassTable(cls);
    PoolSlot poolSlot = prepared ? claimPoolSlot(cls) : PoolSlot{};

    bool linkedOk = linkSuperclass(cls, name) &&
                    (prepared ? readPreparedMembers(cls, name, position) : readPlainMembers(cls, name, position)) &&
                    linkInterfaces(cls, name);
    if (!linkedOk) {
        withdraw(cls, poolSlot);
        return nullptr;
    }
    finishMethods(cls);
    chooseHook(cls);
    chooseFinalizerKind(cls);
    cls->linked = true;
    return cls;
}

}  // namespace kiv
