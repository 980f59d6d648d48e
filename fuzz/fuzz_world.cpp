// The fuzz targets' class-loading world; see fuzz_world.h.
#include "fuzz_world.h"

#include <cstdlib>

#include "classload/class_lookup.h"
#include "classload/class_memory.h"
#include "classload/load_errors.h"
#include "engine/exceptions.h"
#include "memory/intern_table.h"
#include "memory/native_root_stack.h"
#include "memory/object_heap.h"
#include "memory/strings.h"

namespace kiv::fuzzing {

using kiv::testing::ClassFileBuilder;

namespace {

// Each class here is defined as a subclass of Throwable, so the parser has a class to create when
// it refuses an input.
const char* const ERROR_CLASSES[] = {
    "java/lang/ClassFormatError",     "java/lang/LinkageError",
    "java/lang/SecurityException",    "java/lang/ClassNotFoundException",
    "java/lang/NoClassDefFoundError", "java/lang/ClassCircularityError",
    "java/lang/UnsupportedClassVersionError", "java/lang/VerifyError",
};

// A world serves this many inputs before it is booted again.
constexpr uint32_t INPUTS_PER_BOOT = 4096;
// The heap limit given to createObjectHeap; sharedWorld boots again once more than an eighth of it
// (524288 bytes) is in use.
constexpr int64_t HEAP_BYTES = 4 << 20;

// Never torn down at exit: the static tables it lives in may be gone by then.
World* shared = nullptr;
// Counts the InputScopes opened since the last boot; reset to 0 whenever a world is created.
uint32_t inputsServed = 0;

}  // namespace

// The check runs at the start of the next input, so a world that fills up during one input still
// finishes that input. The old world is deleted before the new one is built because its destructor
// releases the class memory and heap that the new constructor creates again.
World& sharedWorld() {
    if (shared && (inputsServed >= INPUTS_PER_BOOT || objectHeap().heapUsed > HEAP_BYTES / 8)) {
        delete shared;
        shared = nullptr;
    }
    if (!shared) {
        shared = new World;
        inputsServed = 0;
    }
    return *shared;
}

// sharedWorld must come first: it may boot a new world, and the marks taken after it must point
// into the world this input will actually use.
InputScope::InputScope() {
    sharedWorld();
    ++inputsServed;
    memoryBefore = markClassMemory();
    registriesBefore = registryMark();
}

InputScope::~InputScope() {
    // Classes are forgotten newest first, before the memory they live in is rewound.
    for (auto it = classes.rbegin(); it != classes.rend(); ++it) forgetClass(*it);
    PendingException = LastThrown = NULL_HANDLE;
    clearLastClassLoadFailure();
    rewindRegistries(registriesBefore);
    rewindClassMemory(memoryBefore);
}

RuntimeClass* World::define(const ClassFileBuilder& builder) {
    bytes.push_back(builder.build());
    RuntimeClass* cls = parseClass(builder.name(), 0, bytes.back().data(), bytes.back().size(), false, nullptr);
    // The class bytes stay in `bytes` because the classes are parsed in place.
    if (!cls) std::abort();   // the library classes are well formed
    classes.push_back(cls);
    return cls;
}

// The registry mark is taken before anything is registered, so the destructor can rewind to the
// state before the boot. Object is defined first and Throwable before the error classes, so each
// superclass is already in the tables.
World::World() : registriesBefore(registryMark()) {
    bytes.reserve(16);
    if (!createClassMemory(1 << 20) || !createObjectHeap(1 << 20, HEAP_BYTES) || !createNativeRootStack(4000))
        std::abort();
    clearInternTable();
    PendingException = LastThrown = NULL_HANDLE;
    clearLastClassLoadFailure();
    ClassFileBuilder object("java/lang/Object", "");
    object.method(0x0001, "<init>", "()V");
    object.method(0x0001, "toString", "()Ljava/lang/String;");
    object.method(0x0001, "equals", "(Ljava/lang/Object;)Z");
    object.method(0x0001, "hashCode", "()I");
    object.method(0x0004, "finalize", "()V");
    define(object);
    ClassFileBuilder string("java/lang/String", "java/lang/Object", 0x0031);
    string.field(0x0002, "chars", "[C");
    string.field(0x0002, "interned", "Z");
    setStringClass(define(string));
    ClassFileBuilder throwable("java/lang/Throwable");
    throwable.field(0x0002, "message", "Ljava/lang/String;");
    define(throwable);
    for (const char* name : ERROR_CLASSES) define(ClassFileBuilder(name, "java/lang/Throwable"));
    // Records extend it: with it here, inputs grown from the record seed
    // reach the Record attribute.
    define(ClassFileBuilder("java/lang/Record", "java/lang/Object", 0x0421));
}

World::~World() {
    for (auto it = classes.rbegin(); it != classes.rend(); ++it) forgetClass(*it);
    PendingException = LastThrown = NULL_HANDLE;
    setStringClass(nullptr);
    clearInternTable();
    clearLastClassLoadFailure();
    releaseNativeRootStack();
    releaseObjectHeap();
    releaseClassMemory();
    // Rewinding the registries comes last, after every class has left the tables and the memory
    // has been released.
    rewindRegistries(registriesBefore);
}

}  // namespace kiv::fuzzing
