// Natives of kiv/text/LocaleData: the locale facts that java.text and
// java.util read (month and day names, number symbols and patterns, date and
// time patterns, currencies, week rules, display names, collation), all
// answered by ICU for the locale id the library passes ("de_DE", "ja_JP").
#include <unicode/ucal.h>
#include <unicode/ucol.h>
#include <unicode/ucurr.h>
#include <unicode/udat.h>
#include <unicode/uloc.h>
#include <unicode/ustring.h>
#include <unicode/unum.h>

#include <cstring>
#include <memory>
#include <string>

#include "engine/exceptions.h"
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "memory/objects.h"

namespace kiv::natives {

namespace {

// Item codes shared with kiv/text/LocaleData.java.
enum Item {
    DATE_SYMBOL = 1,      // index: the symbol's position; arg: the ICU symbol kind as decimal text
    NUMBER_SYMBOL = 2,    // index: UNumberFormatSymbol
    NUMBER_PATTERN = 3,   // index: 0 decimal, 1 currency, 2 percent, 3 scientific, 4 integer
    DATE_PATTERN = 4,     // index: date style * 8 + time style, each 0..3 or 4 for none
    CURRENCY_CODE = 5,    // the locale's currency, "XXX" when it has none
    CURRENCY_SYMBOL = 6,  // arg: currency code
    CURRENCY_DIGITS = 7,  // arg: currency code; answered as decimal text
    WEEK_RULE = 8,        // index 0 first day of week (1 = Sunday), 1 minimal days in first week
    DISPLAY_NAME = 9,     // index 0 language, 1 country, 2 whole name of locale `arg`
    ZONE_NAME = 10,       // index: UCalendarDisplayNameType; arg: zone id
    CANONICAL_ID = 11,    // the ICU form of the locale id, "" when ICU does not know it
};

constexpr int TEXT_CAPACITY = 512;

std::string localeIdOf(ObjectHandle locale) {
    return locale ? stringToLatin1(locale) : std::string();
}

std::u16string charsOf(ObjectHandle string) {
    if (!string) return {};
    const uint16_t* chars = stringChars(string);
    return std::u16string(reinterpret_cast<const char16_t*>(chars), stringLength(string));
}

ObjectHandle newText(const UChar* text, int32_t length) {
    return newString(length, reinterpret_cast<const uint16_t*>(text));
}

ObjectHandle newAsciiText(const std::string& text) {
    return newStringLatin1(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

struct DateFormatCloser {
    void operator()(UDateFormat* f) const { udat_close(f); }
};
struct NumberFormatCloser {
    void operator()(UNumberFormat* f) const { unum_close(f); }
};
struct CalendarCloser {
    void operator()(UCalendar* c) const { ucal_close(c); }
};
using DateFormatPtr = std::unique_ptr<UDateFormat, DateFormatCloser>;
using NumberFormatPtr = std::unique_ptr<UNumberFormat, NumberFormatCloser>;
using CalendarPtr = std::unique_ptr<UCalendar, CalendarCloser>;

const UChar UTC_ID[] = {'U', 'T', 'C', 0};

ObjectHandle dateSymbol(const char* locale, int index, int kind) {
    UErrorCode status = U_ZERO_ERROR;
    DateFormatPtr format(udat_open(UDAT_MEDIUM, UDAT_MEDIUM, locale, UTC_ID, -1, nullptr, 0, &status));
    if (U_FAILURE(status)) return 0;
    auto type = static_cast<UDateFormatSymbolType>(kind);
    if (index < 0 || index >= udat_countSymbols(format.get(), type)) return 0;
    UChar text[TEXT_CAPACITY];
    int32_t length = udat_getSymbols(format.get(), type, index, text, TEXT_CAPACITY, &status);
    return U_FAILURE(status) ? 0 : newText(text, length);
}

ObjectHandle numberSymbol(const char* locale, int index) {
    if (index < 0 || index >= UNUM_FORMAT_SYMBOL_COUNT) return 0;
    UErrorCode status = U_ZERO_ERROR;
    NumberFormatPtr format(unum_open(UNUM_DECIMAL, nullptr, 0, locale, nullptr, &status));
    if (U_FAILURE(status)) return 0;
    UChar text[TEXT_CAPACITY];
    int32_t length = unum_getSymbol(format.get(), static_cast<UNumberFormatSymbol>(index), text,
                                    TEXT_CAPACITY, &status);
    return U_FAILURE(status) ? 0 : newText(text, length);
}

ObjectHandle numberPattern(const char* locale, int index) {
    static const UNumberFormatStyle styles[] = {UNUM_DECIMAL, UNUM_CURRENCY, UNUM_PERCENT,
                                                UNUM_SCIENTIFIC, UNUM_DECIMAL};
    if (index < 0 || index > 4) return 0;
    UErrorCode status = U_ZERO_ERROR;
    NumberFormatPtr format(unum_open(styles[index], nullptr, 0, locale, nullptr, &status));
    if (U_FAILURE(status)) return 0;
    UChar text[TEXT_CAPACITY];
    int32_t length = unum_toPattern(format.get(), false, text, TEXT_CAPACITY, &status);
    return U_FAILURE(status) ? 0 : newText(text, length);
}

UDateFormatStyle dateStyle(int style) {
    static const UDateFormatStyle styles[] = {UDAT_FULL, UDAT_LONG, UDAT_MEDIUM, UDAT_SHORT};
    return style >= 0 && style < 4 ? styles[style] : UDAT_NONE;
}

ObjectHandle datePattern(const char* locale, int index) {
    UDateFormatStyle date = dateStyle(index / 8), time = dateStyle(index % 8);
    if (date == UDAT_NONE && time == UDAT_NONE) return 0;
    UErrorCode status = U_ZERO_ERROR;
    DateFormatPtr format(udat_open(time, date, locale, UTC_ID, -1, nullptr, 0, &status));
    if (U_FAILURE(status)) return 0;
    UChar text[TEXT_CAPACITY];
    int32_t length = udat_toPattern(format.get(), false, text, TEXT_CAPACITY, &status);
    return U_FAILURE(status) ? 0 : newText(text, length);
}

ObjectHandle currencyCode(const char* locale) {
    UErrorCode status = U_ZERO_ERROR;
    UChar code[8];
    int32_t length = ucurr_forLocale(locale, code, 8, &status);
    if (U_FAILURE(status) || length != 3) return newAsciiText("XXX");
    return newText(code, length);
}

// Index 0: the currency's symbol in the locale; 1: its display name.
ObjectHandle currencySymbol(const char* locale, int index, const std::u16string& code) {
    if (code.size() != 3) return 0;
    UErrorCode status = U_ZERO_ERROR;
    UBool isChoice = false;
    int32_t length = 0;
    const UChar* name = ucurr_getName(code.c_str(), locale, index == 1 ? UCURR_LONG_NAME : UCURR_SYMBOL_NAME,
                                      &isChoice, &length, &status);
    return U_FAILURE(status) || !name ? 0 : newText(name, length);
}

ObjectHandle currencyDigits(const std::u16string& code) {
    if (code.size() != 3) return 0;
    UErrorCode status = U_ZERO_ERROR;
    int32_t digits = ucurr_getDefaultFractionDigits(code.c_str(), &status);
    return U_FAILURE(status) ? 0 : newAsciiText(std::to_string(digits));
}

ObjectHandle weekRule(const char* locale, int index) {
    UErrorCode status = U_ZERO_ERROR;
    CalendarPtr calendar(ucal_open(UTC_ID, -1, locale, UCAL_GREGORIAN, &status));
    if (U_FAILURE(status)) return 0;
    UCalendarAttribute attribute = index == 0 ? UCAL_FIRST_DAY_OF_WEEK : UCAL_MINIMAL_DAYS_IN_FIRST_WEEK;
    return newAsciiText(std::to_string(ucal_getAttribute(calendar.get(), attribute)));
}

ObjectHandle displayName(const char* inLocale, int index, const std::string& of) {
    UErrorCode status = U_ZERO_ERROR;
    UChar text[TEXT_CAPACITY];
    int32_t length = 0;
    switch (index) {
    case 0: length = uloc_getDisplayLanguage(of.c_str(), inLocale, text, TEXT_CAPACITY, &status); break;
    case 1: length = uloc_getDisplayCountry(of.c_str(), inLocale, text, TEXT_CAPACITY, &status); break;
    case 2: length = uloc_getDisplayName(of.c_str(), inLocale, text, TEXT_CAPACITY, &status); break;
    default: return 0;
    }
    return U_FAILURE(status) ? 0 : newText(text, length);
}

ObjectHandle zoneName(const char* locale, int index, const std::u16string& zone) {
    if (index < UCAL_STANDARD || index > UCAL_SHORT_DST || zone.empty()) return 0;
    UErrorCode status = U_ZERO_ERROR;
    CalendarPtr calendar(ucal_open(zone.c_str(), static_cast<int32_t>(zone.size()), locale,
                                   UCAL_GREGORIAN, &status));
    if (U_FAILURE(status)) return 0;
    UChar text[TEXT_CAPACITY];
    int32_t length = ucal_getTimeZoneDisplayName(calendar.get(), static_cast<UCalendarDisplayNameType>(index),
                                                 locale, text, TEXT_CAPACITY, &status);
    return U_FAILURE(status) ? 0 : newText(text, length);
}

ObjectHandle canonicalId(const char* locale) {
    char name[ULOC_FULLNAME_CAPACITY];
    UErrorCode status = U_ZERO_ERROR;
    uloc_canonicalize(locale, name, sizeof name, &status);
    if (U_FAILURE(status)) return newAsciiText("");
    return newAsciiText(name);
}

// One open collator, kept for the next comparison: programs sort with one
// Collator at a time, and opening one (with the rules below) costs far more
// than a comparison. Strength and decomposition are set on it per call.
struct CollatorCache {
    std::string locale;
    UCollator* collator = nullptr;
};

// Java's collators weigh ASCII punctuation and symbols as characters of
// their own, in this order and before the digits; only the space and the
// hyphen are passed over, differing as an accent would. These rules follow
// the locale's own ('' is the apostrophe).
constexpr const char* kJavaPunctuationRules =
    "&\\u0301;' ';'-'"
    "&[before 1]0<'_'<','<';'<':'<'!'<'?'<'/'<'.'<'`'<'^'<'~'<''<'\"'<'('<')'<'['<']'<'{'<'}'"
    "<'@'<'$'<'*'<'\\\\'<'&'<'#'<'%'<'+'<'<'<'='<'>'<'|'"
    // The ligatures æ and œ and the sharp s differ from ae, oe and ss only as case does.
    "&AE<<<\\u00e6<<<\\u00c6&OE<<<\\u0153<<<\\u0152&SS<<<\\u00df";

UCollator* openCollator(const std::string& locale) {
    UErrorCode status = U_ZERO_ERROR;
    UCollator* base = ucol_open(locale.c_str(), &status);
    if (U_FAILURE(status)) return nullptr;
    int32_t length = 0;
    const UChar* own = ucol_getRules(base, &length);
    std::u16string rules(reinterpret_cast<const char16_t*>(own), static_cast<size_t>(length));
    UChar extra[512];
    int32_t extraLength = u_unescape(kJavaPunctuationRules, extra, 512);
    rules.append(reinterpret_cast<const char16_t*>(extra), static_cast<size_t>(extraLength));
    UParseError parseError;
    UErrorCode ruleStatus = U_ZERO_ERROR;
    UCollator* collator = ucol_openRules(reinterpret_cast<const UChar*>(rules.data()),
                                         static_cast<int32_t>(rules.size()), UCOL_DEFAULT, UCOL_DEFAULT_STRENGTH,
                                         &parseError, &ruleStatus);
    if (U_FAILURE(ruleStatus)) return base;  // the locale's own order of punctuation
    ucol_close(base);
    // French compares accents from the end of the word.
    if (locale.rfind("fr", 0) == 0) ucol_setAttribute(collator, UCOL_FRENCH_COLLATION, UCOL_ON, &ruleStatus);
    return collator;
}

UCollator* collatorFor(const std::string& locale, int strength, int decomposition) {
    static CollatorCache cache;
    if (!cache.collator || cache.locale != locale) {
        UCollator* collator = openCollator(locale);
        if (!collator) return nullptr;
        if (cache.collator) ucol_close(cache.collator);
        cache = CollatorCache{locale, collator};
    }
    UErrorCode status = U_ZERO_ERROR;
    // java.text.Collator: PRIMARY 0, SECONDARY 1, TERTIARY 2, IDENTICAL 3.
    static const UColAttributeValue strengths[] = {UCOL_PRIMARY, UCOL_SECONDARY, UCOL_TERTIARY, UCOL_IDENTICAL};
    ucol_setStrength(cache.collator, strengths[strength >= 0 && strength < 4 ? strength : 2]);
    ucol_setAttribute(cache.collator, UCOL_NORMALIZATION_MODE, decomposition > 0 ? UCOL_ON : UCOL_OFF, &status);
    return cache.collator;
}

int32_t unpackStrength(int32_t options) { return options & 0xFF; }
int32_t unpackDecomposition(int32_t options) { return (options >> 8) & 0xFF; }

}  // namespace

// text(locale, item, index, arg): the text the item names, or null.
Slot localeDataText(Slot* args) {
    ObjectHandle localeString = argObject(args, 0);
    if (!localeString) {
        throwException("java/lang/NullPointerException");
        return 0;
    }
    std::string locale = localeIdOf(localeString);
    int32_t item = argInt(args, 1), index = argInt(args, 2);
    ObjectHandle arg = argObject(args, 3);
    switch (item) {
    case DATE_SYMBOL: {
        std::string kind = localeIdOf(arg);
        int value = 0;
        for (char c : kind) {
            if (c < '0' || c > '9' || value > 1000) return 0;
            value = value * 10 + (c - '0');
        }
        return kind.empty() ? 0 : dateSymbol(locale.c_str(), index, value);
    }
    case NUMBER_SYMBOL: return numberSymbol(locale.c_str(), index);
    case NUMBER_PATTERN: return numberPattern(locale.c_str(), index);
    case DATE_PATTERN: return datePattern(locale.c_str(), index);
    case CURRENCY_CODE: return currencyCode(locale.c_str());
    case CURRENCY_SYMBOL: return currencySymbol(locale.c_str(), index, charsOf(arg));
    case CURRENCY_DIGITS: return currencyDigits(charsOf(arg));
    case WEEK_RULE: return weekRule(locale.c_str(), index);
    case DISPLAY_NAME: return displayName(locale.c_str(), index, localeIdOf(arg));
    case ZONE_NAME: return zoneName(locale.c_str(), index, charsOf(arg));
    case CANONICAL_ID: return canonicalId(locale.c_str());
    default: return 0;
    }
}

// collate(locale, options, a, b): -1, 0 or 1; options hold the strength in
// the low byte and the decomposition mode in the next.
Slot localeDataCollate(Slot* args) {
    ObjectHandle localeString = argObject(args, 0), a = argObject(args, 2), b = argObject(args, 3);
    if (!localeString || !a || !b) {
        throwException("java/lang/NullPointerException");
        return 0;
    }
    int32_t options = argInt(args, 1);
    UCollator* collator =
        collatorFor(localeIdOf(localeString), unpackStrength(options), unpackDecomposition(options));
    std::u16string left = charsOf(a), right = charsOf(b);
    if (!collator) return static_cast<Slot>(left.compare(right) < 0 ? -1 : left == right ? 0 : 1);
    UCollationResult result = ucol_strcoll(collator, left.data(), static_cast<int32_t>(left.size()),
                                           right.data(), static_cast<int32_t>(right.size()));
    return static_cast<Slot>(static_cast<int32_t>(result));
}

// sortKey(locale, options, s): the collation key bytes of s (without the
// terminating zero), for CollationKey.
Slot localeDataSortKey(Slot* args) {
    ObjectHandle localeString = argObject(args, 0), s = argObject(args, 2);
    if (!localeString || !s) {
        throwException("java/lang/NullPointerException");
        return 0;
    }
    int32_t options = argInt(args, 1);
    UCollator* collator =
        collatorFor(localeIdOf(localeString), unpackStrength(options), unpackDecomposition(options));
    std::u16string text = charsOf(s);
    std::string key;
    if (collator) {
        int32_t size = ucol_getSortKey(collator, text.data(), static_cast<int32_t>(text.size()), nullptr, 0);
        key.resize(static_cast<size_t>(size > 0 ? size : 0));
        if (size > 0)
            ucol_getSortKey(collator, text.data(), static_cast<int32_t>(text.size()),
                            reinterpret_cast<uint8_t*>(key.data()), size);
        if (!key.empty() && key.back() == 0) key.pop_back();
    }
    ObjectHandle array = newArray(static_cast<int32_t>(key.size()), ELEM_BYTE);
    if (!array) return 0;
    if (!key.empty()) std::memcpy(arrayElements(array), key.data(), key.size());
    return array;
}

}  // namespace kiv::natives
