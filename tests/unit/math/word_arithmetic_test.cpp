// Word-array multiplication and long division of the big-number natives,
// checked against each other and against the schoolbook product: sizes on
// both sides of the Karatsuba threshold and words chosen to hit carries and
// the add-back step of the division.
#include <gtest/gtest.h>

#include <random>

#include "natives/math/signed_number.h"
#include "natives/math/word_arithmetic.h"

namespace kiv::math {
namespace {

// Words that make carries, borrows and quotient corrections likely.
Words structured(std::mt19937& rng, size_t n) {
    // One word in three is random and the other two in three come from these extremes.
    static const Word SPECIAL[] = {0, 1, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu, 0xFFFFFFFEu};
    Words w(n);
    for (Word& x : w) x = rng() % 3 == 0 ? static_cast<Word>(rng()) : SPECIAL[rng() % 6];
    return w;
}

// Builds the reference product row by row. Each 64-bit sum stays in range, since (2^32-1)^2 +
// 2(2^32-1) = 2^64-1. No earlier row has written r[i + b.size()], so the row's carry is stored
// there, not added. The result keeps all a.size()+b.size() words, as dest does.
Words schoolbookProduct(const Words& a, const Words& b) {
    Words r(a.size() + b.size(), 0);
    for (size_t i = 0; i < a.size(); ++i) {
        uint64_t carry = 0;
        for (size_t j = 0; j < b.size(); ++j) {
            uint64_t p = uint64_t{a[i]} * b[j] + r[i + j] + carry;
            r[i + j] = static_cast<Word>(p);
            carry = p >> 32;
        }
        r[i + b.size()] = static_cast<Word>(carry);
    }
    return r;
}

// Adds with one spare top word for the last carry, then trims so the result compares equal to a
// trimmed magnitude.
Words add(Words a, const Words& b) {
    if (a.size() < b.size()) a.resize(b.size(), 0);
    a.push_back(0);
    uint64_t carry = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        uint64_t s = uint64_t{a[i]} + (i < b.size() ? b[i] : 0) + carry;
        a[i] = static_cast<Word>(s);
        carry = s >> 32;
    }
    trim(a);
    return a;
}

TEST(WordArithmetic, ProductsMatchSchoolbookAcrossKaratsubaSizes) {
    std::mt19937 rng(7);
    const std::pair<size_t, size_t> SIZES[] = {
        {1, 1}, {5, 3}, {39, 39}, {40, 40}, {41, 40}, {80, 79}, {81, 41}, {100, 20}, {130, 97}, {257, 256}, {300, 45},
    };
    for (auto [xlen, ylen] : SIZES) {
        for (int round = 0; round < 3; ++round) {
            Words x = structured(rng, xlen), y = structured(rng, ylen);
            // Filling dest with a marker makes any word that multiplyWords leaves unwritten show
            // up as a mismatch.
            Words dest(xlen + ylen, 0xDEADBEEFu);
            multiplyWords(dest.data(), x.data(), xlen, y.data(), ylen);
            EXPECT_EQ(dest, schoolbookProduct(x, y)) << xlen << "x" << ylen;
        }
    }
    // All-ones operands carry through every word.
    Words ones(120, 0xFFFFFFFFu), dest(240);
    multiplyWords(dest.data(), ones.data(), 120, ones.data(), 120);
    EXPECT_EQ(dest, schoolbookProduct(ones, ones));
}

TEST(WordArithmetic, DivisionRecombinesToTheDividend) {
    std::mt19937 rng(11);
    const std::pair<size_t, size_t> SIZES[] = {{1, 1}, {2, 1}, {3, 2}, {4, 3}, {10, 2}, {12, 12}, {60, 31}, {200, 90}};
    for (auto [alen, blen] : SIZES) {
        for (int round = 0; round < 200; ++round) {
            Words a = structured(rng, alen), b = structured(rng, blen);
            // Operands whose words are all zero trim to empty, and an empty divisor is skipped.
            trim(a);
            trim(b);
            if (b.empty()) continue;
            Words q, r;
            divideMagnitudes(a, b, &q, &r);
            // Quotient and remainder are checked only through r < b and q*b + r = a, which
            // together pin them down.
            ASSERT_LT(compareMagnitudes(r, b), 0);
            ASSERT_EQ(add(multiplyMagnitudes(q, b), r), a) << alen << "/" << blen << " round " << round;
        }
    }
}

TEST(WordArithmetic, QuotientWordEstimateTooLargeIsAddedBack) {
    // y = 0x80000000_FFFFFFFF, dividend top words 0x7FFFFFFF_FFFFFFFF: the
    // two-word estimate gives 0xFFFFFFFF, one more than the true word.
    Words zds = {0, 0xFFFFFFFFu, 0x7FFFFFFFu, 0}, y = {0xFFFFFFFFu, 0x80000000u};
    divideWords(zds.data(), 3, y.data(), 2);
    // divideWords works in place. After the call, the low ylen words of zds hold the remainder and
    // the words from index ylen up hold the quotient. zds is one word longer than the dividend
    // length passed.
    Words q(zds.begin() + 2, zds.end()), r(zds.begin(), zds.begin() + 2);
    trim(q);
    trim(r);
    // Worked: (2^32-2)(2^63+2^32-1) = 2^95 - 3*2^32 + 2, which leaves a remainder of 2^33-2, below
    // y.
    EXPECT_EQ(q, Words{0xFFFFFFFEu});
    EXPECT_EQ(add(multiplyMagnitudes(q, Words{0xFFFFFFFFu, 0x80000000u}), r), (Words{0, 0xFFFFFFFFu, 0x7FFFFFFFu}));
}

TEST(WordArithmetic, SignedTruncatedArithmeticAndPowers) {
    // Builds a number from an int64's two 32-bit words, low word first. The value lambda reverses
    // this and sign-extends a one-word result from its top bit.
    auto number = [](int64_t v) {
        Word w[2] = {static_cast<Word>(v), static_cast<Word>(static_cast<uint64_t>(v) >> 32)};
        return fromTwosComplement(w, 2);
    };
    auto value = [](const SignedNumber& n) {
        Words w = toTwosComplement(n);
        uint64_t lo = w[0], hi = w.size() > 1 ? w[1] : ((w[0] & 0x80000000u) ? 0xFFFFFFFFu : 0);
        return static_cast<int64_t>((hi << 32) | lo);
    };
    const int64_t PAIRS[][2] = {{-7, 2}, {7, -2}, {-7, -2}, {0, 5}, {INT64_MIN / 2, 3}, {1LL << 40, -(1LL << 20)}};
    for (auto& p : PAIRS) {
        SignedNumber q, r;
        divide(number(p[0]), number(p[1]), &q, &r);
        // Division truncates toward zero, as in C++. -7/2 is -3 with remainder -1, and 7/-2 is -3
        // with remainder 1.
        EXPECT_EQ(value(q), p[0] / p[1]);
        EXPECT_EQ(value(r), p[0] % p[1]);
        // Dividing by 4 keeps the int64 check from overflowing: (INT64_MIN/2)*3 would not fit, but
        // -2^60*3 does.
        EXPECT_EQ(value(multiply(number(p[0] / 4), number(p[1]))), p[0] / 4 * p[1]);
    }
    EXPECT_EQ(value(modPow(number(4), number(13), number(497))), 445);
    EXPECT_EQ(value(modPow(number(5), number(0), number(1))), 1);  // no reduction for exponent 0
    EXPECT_EQ(value(modPow(number(5), number(3), number(1))), 0);
    // Normalised two's complement: -2^31 is one word, 2^31 needs two.
    EXPECT_EQ(toTwosComplement(number(-2147483648LL)).size(), 1u);
    EXPECT_EQ(toTwosComplement(number(2147483648LL)).size(), 2u);
    Word minOfTwo[2] = {0, 0x80000000u};
    SignedNumber most = fromTwosComplement(minOfTwo, 2);
    EXPECT_TRUE(most.negative);
    // {0, 0x80000000} read as two's complement is -2^63, and its magnitude 2^63 has the same
    // words.
    EXPECT_EQ(most.magnitude, (Words{0, 0x80000000u}));
}

}  // namespace
}  // namespace kiv::math
