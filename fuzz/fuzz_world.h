// A small class-loading world for fuzz targets: class memory, an object heap
// and the library classes the parser and its errors need (java/lang/Object,
// String, Throwable, the load errors, Record), built as the class-loading
// unit tests build them. Booting it costs far more than parsing one input, so
// a process keeps one world (sharedWorld) and each input runs in an
// InputScope that takes back everything the input added. The world is booted
// afresh every so many inputs and when its heap fills up (the exceptions of
// refused classes stay in it), so inputs do not affect each other. Its
// teardown takes every class out of the tables and releases the memory.
#pragma once
#include <cstdint>
#include <vector>

#include "class_file_builder.h"
#include "classload/class_memory.h"
#include "classload/class_tables.h"
#include "classload/runtime_class.h"

namespace kiv::fuzzing {

struct World {
    std::vector<RuntimeClass*> classes;
    std::vector<std::vector<uint8_t>> bytes;   // the library classes parse in place

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    RuntimeClass* define(const kiv::testing::ClassFileBuilder& builder);

private:
    RegistryMark registriesBefore;   // the registries as they were before the boot
};

// The process's world, booted at the first call and again when the previous
// input left it due for a fresh boot.
World& sharedWorld();

// One input's stay in the shared world. Classes the input defined are added to
// `classes`; at the end of the scope they are forgotten, the pending exception
// and the last load failure cleared, and the class memory and the class and
// method registries rewound to where they stood at the start.
class InputScope {
public:
    InputScope();
    ~InputScope();
    InputScope(const InputScope&) = delete;
    InputScope& operator=(const InputScope&) = delete;

    std::vector<RuntimeClass*> classes;

private:
    ClassMemoryMark memoryBefore;
    RegistryMark registriesBefore;
};

}  // namespace kiv::fuzzing
