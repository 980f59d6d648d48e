// A small class-loading world for fuzz targets: class memory, an object heap
// and the library classes the parser and its errors need (java/lang/Object,
// String, Throwable, the load errors, Record), built as the class-loading
// unit tests build them. One World per input; its teardown takes every class
// out of the tables and releases the memory, so inputs do not affect each other.
#pragma once
#include <cstdint>
#include <vector>

#include "class_file_builder.h"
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
};

}  // namespace kiv::fuzzing
