// The compact integer encoding of the record database's index lists: a
// signed 32-bit value in 1 to 5 bytes, most significant byte first. Small
// values and -1 take one byte; the top bits of the first byte give the form.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kiv::database {

// Appends v in the shortest form the writer's rules choose.
void appendCompactInt(std::vector<uint8_t>& out, int32_t v);

// Reads the value at *pos of [data, data + size) and moves *pos past it;
// false, with *pos unchanged, when fewer bytes remain than the form needs.
bool readCompactInt(const uint8_t* data, size_t size, size_t* pos, int32_t* value);

}  // namespace kiv::database
