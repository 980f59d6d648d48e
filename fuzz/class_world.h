// The small class-loading world the class fuzz targets parse into: class
// memory, an object heap and the library classes the parser and its errors
// need, as the class-loading unit tests build it. Made fresh per input.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "class_file_builder.h"
#include "classload/class_lookup.h"
#include "classload/class_memory.h"
#include "classload/load_errors.h"
#include "classload/runtime_class.h"
#include "engine/exceptions.h"
#include "memory/intern_table.h"
#include "memory/native_root_stack.h"
#include "memory/object_heap.h"
#include "memory/strings.h"

namespace kiv::fuzzing {

using kiv::RuntimeClass;
using kiv::testing::ClassFileBuilder;

inline const char* const ERROR_CLASSES[] = {
    "java/lang/ClassFormatError",     "java/lang/LinkageError",
    "java/lang/SecurityException",    "java/lang/ClassNotFoundException",
    "java/lang/NoClassDefFoundError", "java/lang/ClassCircularityError",
    "java/lang/UnsupportedClassVersionError", "java/lang/VerifyError",
};

struct World {
    std::vector<RuntimeClass*> classes;
    std::vector<std::vector<uint8_t>> bytes;   // the library classes parse in place

    RuntimeClass* define(const ClassFileBuilder& builder) {
        bytes.push_back(builder.build());
        RuntimeClass* cls = kiv::parseClass(builder.name(), 0, bytes.back().data(), bytes.back().size(), false, nullptr);
        if (!cls) std::abort();   // the library classes are well formed
        classes.push_back(cls);
        return cls;
    }

    World() {
        bytes.reserve(16);
        if (!kiv::createClassMemory(1 << 20) || !kiv::createObjectHeap(1 << 20, 4 << 20) ||
            !kiv::createNativeRootStack(4000))
            std::abort();
        kiv::clearInternTable();
        kiv::PendingException = kiv::LastThrown = kiv::NULL_HANDLE;
        kiv::clearLastClassLoadFailure();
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
        kiv::setStringClass(define(string));
        ClassFileBuilder throwable("java/lang/Throwable");
        throwable.field(0x0002, "message", "Ljava/lang/String;");
        define(throwable);
        for (const char* name : ERROR_CLASSES) define(ClassFileBuilder(name, "java/lang/Throwable"));
        // Records extend it: with it here, inputs grown from the record seed
        // reach the Record attribute.
        define(ClassFileBuilder("java/lang/Record", "java/lang/Object", 0x0421));
    }

    // Takes every class out of the tables and releases all memory, so that the
    // next input starts from the same state and class memory does not grow.
    ~World() {
        for (auto it = classes.rbegin(); it != classes.rend(); ++it) kiv::forgetClass(*it);
        kiv::PendingException = kiv::LastThrown = kiv::NULL_HANDLE;
        kiv::setStringClass(nullptr);
        kiv::clearInternTable();
        kiv::clearLastClassLoadFailure();
        kiv::releaseNativeRootStack();
        kiv::releaseObjectHeap();
        kiv::releaseClassMemory();
    }
};

}  // namespace kiv::fuzzing
