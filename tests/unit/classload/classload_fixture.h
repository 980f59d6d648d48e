// A small world for class-loading tests: class memory, a fresh object heap,
// and the few library classes the loader and its exceptions need
// (java/lang/Object, String, Throwable and the errors class loading raises),
// all parsed from class files made by ClassFileBuilder. Every class a test
// defines is taken out of the class tables again when the test ends.
#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "class_file_builder.h"
#include "classload/class_lookup.h"
#include "classload/runtime_class.h"
#include "memory/object_handle.h"

namespace kiv::testing {

class ClassLoadTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Parses class bytes the test keeps alive (no copy), as the VM's own class.
    RuntimeClass* define(const ClassFileBuilder& builder, ObjectHandle loader = 0);
    RuntimeClass* defineBytes(std::string_view name, std::vector<uint8_t> bytes, ObjectHandle loader = 0);
    // Remembers a class that was loaded some other way, to forget it at the end.
    void track(RuntimeClass* cls);
    // Takes every tracked class out of the tables (before the bytes they read go away).
    void forgetDefined();

    // The pending exception's class name and message ("" when none), cleared.
    struct Raised {
        std::string className;
        std::string message;
    };
    Raised takePending();

    // A fake loader object: a plain instance, enough for classes to record.
    ObjectHandle makeLoaderObject();

    std::vector<RuntimeClass*> defined_;
    std::deque<std::vector<uint8_t>> keptBytes_;
};

// The method names of a class's own records, in record order.
std::vector<std::string> ownMethodNames(const RuntimeClass* cls);

}  // namespace kiv::testing
