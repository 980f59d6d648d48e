// A generated lambda method that only hands its captured values and its
// parameters on to the implementation method, unconverted except for a
// checkcast of an erased parameter, is described by a LambdaForward. A call
// of such a method can go straight to the implementation: the interpreter
// lays out the implementation's arguments itself and no frame of the lambda
// class runs.
#pragma once
#include <cstdint>

namespace kiv {

struct RuntimeClass;

struct LambdaForward {
    static constexpr int MAX_CASTS = 6;
    struct Cast {
        uint8_t slot;          // argument slot of the implementation
        uint16_t classIndex;   // class constant of the lambda class to test against
    };
    RuntimeClass* lambdaClass = nullptr;
    uint16_t implRef = 0;      // the method reference constant the lambda method calls through
    uint8_t opcode = 0;        // the invoke instruction it uses
    uint8_t captureSlots = 0;  // the implementation's first argument slots: the instance slots, in order
    uint8_t paramSlots = 0;    // then the lambda method's own argument slots, receiver not counted
    uint8_t castCount = 0;
    Cast casts[MAX_CASTS] = {};
};

}  // namespace kiv
