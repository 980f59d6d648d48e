// Unsigned arithmetic on arrays of 32-bit words, least significant word
// first: the inner loops of the library's big integers. Nothing here touches
// the object heap; the natives copy or point at int[] storage and call these.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kiv::math {

using Word = uint32_t;
using Words = std::vector<Word>;

// Products of at least this many words in the shorter operand split by
// Karatsuba; below it the schoolbook loop is faster.
constexpr size_t KARATSUBA_THRESHOLD = 40;

// dest[0 .. xlen+ylen-1] = x * y. Needs xlen >= ylen >= 1; dest must not
// overlap x or y.
void multiplyWords(Word* dest, const Word* x, size_t xlen, const Word* y, size_t ylen);

// Long division in place. zds holds the dividend in zds[0 .. nx-1] plus one
// spare top word zds[nx]; y[0 .. ny-1] is the divisor with its top bit set
// (1 <= ny <= nx). Afterwards the quotient is in zds[ny .. nx] and the
// remainder in zds[0 .. ny-1]. One quotient word per step from the top: a
// two-word-by-one-word estimate, lowered and added back while the trial
// subtraction borrows.
void divideWords(Word* zds, size_t nx, const Word* y, size_t ny);

// Unsigned values as vectors without leading zero words (zero is empty).
void trim(Words& w);
int compareMagnitudes(const Words& a, const Words& b);
Words multiplyMagnitudes(const Words& a, const Words& b);
// Quotient and remainder of a / b for b not zero.
void divideMagnitudes(const Words& a, const Words& b, Words* quotient, Words* remainder);
// The remainder of a by a single word d (d != 0).
Word remainderByWord(const Word* a, size_t len, Word d);

}  // namespace kiv::math
