// The per-receiver-class interface cache of invokeinterface: 13 entries keyed
// by (calling class, constant index); a colliding key simply overwrites.
#pragma once
#include <cstdint>
#include <string_view>

#include "classload/class_lookup.h"

namespace kiv {

struct InterfaceCache {
    static constexpr int SIZE = 13;
    struct Entry {
        const RuntimeClass* caller = nullptr;
        uint16_t index = 0;
        RuntimeMethod* method = nullptr;
        RuntimeClass* owner = nullptr;
    } entries[SIZE];
};

// The method that `receiverClass` runs for reference `index` of `caller`;
// a miss looks the reference's name and descriptor up with inherited methods.
MethodRef interfaceLookup(RuntimeClass* receiverClass, RuntimeClass* caller, uint16_t index);

}  // namespace kiv
