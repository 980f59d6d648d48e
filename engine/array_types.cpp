// Array type tests by descriptor text.
#include "engine/array_types.h"

#include "classload/class_lookup.h"
#include "memory/objects.h"

namespace kiv {

namespace {

// Class named by "Lname;" at the start of `d`, nullptr when it does not load.
RuntimeClass* namedClass(std::string_view d) {
    if (d.size() < 3 || d[0] != 'L' || d.back() != ';') return nullptr;
    return findClass(d.substr(1, d.size() - 2));
}

bool namesObject(std::string_view d) { return d == "Ljava/lang/Object;"; }

}  // namespace

bool descriptorMatches(std::string_view value, std::string_view target) {
    // Agree through the leading "[" of both.
    size_t i = 0;
    while (i < value.size() && i < target.size() && value[i] == '[' && target[i] == '[') ++i;
    std::string_view v = value.substr(i), t = target.substr(i);
    if (v.empty() || t.empty()) return false;
    if (v[0] == 'L' && t[0] == 'L') {
        if (namesObject(t)) return true;
        RuntimeClass* from = namedClass(v);
        RuntimeClass* to = namedClass(t);
        return from && to && isAssignable(from, to);
    }
    if (v[0] == '[') return namesObject(t);   // a deeper array is an Object
    return v.size() == 1 && t.size() == 1 && v[0] == t[0];
}

bool arrayMatchesDescriptor(ObjectHandle array, std::string_view descriptor) {
    if (descriptor.size() < 2 || descriptor[0] != '[') return false;
    std::string_view rest = descriptor.substr(1);
    uint32_t type = arrayElementType(array);
    if (type == ELEM_OBJECT) {
        if (rest[0] != 'L') return false;
        if (namesObject(rest)) return true;
        RuntimeClass* to = namedClass(rest);
        RuntimeClass* element = arrayElementClass(array);
        return to && element && isAssignable(element, to);
    }
    if (type == ELEM_ARRAY) {
        if (rest[0] == 'L') return namesObject(rest);
        return descriptorMatches(arrayElementDescriptor(array), rest);
    }
    return rest.size() == 1 && rest[0] == elementDescriptorLetter(type);
}

}  // namespace kiv
