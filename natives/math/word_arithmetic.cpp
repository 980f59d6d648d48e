#include "natives/math/word_arithmetic.h"

#include <algorithm>
#include <bit>

namespace kiv::math {

namespace {

using Wide = uint64_t;

// dest[0 .. xlen] = x * m (xlen + 1 words).
void multiplyByWord(Word* dest, const Word* x, size_t xlen, Word m) {
    Wide carry = 0;
    for (size_t i = 0; i < xlen; ++i) {
        Wide p = Wide{x[i]} * m + carry;
        dest[i] = static_cast<Word>(p);
        carry = p >> 32;
    }
    dest[xlen] = static_cast<Word>(carry);
}

// dest[0 .. xlen-1] += x * m; returns the carry out of the top word.
Word multiplyAdd(Word* dest, const Word* x, size_t xlen, Word m) {
    Wide carry = 0;
    for (size_t i = 0; i < xlen; ++i) {
        Wide p = Wide{x[i]} * m + dest[i] + carry;
        dest[i] = static_cast<Word>(p);
        carry = p >> 32;
    }
    return static_cast<Word>(carry);
}

void schoolbook(Word* dest, const Word* x, size_t xlen, const Word* y, size_t ylen) {
    multiplyByWord(dest, x, xlen, y[0]);
    for (size_t j = 1; j < ylen; ++j) dest[j + xlen] = multiplyAdd(dest + j, x, xlen, y[j]);
}

// d[0 .. dlen-1] += s[0 .. slen-1] (slen <= dlen); the carry runs up to the
// end of d and is returned when it falls off.
Word addInto(Word* d, size_t dlen, const Word* s, size_t slen) {
    Wide carry = 0;
    size_t i = 0;
    for (; i < slen; ++i) {
        Wide t = Wide{d[i]} + s[i] + carry;
        d[i] = static_cast<Word>(t);
        carry = t >> 32;
    }
    for (; carry && i < dlen; ++i) {
        Wide t = Wide{d[i]} + carry;
        d[i] = static_cast<Word>(t);
        carry = t >> 32;
    }
    return static_cast<Word>(carry);
}

// d[0 .. dlen-1] -= s[0 .. slen-1] (slen <= dlen); returns the borrow.
Word subtractFrom(Word* d, size_t dlen, const Word* s, size_t slen) {
    Word borrow = 0;
    size_t i = 0;
    for (; i < slen; ++i) {
        Wide t = Wide{d[i]} - s[i] - borrow;
        d[i] = static_cast<Word>(t);
        borrow = static_cast<Word>((t >> 32) & 1);
    }
    for (; borrow && i < dlen; ++i) {
        borrow = d[i] == 0 ? 1 : 0;
        d[i] -= 1;
    }
    return borrow;
}

void multiplyRecursive(Word* dest, const Word* x, size_t xlen, const Word* y, size_t ylen);

// x much longer than y: products of y with slices of x as long as y.
void multiplyUnbalanced(Word* dest, const Word* x, size_t xlen, const Word* y, size_t ylen) {
    std::fill(dest, dest + xlen + ylen, 0);
    Words part(2 * ylen);
    for (size_t at = 0; at < xlen; at += ylen) {
        size_t n = std::min(ylen, xlen - at);
        if (n >= ylen)
            multiplyRecursive(part.data(), x + at, n, y, ylen);
        else
            multiplyRecursive(part.data(), y, ylen, x + at, n);
        addInto(dest + at, xlen + ylen - at, part.data(), n + ylen);
    }
}

// Karatsuba: with x = x1·B^h + x0 and y = y1·B^h + y0,
// x·y = z2·B^2h + ((x0+x1)(y0+y1) − z0 − z2)·B^h + z0.
void karatsuba(Word* dest, const Word* x, size_t xlen, const Word* y, size_t ylen) {
    size_t h = (xlen + 1) / 2;  // ylen > h here
    size_t x1len = xlen - h, y1len = ylen - h;
    std::fill(dest, dest + xlen + ylen, 0);
    multiplyRecursive(dest, x, h, y, h);                            // z0 at 0
    multiplyRecursive(dest + 2 * h, x + h, x1len, y + h, y1len);    // z2 at 2h

    Words sx(h + 1, 0), sy(h + 1, 0);
    std::copy(x, x + h, sx.begin());
    sx[h] = addInto(sx.data(), h, x + h, x1len);
    std::copy(y, y + h, sy.begin());
    sy[h] = addInto(sy.data(), h, y + h, y1len);
    Words middle(2 * h + 2, 0);
    multiplyRecursive(middle.data(), sx.data(), h + 1, sy.data(), h + 1);
    subtractFrom(middle.data(), middle.size(), dest, 2 * h);
    subtractFrom(middle.data(), middle.size(), dest + 2 * h, x1len + y1len);
    // The middle term is below B^(xlen+ylen-h): its top words are zero.
    size_t mlen = middle.size();
    while (mlen > 0 && middle[mlen - 1] == 0) --mlen;
    addInto(dest + h, xlen + ylen - h, middle.data(), mlen);
}

void multiplyRecursive(Word* dest, const Word* x, size_t xlen, const Word* y, size_t ylen) {
    if (xlen < ylen) {
        std::swap(x, y);
        std::swap(xlen, ylen);
    }
    if (ylen < KARATSUBA_THRESHOLD)
        schoolbook(dest, x, xlen, y, ylen);
    else if (ylen <= (xlen + 1) / 2)
        multiplyUnbalanced(dest, x, xlen, y, ylen);
    else
        karatsuba(dest, x, xlen, y, ylen);
}

}  // namespace

void multiplyWords(Word* dest, const Word* x, size_t xlen, const Word* y, size_t ylen) {
    multiplyRecursive(dest, x, xlen, y, ylen);
}

void divideWords(Word* zds, size_t nx, const Word* y, size_t ny) {
    const Word top = y[ny - 1];
    for (size_t j = nx; j >= ny; --j) {
        // Estimate the quotient word from the dividend's top two words.
        Word qhat;
        if (zds[j] == top) {
            qhat = 0xFFFFFFFFu;
        } else {
            Wide num = (Wide{zds[j]} << 32) | zds[j - 1];
            qhat = static_cast<Word>(num / top);
        }
        // Subtract qhat·y from zds[j-ny .. j].
        Word* u = zds + (j - ny);
        Wide carry = 0;
        Word borrow = 0;
        for (size_t i = 0; i < ny; ++i) {
            Wide p = Wide{y[i]} * qhat + carry;
            carry = p >> 32;
            Wide t = Wide{u[i]} - static_cast<Word>(p) - borrow;
            u[i] = static_cast<Word>(t);
            borrow = static_cast<Word>((t >> 32) & 1);
        }
        Wide t = Wide{u[ny]} - carry - borrow;
        u[ny] = static_cast<Word>(t);
        bool negative = (t >> 32) != 0;
        // The estimate exceeds the true word by at most two for a normalised
        // divisor: add y back while the partial remainder is negative.
        while (negative) {
            --qhat;
            Wide c = 0;
            for (size_t i = 0; i < ny; ++i) {
                Wide s = Wide{u[i]} + y[i] + c;
                u[i] = static_cast<Word>(s);
                c = s >> 32;
            }
            Wide s = Wide{u[ny]} + c;
            u[ny] = static_cast<Word>(s);
            negative = (s >> 32) == 0;  // no carry out: still below zero
        }
        zds[j] = qhat;
        if (j == ny) break;
    }
}

void trim(Words& w) {
    while (!w.empty() && w.back() == 0) w.pop_back();
}

int compareMagnitudes(const Words& a, const Words& b) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (size_t i = a.size(); i-- > 0;)
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    return 0;
}

