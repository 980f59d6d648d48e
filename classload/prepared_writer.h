// Writing version-2 images: classes that were parsed and linked from class
// files become PreparedClass records, so that loading them later needs no
// constant-pool walk, no field layout and no method-table build.
//
// Two forms: one shared "_ClassPool_" (class table, name chains, UtfPool and
// the records inside it; at most 1023 classes, the ids are 10 bits), or a
// "_UtfPool_" entry beside one "<name>.class" entry per class. Either way one
// UtfPool holds every name and text of the image, at most 16384 of them
// (pool references are 14 bits).
//
// Choices the reader leaves to a writer, which our reader uses so that a
// prepared class behaves as its class file did:
//   - record offset 4 (little-endian u32): offset from the record's start to
//     the member attributes block (0 when no member has attributes other than
//     Code and ConstantValue): fields_count, the fields (flags, name,
//     descriptor, attributes), methods_count, the methods, as in a class
//     file but without Code and ConstantValue attributes (annotations,
//     signatures and the like for reflection);
//   - method record word 8: offset from the method record to its Exceptions
//     attribute body (0 when none);
//   - method record word 14: offset from the method record to its
//     LineNumberTable body (0 when none);
//   - Long, Double, member references, NameAndType, MethodHandle, MethodType
//     and (Invoke)Dynamic entries keep their class-file bytes in the constant
//     data block and are marked with kind 11 like Strings.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "classload/runtime_class.h"
#include "classpath/image_writer.h"

namespace kiv {

enum class PreparedPoolKind { ClassPool, UtfPool };

inline constexpr uint32_t CLASS_POOL_MAX_CLASSES = 1023;
inline constexpr uint32_t UTF_POOL_MAX_STRINGS = 0x4000;

// The bytes of a "KIV2" image holding `classes` (linked from class files, in
// any order) and `resources` as they are. Nothing, with a one-line reason in
// `error`, when a limit of the format is exceeded (too many classes or texts,
// a class whose code lies too far from its method records, an entry name
// clash).
std::optional<std::vector<uint8_t>> writePreparedImage(const std::vector<const RuntimeClass*>& classes,
                                                       PreparedPoolKind kind, std::vector<ImageWriterEntry> resources,
                                                       std::string* error);

}  // namespace kiv
