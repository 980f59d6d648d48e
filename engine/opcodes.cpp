// Mnemonics of the opcodes, from the one opcode list.
#include "engine/opcodes.h"

#include <array>

namespace kiv {

const char* opcodeName(uint8_t opcode) {
    static const std::array<const char*, 256> names = [] {
        std::array<const char*, 256> table{};
#define KIV_OPCODE_NAME(name, value) table[value] = #name;
        KIV_OPCODES(KIV_OPCODE_NAME)
#undef KIV_OPCODE_NAME
        return table;
    }();
    return names[opcode];
}

}  // namespace kiv