Words multiplyMagnitudes(const Words& a, const Words& b) {
    if (a.empty() || b.empty()) return {};
    Words r(a.size() + b.size());
    if (a.size() >= b.size())
        multiplyWords(r.data(), a.data(), a.size(), b.data(), b.size());
    else
        multiplyWords(r.data(), b.data(), b.size(), a.data(), a.size());
    trim(r);
    return r;
}

Word remainderByWord(const Word* a, size_t len, Word d) {
    Wide r = 0;
    for (size_t i = len; i-- > 0;) r = ((r << 32) | a[i]) % d;
    return static_cast<Word>(r);
}

void divideMagnitudes(const Words& a, const Words& b, Words* quotient, Words* remainder) {
    if (compareMagnitudes(a, b) < 0) {
        *quotient = {};
        *remainder = a;
        return;
    }
    size_t nx = a.size(), ny = b.size();
    // Shift both so the divisor's top bit is set; the dividend's spill goes
    // to the spare word.
    int shift = std::countl_zero(b.back());
    Words zds(nx + 1, 0), y(ny);
    for (size_t i = 0; i < ny; ++i)
        y[i] = (b[i] << shift) | (shift && i > 0 ? b[i - 1] >> (32 - shift) : 0);
    for (size_t i = 0; i < nx; ++i)
        zds[i] = (a[i] << shift) | (shift && i > 0 ? a[i - 1] >> (32 - shift) : 0);
    zds[nx] = shift ? a[nx - 1] >> (32 - shift) : 0;
    divideWords(zds.data(), nx, y.data(), ny);
    quotient->assign(zds.begin() + static_cast<ptrdiff_t>(ny), zds.end());
    trim(*quotient);
    remainder->resize(ny);
    for (size_t i = 0; i < ny; ++i)
        (*remainder)[i] = (zds[i] >> shift) | (shift && i + 1 < ny ? zds[i + 1] << (32 - shift) : 0);
    trim(*remainder);
}

}  // namespace kiv::math
