// Natives of kiv/sys/Convert: number parsing and formatting over char array
// ranges taken as 8-bit text, with the VM-wide separators "." "+" "-" ",".
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/exceptions.h"
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "memory/objects.h"
#include "natives/text/array_ranges.h"
#include "natives/text/double_formatter.h"

namespace kiv::natives {

using text::charsAt;
using text::eightBitText;

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The range as 8-bit text; false (nothing raised) when null or out of range.
bool lenientText(Slot* args, std::string* out) {
    int32_t offset = argInt(args, 1), length = argInt(args, 2);
    uint8_t* elements = text::rangeElements(argObject(args, 0), ELEM_CHAR, offset, length);
    if (!elements) return false;
    *out = eightBitText(charsAt(elements, offset), length);
    return true;
}

// A clean decimal text ("-12.5e3", no "+"): correctly rounded, and beyond
// the double range infinity or zero with the text's sign.
double parseDecimal(const std::string& clean) {
    double v = 0;
    auto result = std::from_chars(clean.data(), clean.data() + clean.size(), v);
    if (result.ec != std::errc::result_out_of_range) return v;
    // Decimal order of the value: digits before the point (after leading
    // zeros), or minus the zeros after it, plus the exponent.
    size_t at = clean[0] == '-' ? 1 : 0;
    int64_t order = 0;
    bool seen = false;
    for (; at < clean.size() && isDigit(clean[at]); ++at) {
        if (clean[at] != '0') seen = true;
        if (seen) ++order;
    }
    if (!seen && at < clean.size() && clean[at] == '.')
        for (++at; at < clean.size() && clean[at] == '0'; ++at) --order;
    size_t e = clean.find_first_of("eE");
    if (e != std::string::npos) {
        int64_t exponent = 0;
        const char* first = clean.data() + e + 1;
        if (*first == '+') ++first;
        if (std::from_chars(first, clean.data() + clean.size(), exponent).ec == std::errc::result_out_of_range)
            exponent = *first == '-' ? -(int64_t{1} << 40) : (int64_t{1} << 40);
        order += std::clamp<int64_t>(exponent, -(int64_t{1} << 40), int64_t{1} << 40);
    }
    v = order > 0 ? HUGE_VAL : 0.0;
    return clean[0] == '-' ? -v : v;
}

// Lenient number: sign, digits with "," skipped, "." and fraction digits;
// appends the clean text ("-123.5") and moves `at` past what it took.
void lenientNumber(const std::string& s, size_t& at, std::string* clean) {
    if (at < s.size() && (s[at] == '-' || s[at] == '+')) {
        if (s[at] == '-') *clean += '-';
        ++at;
    }
    bool any = false;
    for (; at < s.size() && (isDigit(s[at]) || s[at] == ','); ++at)
        if (s[at] != ',') {
            *clean += s[at];
            any = true;
        }
    if (at < s.size() && s[at] == '.') {
        ++at;
        *clean += '.';
        for (; at < s.size() && isDigit(s[at]); ++at) {
            *clean += s[at];
            any = true;
        }
    }
    if (!any) *clean += '0';
}

// Strict radix parse of the text into a magnitude; false when a char is no
// digit of the radix, there is no digit, or the magnitude passes `limit`.
bool strictMagnitude(const std::string& s, size_t start, int radix, uint64_t limit, uint64_t* out) {
    if (start >= s.size()) return false;
    uint64_t value = 0;
    for (size_t i = start; i < s.size(); ++i) {
        char c = s[i];
        int digit = isDigit(c) ? c - '0' : (c >= 'a' && c <= 'z') ? c - 'a' + 10 : (c >= 'A' && c <= 'Z') ? c - 'A' + 10 : 99;
        if (digit >= radix) return false;
        if (value > (limit - static_cast<uint64_t>(digit)) / static_cast<uint64_t>(radix)) return false;
        value = value * static_cast<uint64_t>(radix) + static_cast<uint64_t>(digit);
    }
    *out = value;
    return true;
}

// Steps shared by parseInt and parseLong: checks, sign, digits. Returns false
// after raising.
bool strictParse(Slot* args, int64_t* out, bool isInt) {
    ObjectHandle array = argObject(args, 0);
    int32_t offset = argInt(args, 1), length = argInt(args, 2), radix = argInt(args, 3);
    if (!array) {
        throwException("java/lang/NullPointerException");
        return false;
    }
    if (length <= 0) {
        throwException("java/lang/NumberFormatException");
        return false;
    }
    uint8_t* elements = text::checkedRange(array, ELEM_CHAR, offset, length);
    if (!elements) return false;
    if (radix < 2 || radix > 36) {
        throwException("java/lang/IllegalArgumentException");
        return false;
    }
    std::string s = eightBitText(charsAt(elements, offset), length);
    bool negative = s[0] == '-';
    // A negative number may reach 2^63 (2^31 for int); a positive one stops one below.
    uint64_t limit = isInt ? (negative ? 0x80000000ull : 0x7FFFFFFFull)
                           : (negative ? 0x8000000000000000ull : 0x7FFFFFFFFFFFFFFFull);
    uint64_t magnitude;
    if (!strictMagnitude(s, negative ? 1 : 0, radix, limit, &magnitude)) {
        throwException("java/lang/NumberFormatException", s);
        return false;
    }
    *out = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
    return true;
}

// Writes text into dest at offset; AIOOBE when it does not fit. Returns the length.
Slot copyOut(const std::string& textOut, ObjectHandle dest, int32_t offset) {
    auto n = static_cast<int32_t>(textOut.size());
    if (!dest) return static_cast<Slot>(n);
    uint8_t* elements = text::checkedRange(dest, ELEM_CHAR, offset, n);
    if (!elements) return 0;
    auto* chars = reinterpret_cast<uint16_t*>(elements) + offset;
    for (int32_t i = 0; i < n; ++i) chars[i] = static_cast<uint8_t>(textOut[static_cast<size_t>(i)]);
    return static_cast<Slot>(n);
}

Slot formatInteger(uint64_t bits, bool isInt, Slot* args, int argBase) {
    ObjectHandle dest = argObject(args, argBase);
    int32_t offset = argInt(args, argBase + 1), radix = argInt(args, argBase + 2), options = argInt(args, argBase + 3);
    if (radix < 2 || radix > 36) {
        throwException("java/lang/IllegalArgumentException");
        return 0;
    }
    const char* digits = (options & 2) ? "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ" : "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string out;
    if (options & 1) {
        // Unsigned: a power-of-two radix, 1 to 5 bits per digit.
        int shift = std::countr_zero(static_cast<unsigned>(radix));
        if ((radix & (radix - 1)) != 0 || shift > 5) {
            throwException("java/lang/IllegalArgumentException");
            return 0;
        }
        uint64_t v = isInt ? (bits & 0xFFFFFFFFull) : bits;
        do {
            out += digits[v & static_cast<uint64_t>(radix - 1)];
            v >>= shift;
        } while (v);
    } else {
        int64_t value = isInt ? static_cast<int32_t>(bits) : static_cast<int64_t>(bits);
        uint64_t v = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
        do {
            out += digits[v % static_cast<uint64_t>(radix)];
            v /= static_cast<uint64_t>(radix);
        } while (v);
        if (value < 0) out += '-';
    }
    return copyOut(std::string(out.rbegin(), out.rend()), dest, offset);
}

}  // namespace

