// String concatenation linked by invokedynamic (the StringConcatFactory
// bootstraps javac emits from Java 9 on). A call site's recipe is compiled
// once into pieces; each execution then writes strings, ints, longs, chars
// and booleans straight into the new String without running Java code. A
// site with float, double or other object operands needs String.valueOf
// from the library: the VM hands kiv/lang/StringConcat.concat an array of
// parts in which everything it could format is already text.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/slot.h"
#include "memory/object_handle.h"

namespace kiv {

struct ConcatPiece {
    bool isArgument = false;
    uint16_t argument = 0;      // index into ConcatRecipe::arguments
    std::u16string text;        // literal text (isArgument false)
};

struct ConcatArgument {
    char type = 'L';            // descriptor letter; 'T' for java/lang/String
    uint16_t slot = 0;          // first slot among the site's arguments
};

struct ConcatRecipe {
    std::vector<ConcatPiece> pieces;
    std::vector<ConcatArgument> arguments;
    int slots = 0;              // argument slots of the call site
    bool direct = true;         // every argument is formatted by the VM
};

// Reads the site's descriptor: its argument types and slot count. False when
// the descriptor is malformed or does not return java/lang/String.
bool readConcatArguments(std::string_view descriptor, ConcatRecipe* recipe);
// Adds the pieces of a makeConcatWithConstants recipe: \1 takes the next
// argument, \2 the next of `constants`, other chars are literal. False with
// a reason when the markers and the counts disagree.
bool addConcatRecipe(const std::u16string& recipe, const std::vector<std::u16string>& constants,
                     ConcatRecipe* out, std::string* reason);
// makeConcat: every argument in order, no literal text.
void addPlainConcat(ConcatRecipe* out);

// A direct recipe: the String of the site's argument slots; 0 with an
// exception pending when memory is short or a String slot holds no String.
ObjectHandle concatenateDirect(const ConcatRecipe& recipe, const Slot* args);
// Any other recipe: the Object[] of parts for kiv/lang/StringConcat.concat.
ObjectHandle concatenationParts(const ConcatRecipe& recipe, const Slot* args);

// Modified UTF-8 (class-file texts) to UTF-16.
std::u16string decodeModifiedUtf8(std::string_view text);

}  // namespace kiv
