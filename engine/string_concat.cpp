// String concatenation for invokedynamic call sites: recipe compilation and
// the two ways of running a recipe.
#include "engine/string_concat.h"

#include <cstring>

#include "classload/class_lookup.h"
#include "engine/exceptions.h"
#include "engine/interpreter.h"
#include "memory/objects.h"
#include "memory/strings.h"

namespace kiv {
namespace {

// Marker values compared against each UTF-16 unit of the decoded recipe text in addConcatRecipe;
// every other value is copied as literal text.
constexpr char16_t ARGUMENT_MARK = 1;
constexpr char16_t CONSTANT_MARK = 2;

// Widens each byte to one UTF-16 unit, so it is used only for ASCII words such as "true" and
// "null".
void appendAscii(std::u16string& out, const char* text) {
    while (*text) out.push_back(static_cast<char16_t>(*text++));
}

// Decimal digits of a value exactly as Long.toString writes them.
void appendDecimal(std::u16string& out, int64_t value) {
    // Twenty-four chars is more than enough: the largest magnitude, 2^63, has 19 digits.
    char digits[24];
    int n = 0;
    // Negating in unsigned arithmetic keeps Long.MIN_VALUE exact: -9223372036854775808 gives
    // magnitude 9223372036854775808 with no signed overflow.
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    // The do-while makes zero write one digit "0". Digits come out lowest first and are pushed
    // back in reverse, so -205 fills "502" and appends "-205".
    do {
        digits[n++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    if (value < 0) out.push_back(u'-');
    while (n) out.push_back(static_cast<char16_t>(digits[--n]));
}

// Null and arrays are rejected before classOf is asked. Only the exact String class matches.
bool isStringObject(ObjectHandle object) {
    return object && !isArray(object) && classOf(object) == stringClass();
}

// Appends the text of one argument the VM formats itself; false when a
// String slot holds something else (bytecode that lies about its types).
bool appendArgument(std::u16string& out, const ConcatArgument& a, const Slot* args) {
    // `at` is the argument's first slot. A long spans two slots, which loadLong reads together.
    const Slot* at = args + a.slot;
    switch (a.type) {
    case 'Z': appendAscii(out, at[0] ? "true" : "false"); return true;
    // A char keeps only the low 16 bits of its slot.
    case 'C': out.push_back(static_cast<char16_t>(at[0] & 0xFFFF)); return true;
    // The cast sign-extends, so a byte, short or int slot holding 0xFFFFFFFF prints "-1".
    case 'B': case 'S': case 'I': appendDecimal(out, static_cast<int32_t>(at[0])); return true;
    case 'J': appendDecimal(out, loadLong(at)); return true;
    case 'T': {
        ObjectHandle s = at[0];
        if (!s) {
            appendAscii(out, "null");
            return true;
        }
        // A non-String object makes the whole call fail; both callers turn that into
        // IncompatibleClassChangeError.
        if (!isStringObject(s)) return false;
        const uint16_t* chars = stringChars(s);
        uint32_t length = stringLength(s);
        if (length && chars) out.append(reinterpret_cast<const char16_t*>(chars), length);
        return true;
    }
    // F, D and L are not formatted here. They reach this case only if a caller passes them.
    default: return false;
    }
}

// True for Z, B, C, S, I, J and T. Floats, doubles and other references need the library's
// String.valueOf.
bool formattedByVm(char type) { return type != 'F' && type != 'D' && type != 'L'; }

// Returns 0 when allocation fails. The copy is skipped for empty text, so no fill buffer is
// touched.
ObjectHandle newStringOf(const std::u16string& text) {
    uint16_t* chars = nullptr;
    ObjectHandle s = newStringForFilling(static_cast<int32_t>(text.size()), &chars);
    if (s && !text.empty()) std::memcpy(chars, text.data(), text.size() * sizeof(char16_t));
    return s;
}

// A boxed float or double for String.valueOf(Object) in the library.
ObjectHandle boxFloating(char type, const Slot* at) {
    // Copies the raw bits of the float or double into the first one or two object slots of a new
    // box. Returns 0 when the class or the object is missing.
    RuntimeClass* box = findClass(type == 'F' ? "java/lang/Float" : "java/lang/Double");
    if (!box) return 0;
    ObjectHandle object = newObject(box);
    if (!object) return 0;
    Slot* slots = objectSlots(storageOf(object));
    slots[0] = at[0];
    if (type == 'D') slots[1] = at[1];
    return object;
}

// Writes the 4-byte handle with no bounds check, so the caller must keep i below the array length.
void storeElement(ObjectHandle array, uint32_t i, ObjectHandle value) {
    std::memcpy(arrayElements(array) + size_t{4} * i, &value, 4);
}

void raiseBadOperand() {
    throwException("java/lang/IncompatibleClassChangeError", "string concatenation operand is not a String");
}

}  // namespace

// Each unit is read as a 1-, 2- or 3-byte form. A lead byte whose sequence would run past the end
// becomes U+FFFD. Continuation bytes are only masked, not checked, so 0xC0 0x80 yields U+0000.
std::u16string decodeModifiedUtf8(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        uint8_t b = static_cast<uint8_t>(text[i]);
        if (b < 0x80) {
            out.push_back(b);
            i += 1;
        } else if ((b & 0xE0) == 0xC0 && i + 1 < text.size()) {
            out.push_back(static_cast<char16_t>((b & 0x1F) << 6 | (text[i + 1] & 0x3F)));
            i += 2;
        } else if ((b & 0xF0) == 0xE0 && i + 2 < text.size()) {
            out.push_back(static_cast<char16_t>((b & 0x0F) << 12 | (text[i + 1] & 0x3F) << 6 | (text[i + 2] & 0x3F)));
            i += 3;
        } else {
            out.push_back(u'\uFFFD');   // a malformed byte stands for itself, as one replacement char
            i += 1;
        }
    }
    return out;
}

bool readConcatArguments(std::string_view d, ConcatRecipe* recipe) {
    if (d.empty() || d[0] != '(') return false;
    size_t i = 1;
    int slot = 0;
    while (i < d.size() && d[i] != ')') {
        ConcatArgument a;
        a.slot = static_cast<uint16_t>(slot);
        char ch = d[i];
        if (ch == 'L' || ch == '[') {
            size_t start = i;
            while (i < d.size() && d[i] == '[') ++i;
            if (i >= d.size()) return false;
            if (d[i] == 'L') {
                size_t end = d.find(';', i);
                if (end == std::string_view::npos) return false;
                i = end;
            } else if (!std::strchr("ZBCSIJFD", d[i])) {
                return false;
            }
            // Only the exact String descriptor becomes 'T'; a String[] becomes 'L'.
            a.type = d.substr(start, i + 1 - start) == "Ljava/lang/String;" ? 'T' : 'L';
            ++i;
            slot += 1;
        } else if (std::strchr("ZBCSIJFD", ch)) {
            a.type = ch;
            ++i;
            slot += (ch == 'J' || ch == 'D') ? 2 : 1;
        } else {
            return false;
        }
        // `direct` is only ever cleared here, so the recipe must start with its default of true.
        if (!formattedByVm(a.type)) recipe->direct = false;
        recipe->arguments.push_back(a);
    }
    // After the loop, i is at ')' or at the end. An unterminated list leaves an empty tail, and
    // that is rejected.
    if (d.substr(i) != ")Ljava/lang/String;") return false;
    recipe->slots = slot;
    return true;
}

// Constants are folded into the literal text, and adjacent literals merge into one piece. For
// "a\1b\2" with constant "c", the pieces are "a", argument 0, "bc".
bool addConcatRecipe(const std::u16string& text, const std::vector<std::u16string>& constants, ConcatRecipe* out,
                     std::string* reason) {
    size_t nextArgument = 0, nextConstant = 0;
    std::u16string literal;
    auto flush = [&] {
        if (literal.empty()) return;
        ConcatPiece piece;
        piece.text = std::move(literal);
        out->pieces.push_back(std::move(piece));
        literal.clear();
    };
    for (char16_t ch : text) {
        if (ch == ARGUMENT_MARK) {
            if (nextArgument >= out->arguments.size()) {
                *reason = "the recipe names more arguments than the call site passes";
                return false;
            }
            // Pending literal text is flushed before the argument piece, so the pieces keep the
            // recipe's order.
            flush();
            ConcatPiece piece;
            piece.isArgument = true;
            piece.argument = static_cast<uint16_t>(nextArgument++);
            out->pieces.push_back(std::move(piece));
        } else if (ch == CONSTANT_MARK) {
            if (nextConstant >= constants.size()) {
                *reason = "the recipe names more constants than the bootstrap passes";
                return false;
            }
            literal += constants[nextConstant++];
        } else {
            literal.push_back(ch);
        }
    }
    flush();
    // Together with the check above, this makes every argument used exactly once, in order.
    if (nextArgument != out->arguments.size()) {
        *reason = "the recipe uses fewer arguments than the call site passes";
        return false;
    }
    return true;
}

// Produces one argument piece per argument, in descriptor order, with no literal pieces.
void addPlainConcat(ConcatRecipe* out) {
    for (size_t i = 0; i < out->arguments.size(); ++i) {
        ConcatPiece piece;
        piece.isArgument = true;
        piece.argument = static_cast<uint16_t>(i);
        out->pieces.push_back(std::move(piece));
    }
}

ObjectHandle concatenateDirect(const ConcatRecipe& recipe, const Slot* args) {
    // One buffer reused by every site: the text is copied into the new String.
    static std::u16string text;
    text.clear();
    for (const ConcatPiece& piece : recipe.pieces) {
        if (!piece.isArgument) {
            text += piece.text;
        } else if (!appendArgument(text, recipe.arguments[piece.argument], args)) {
            raiseBadOperand();
            return 0;
        }
    }
    return newStringOf(text);
}

ObjectHandle concatenationParts(const ConcatRecipe& recipe, const Slot* args) {
    // Runs of pieces the VM formats become one String part each; every other
    // argument is a part of its own.
    uint32_t count = 0;
    // First pass counts the parts. For pieces "x=", I, ", d=", D, the literal, int and literal run
    // form one part and the D its own, so count is 2.
    bool inRun = false;
    for (const ConcatPiece& piece : recipe.pieces) {
        bool own = piece.isArgument && !formattedByVm(recipe.arguments[piece.argument].type);
        if (own) {
            ++count;
            inRun = false;
        } else if (!inRun) {
            ++count;
            inRun = true;
        }
    }
    RuntimeClass* object = findClass("java/lang/Object");
    ObjectHandle parts = object ? newObjectArray(object, static_cast<int32_t>(count)) : 0;
    if (!parts) return 0;
    // The array stays pushed until the popRoot below; every exit from here on passes through it.
    if (pushRoot(parts) < 0) return 0;
    std::u16string run;
    uint32_t next = 0;
    bool ok = true;
    auto flushRun = [&] {
        if (!inRun) return;
        inRun = false;
        ObjectHandle s = newStringOf(run);
        run.clear();
        if (!s) ok = false; else storeElement(parts, next++, s);
    };
    // Reset because the counting pass may have left it set.
    inRun = false;
    for (const ConcatPiece& piece : recipe.pieces) {
        if (!ok) break;
        if (!piece.isArgument) {
            run += piece.text;
            inRun = true;
            continue;
        }
        const ConcatArgument& a = recipe.arguments[piece.argument];
        if (formattedByVm(a.type)) {
            if (!appendArgument(run, a, args)) {
                raiseBadOperand();
                ok = false;
                break;
            }
            inRun = true;
            continue;
        }
        // The pending run is turned into its String before this argument, so the parts keep their
        // order.
        flushRun();
        if (!ok) break;
        // A reference slot is stored as it stands, null included. Floats and doubles are boxed,
        // and a failed box aborts the fill.
        ObjectHandle value = a.type == 'L' ? args[a.slot] : boxFloating(a.type, args + a.slot);
        if (a.type != 'L' && !value) {
            ok = false;
            break;
        }
        storeElement(parts, next++, value);
    }
    if (ok) flushRun();
    popRoot();
    // A failure with nothing pending, such as a String allocation returning 0, becomes
    // OutOfMemoryError. A bad operand keeps its IncompatibleClassChangeError.
    if (!ok && !PendingException) throwException("java/lang/OutOfMemoryError");
    return ok ? parts : 0;
}

}  // namespace kiv
