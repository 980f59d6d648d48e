// Reading and writing the library's big-number objects for the natives:
// int[] word arrays, kiv/math/MPN (`words`, `length`) and kiv/math/BigInteger
// (`ival`, `words`). Every reader checks what it reads and raises the Java
// exception for a bad argument instead of trusting the caller.
#pragma once
#include "memory/object_handle.h"
#include "natives/math/signed_number.h"

namespace kiv::math {

// Element storage of an int[] holding at least `need` words; nullptr after
// raising NullPointerException or ArrayIndexOutOfBoundsException. Valid only
// until the next allocation.
Word* wordsOf(ObjectHandle array, int64_t need);

// The value of an MPN; false after raising.
bool readWorkNumber(ObjectHandle mpn, SignedNumber* out);
// Stores the normalised two's-complement words of `value` into the MPN,
// replacing `words` by a new int[] of length + 1 words when it is too short.
bool writeWorkNumber(ObjectHandle mpn, const SignedNumber& value);

// The value of a library BigInteger: `ival` itself without a word array,
// else the first `ival` words.
bool readBigInteger(ObjectHandle big, SignedNumber* out);

}  // namespace kiv::math