// toDouble(chars, offset, length): blanks, sign, digits with commas, fraction,
// then an exponent parsed the same way; stops silently at the first misfit.
Slot convertToDouble(Slot* args) {
    std::string s;
    if (!lenientText(args, &s)) return returnDouble(0.0);
    size_t at = 0;
    while (at < s.size() && (s[at] == ' ' || s[at] == '\t')) ++at;
    std::string mantissa;
    lenientNumber(s, at, &mantissa);
    if (at < s.size() && (s[at] == 'e' || s[at] == 'E')) {
        ++at;
        std::string exponent;
        lenientNumber(s, at, &exponent);
        double e = parseDecimal(exponent);
        // A whole exponent goes through the decimal parser for a correctly
        // rounded result; a fractional one through pow.
        if (e == std::floor(e) && std::fabs(e) < 100000)
            return returnDouble(parseDecimal(mantissa + "e" + std::to_string(static_cast<int64_t>(e))));
        return returnDouble(parseDecimal(mantissa) * std::pow(10.0, e));
    }
    return returnDouble(parseDecimal(mantissa));
}

// toLong: optional "-", decimal digits only, wrapping; anything else 0.
Slot convertToLong(Slot* args) {
    std::string s;
    if (!lenientText(args, &s)) return returnLong(0);
    size_t at = !s.empty() && s[0] == '-' ? 1 : 0;
    uint64_t v = 0;
    for (size_t i = at; i < s.size(); ++i) {
        if (!isDigit(s[i])) return returnLong(0);
        v = v * 10 + static_cast<uint64_t>(s[i] - '0');
    }
    return returnLong(static_cast<int64_t>(at ? 0 - v : v));
}

