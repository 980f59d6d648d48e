// Natives of kiv/text/CharacterData: the Unicode properties of code points
// that java.lang.Character and java.util.regex answer, from ICU. Java 17's
// tables are those of Unicode 13.0; ICU may know a later version, so a code
// point assigned after 13.0 is answered as unassigned, and the library
// agrees with Java whatever ICU the system has.
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <cmath>
#include <string>

#include "engine/native_list.h"
#include "engine/native_support.h"
#include "memory/objects.h"

namespace kiv::natives {

namespace {

// Operation codes shared with kiv/text/CharacterData.java.
enum Operation {
    TYPE = 0,            // general category, numbered as Character.getType
    LOWERCASE = 1,       // the Lowercase property (Ll and Other_Lowercase)
    UPPERCASE = 2,
    ALPHABETIC = 3,
    IDEOGRAPHIC = 4,
    MIRRORED = 5,
    TO_UPPER = 6,        // simple case mappings
    TO_LOWER = 7,
    TO_TITLE = 8,
    DECIMAL_VALUE = 9,   // value of a decimal digit (Nd), else -1
    NUMERIC_VALUE = 10,  // a non-negative integer value, -2 for any other value, -1 for none
    SCRIPT = 11,         // ICU script code
    BLOCK = 12,          // ICU block code, 0 for none
    WHITE_SPACE = 13,
    HEX_DIGIT = 14,
    JOIN_CONTROL = 15,
    NONCHARACTER = 16,
    ID_START = 17,       // Unicode identifier start / part
    ID_CONTINUE = 18,
    IGNORABLE = 19,      // Default_Ignorable_Code_Point
};

// Name kinds of valueCode.
enum NameKind { SCRIPT_NAME = 0, BLOCK_NAME = 1 };

constexpr uint8_t JAVA_UNICODE_MAJOR = 13;

// True when `c` is assigned in the Unicode version Java follows: its age
// is known and not later than that version.
bool knownToJava(UChar32 c) {
    UVersionInfo age;
    u_charAge(c, age);
    if (age[0] == 0 && age[1] == 0) return u_charType(c) != U_UNASSIGNED;
    return age[0] <= JAVA_UNICODE_MAJOR;
}

// ICU numbers the categories as Java does up to FORMAT (16); Java leaves 17
// unused and shifts the rest by one.
int32_t javaType(UChar32 c) {
    int8_t type = u_charType(c);
    return type <= U_FORMAT_CHAR ? type : type + 1;
}

int32_t numericValue(UChar32 c) {
    // Java takes numeric values from the character database proper; the
    // values of unified ideographs (千, 零) come from the Han database, which
    // Java does not read.
    if (u_hasBinaryProperty(c, UCHAR_UNIFIED_IDEOGRAPH)) return -1;
    double value = u_getNumericValue(c);
    if (value == U_NO_NUMERIC_VALUE) return -1;
    if (value < 0 || value != std::floor(value) || value > 2147483647.0) return -2;
    return static_cast<int32_t>(value);
}

int32_t answer(UChar32 c, int32_t op) {
    switch (op) {
    case TYPE: return javaType(c);
    case LOWERCASE: return u_hasBinaryProperty(c, UCHAR_LOWERCASE);
    case UPPERCASE: return u_hasBinaryProperty(c, UCHAR_UPPERCASE);
    case ALPHABETIC: return u_hasBinaryProperty(c, UCHAR_ALPHABETIC);
    case IDEOGRAPHIC: return u_hasBinaryProperty(c, UCHAR_IDEOGRAPHIC);
    case MIRRORED: return u_isMirrored(c);
    case TO_UPPER: return u_toupper(c);
    case TO_LOWER: return u_tolower(c);
    case TO_TITLE: return u_totitle(c);
    case DECIMAL_VALUE: return u_charDigitValue(c);
    case NUMERIC_VALUE: return numericValue(c);
    case SCRIPT: {
        UErrorCode status = U_ZERO_ERROR;
        UScriptCode script = uscript_getScript(c, &status);
        return U_SUCCESS(status) ? script : USCRIPT_UNKNOWN;
    }
    case BLOCK: return ublock_getCode(c);
    case WHITE_SPACE: return u_hasBinaryProperty(c, UCHAR_WHITE_SPACE);
    case HEX_DIGIT: return u_hasBinaryProperty(c, UCHAR_HEX_DIGIT);
    case JOIN_CONTROL: return u_hasBinaryProperty(c, UCHAR_JOIN_CONTROL);
    case NONCHARACTER: return u_hasBinaryProperty(c, UCHAR_NONCHARACTER_CODE_POINT);
    case ID_START: return u_hasBinaryProperty(c, UCHAR_ID_START);
    case ID_CONTINUE: return u_hasBinaryProperty(c, UCHAR_ID_CONTINUE);
    case IGNORABLE: return u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
    default: return 0;
    }
}

// The answer for a value that is no code point, or one Java does not know
// yet: unassigned, no value, mapped to itself. Blocks and noncharacters are
// ranges fixed in advance, so a known code point still has them.
int32_t unassignedAnswer(int32_t c, int32_t op) {
    bool valid = c >= 0 && c <= 0x10FFFF;
    switch (op) {
    case TO_UPPER:
    case TO_LOWER:
    case TO_TITLE: return c;
    case DECIMAL_VALUE:
    case NUMERIC_VALUE: return -1;
    case SCRIPT: return USCRIPT_UNKNOWN;
    case BLOCK: return valid ? ublock_getCode(c) : 0;
    case NONCHARACTER: return valid && u_hasBinaryProperty(c, UCHAR_NONCHARACTER_CODE_POINT);
    default: return 0;   // TYPE: UNASSIGNED; every predicate false
    }
}

}  // namespace

// property(codePoint, op): see Operation. Values outside the code point
// range answer as unassigned code points.
Slot characterDataProperty(Slot* args) {
    int32_t c = argInt(args, 0), op = argInt(args, 1);
    bool known = c >= 0 && c <= 0x10FFFF && knownToJava(c);
    int32_t value = known ? answer(c, op) : unassignedAnswer(c, op);
    return static_cast<Slot>(value);
}

// valueCode(kind, name): the ICU code of a script or block name (long or
// short alias; case, spaces, hyphens and underscores do not matter), -1
// when there is none.
Slot characterDataValueCode(Slot* args) {
    int32_t kind = argInt(args, 0);
    ObjectHandle name = argObject(args, 1);
    if (!name) return static_cast<Slot>(-1);
    std::string text = stringToUtf8(name);
    UProperty property = kind == SCRIPT_NAME ? UCHAR_SCRIPT : kind == BLOCK_NAME ? UCHAR_BLOCK : UCHAR_INVALID_CODE;
    if (property == UCHAR_INVALID_CODE || text.empty()) return static_cast<Slot>(-1);
    int32_t code = u_getPropertyValueEnum(property, text.c_str());
    return static_cast<Slot>(code == UCHAR_INVALID_CODE ? -1 : code);
}

}  // namespace kiv::natives
