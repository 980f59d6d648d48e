// Method descriptors: argument slots, wide mask and return kind.
#include <string>

#include "classload/class_lookup.h"
#include "classload/class_parse.h"
#include "classload/load_errors.h"

namespace kiv {
namespace {

// A method's parameters, with the receiver of an instance method, fill at
// most 255 local slots.
constexpr int MAX_PARAMETER_SLOTS = 255;

// Steps over one field type starting at `i`; false when it is not one.
bool skipFieldType(std::string_view d, size_t& i) {
    while (i < d.size() && d[i] == '[') ++i;
    // A descriptor that ends right after its '[' prefixes, such as "[[", is rejected here.
    if (i >= d.size()) return false;
    switch (d[i]) {
    case 'B': case 'C': case 'D': case 'F': case 'I': case 'J': case 'S': case 'Z':
        ++i;
        return true;
    case 'L': {
        size_t end = d.find(';', i);
        // The class name must be non-empty, so "L;" fails (end == i + 1); the name runs only to
        // the first ';'.
        if (end == std::string_view::npos || end == i + 1) return false;
        i = end + 1;
        return true;
    }
    default:
        return false;
    }
}

}  // namespace

DescriptorShape analyseMethodDescriptor(std::string_view d) {
    DescriptorShape shape;
    if (d.empty() || d[0] != '(') return shape;
    size_t i = 1;
    int argument = 0;
    while (i < d.size() && d[i] != ')') {
        bool wide = d[i] == 'D' || d[i] == 'J';
        if (!skipFieldType(d, i)) return shape;
        if (wide && argument < 16) shape.wideMask |= static_cast<uint16_t>(1u << argument);
        shape.slots += wide ? 2 : 1;
        ++argument;
    }
    if (i >= d.size()) return shape;   // no ")"
    ++i;
    if (i >= d.size()) return shape;   // no return type
    if (d[i] == 'V') {
        // 'V' is accepted only as the last character, so "()VI" is invalid.
        if (i + 1 != d.size()) return shape;
    } else {
        size_t j = i;
        if (!skipFieldType(d, j) || j != d.size()) return shape;
    }
    // For a class return type this is ';', which below counts as a plain value.
    shape.returnLetter = d.back();
    shape.valid = true;
    return shape;
}

bool describeMethod(RuntimeClass* cls, RuntimeMethod* m) {
    std::string_view name = methodName(m);
    DescriptorShape shape = analyseMethodDescriptor(methodDescriptor(m));
    if (!shape.valid) {
        raiseLoadError("java/lang/LinkageError", std::string(cls->name) + " - class parameter specs invalid.");
        return false;
    }
    int receiver = (m->flags & ACC_STATIC) ? 0 : 1;
    // The receiver is counted, so 255 argument slots pass for a static method but fail for an
    // instance method.
    if (shape.slots + receiver > MAX_PARAMETER_SLOTS) {
        raiseLoadError("java/lang/LinkageError", std::string(cls->name) + " - parameter list too large for this VM.");
        return false;
    }
    // Only INFO_DEFAULT_NATIVE survives from the old value; every other bit is recomputed below.
    uint16_t info = m->info & INFO_DEFAULT_NATIVE;
    if (name.size() >= 2 && name[0] == '<' && (name[1] == 'i' || name[1] == 'c')) info |= INFO_INIT_OR_CLINIT;
    if (shape.returnLetter == 'D' || shape.returnLetter == 'J') {
        info |= INFO_RETURNS_WIDE;
    } else if (shape.returnLetter != 'V') {
        info |= INFO_RETURNS_VALUE;
    }
    m->info = info;
    m->wideMask = shape.wideMask;
    // The check above keeps slots within 255, so the cast cannot truncate.
    m->argSlotCount = static_cast<uint8_t>(shape.slots);
    return true;
}

}  // namespace kiv
