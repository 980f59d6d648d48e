// A writer of version-2 images for tests: it turns linked classes (parsed
// from class files) into PreparedClass records, with either one shared
// "_ClassPool_" (class table, name chains, UtfPool and the records inside
// it) or a "_UtfPool_" entry beside "<name>.class" entries. The reader then
// runs on real data instead of on hand-made bytes.
//
// Choices the reader leaves to a writer: the word at offset 8 of a method
// record holds its wide mask, the other free words are 0; Long, Double,
// member references and NameAndType entries keep their class-file bytes in
// the constant data block and are marked with kind 11 like Strings.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "classload/runtime_class.h"

namespace kiv::testing {

enum class PoolKind { ClassPool, UtfPool };

// The image bytes ("KIV2" container), or nothing with a reason in `error`.
std::optional<std::vector<uint8_t>> writePreparedImage(const std::vector<const RuntimeClass*>& classes, PoolKind kind,
                                                       std::string* error);

}  // namespace kiv::testing