Slot convertToStringChar(Slot* args) {
    auto c = static_cast<uint16_t>(args[0]);
    return newString(1, &c);
}

Slot convertToStringBoolean(Slot* args) { return newStringUtf8(argBool(args, 0) ? "true" : "false"); }

Slot convertParseInt(Slot* args) {
    int64_t v;
    return strictParse(args, &v, true) ? static_cast<Slot>(static_cast<int32_t>(v)) : 0;
}

Slot convertParseLong(Slot* args) {
    int64_t v;
    return strictParse(args, &v, false) ? returnLong(v) : returnLong(0);
}

// parseDouble: [sign] digits [. digits] with at least one digit, then the end
// or e/E [sign] digits to the end.
Slot convertParseDouble(Slot* args) {
    ObjectHandle array = argObject(args, 0);
    int32_t offset = argInt(args, 1), length = argInt(args, 2);
    uint8_t* elements = text::checkedRange(array, ELEM_CHAR, offset, length);
    if (!elements) return returnDouble(0.0);
    std::string s = eightBitText(charsAt(elements, offset), length);
    size_t at = 0, digits = 0;
    if (at < s.size() && (s[at] == '-' || s[at] == '+')) ++at;
    for (; at < s.size() && isDigit(s[at]); ++at) ++digits;
    if (at < s.size() && s[at] == '.')
        for (++at; at < s.size() && isDigit(s[at]); ++at) ++digits;
    bool ok = digits > 0;
    if (ok && at < s.size()) {
        ok = s[at] == 'e' || s[at] == 'E';
        ++at;
        if (at < s.size() && (s[at] == '-' || s[at] == '+')) ++at;
        size_t exponentDigits = 0;
        for (; at < s.size() && isDigit(s[at]); ++at) ++exponentDigits;
        ok = ok && exponentDigits > 0 && at == s.size();
    }
    if (!ok) {
        throwException("java/lang/NumberFormatException", s);
        return returnDouble(0.0);
    }
    std::string clean = s[0] == '+' ? s.substr(1) : s;
    if (!clean.empty() && clean[0] == '.') clean.insert(0, "0");
    if (clean.size() > 1 && clean[0] == '-' && clean[1] == '.') clean.insert(1, "0");
    double v = parseDecimal(clean);
    return returnDouble(v);
}

Slot convertFormatInt(Slot* args) { return formatInteger(static_cast<uint32_t>(args[0]), true, args, 1); }

Slot convertFormatLong(Slot* args) { return formatInteger(static_cast<uint64_t>(argLong(args, 0)), false, args, 2); }

// formatDouble(value, dest, offset, options): width 0, precision 12, flags 0x48.
Slot convertFormatDouble(Slot* args) {
    std::string out = text::formatVmDouble(argDouble(args, 0), 0, 12, text::TRIM | text::FRACTION_DIGIT);
    return copyOut(out, argObject(args, 2), argInt(args, 3));
}

}  // namespace kiv::natives
