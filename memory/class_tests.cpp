// The class tests of instanceof, checkcast, aastore, exception matching,
// arraycopy and reflection: isAssignable, canStoreElement and the
// array-descriptor rule.
#include "classload/class_lookup.h"
#include "memory/array_layout.h"
#include "memory/objects.h"

namespace kiv {

namespace {

constexpr std::string_view JAVA_LANG_OBJECT = "java/lang/Object";
// Interfaces extend each other only a few levels deep; a (malformed) cycle
// must not recurse forever.
constexpr int MAXIMUM_INTERFACE_DEPTH = 64;

uint16_t readU2(const uint8_t* p) { return static_cast<uint16_t>(p[0] << 8 | p[1]); }

bool assignable(RuntimeClass* from, RuntimeClass* to, int depth);

// True when `visited` declares `target` directly, or declares an interface
// that is itself assignable to it. The parser has checked the interface
// indexes against the class bytes.
bool declaresInterface(RuntimeClass* visited, RuntimeClass* target, int depth) {
    if (!visited->interfaceIndexes || depth > MAXIMUM_INTERFACE_DEPTH) return false;
    for (uint16_t k = 0; k < visited->interfaceCount; ++k) {
        uint16_t index = readU2(visited->interfaceIndexes + 2 * k);
        RuntimeClass* declared = findClassFor(constantName(index, visited), visited);
        if (declared && (declared == target || assignable(declared, target, depth + 1))) return true;
    }
    return false;
}

// Visits `from`, then its superclasses from the direct one up to Object.
bool assignable(RuntimeClass* from, RuntimeClass* to, int depth) {
    if (!from || !to) return false;
    if (from == to) return true;
    const bool toInterface = to->isInterface();
    if (toInterface && declaresInterface(from, to, depth)) return true;
    for (int k = from->ancestorCount - 1; k >= 0; --k) {
        RuntimeClass* ancestor = from->ancestors[k];
        if (toInterface ? (ancestor && declaresInterface(ancestor, to, depth)) : ancestor == to) return true;
    }
    return false;
}

// The class name of an "L...;" descriptor part starting at `at`.
std::string_view classNameAt(std::string_view descriptor, size_t at) {
    std::string_view rest = descriptor.substr(at + 1);
    return rest.substr(0, rest.find(';'));
}

bool isNamedClassAssignable(RuntimeClass* from, std::string_view descriptor, size_t at) {
    return isAssignable(from, findClass(classNameAt(descriptor, at)));
}

// Array-descriptor rule: does the array `value` fit a slot whose element
// descriptor is `d` (which starts with "[")?
bool matchesArrayDescriptor(const uint8_t* value, std::string_view d) {
    if (d.size() < 2 || d[0] != '[') return false;
    const uint32_t type = arrayWord(value, ARRAY_TYPE_WORD);
    const uint32_t element = arrayWord(value, ARRAY_ELEMENT_WORD);
    if (type == ELEM_OBJECT)
        return d[1] == 'L' && isNamedClassAssignable(element ? classByRegistryId(element) : nullptr, d, 1);
    if (type != ELEM_ARRAY) {
        char letter = elementDescriptorLetter(type);
        return letter != 0 && d[1] == letter;
    }
    if (d[1] == 'L') return classNameAt(d, 1) == JAVA_LANG_OBJECT;
    // Both are arrays of arrays: compare the value's element descriptor with
    // d after its first "[", through all the leading "[" they share.
    std::string_view own = descriptorById(element);
    std::string_view want = d.substr(1);
    size_t i = 0;
    while (i < own.size() && i < want.size() && own[i] == '[' && want[i] == '[') ++i;
    if (i >= own.size() || i >= want.size()) return false;
    const char o = own[i], w = want[i];
    if (o == 'L' && w == 'L') return isNamedClassAssignable(findClass(classNameAt(own, i)), want, i);
    if (w == 'L') return o == '[' && classNameAt(want, i) == JAVA_LANG_OBJECT;
    return o == w && o != '[' && i + 1 == own.size() && i + 1 == want.size();
}

}  // namespace

bool isAssignable(RuntimeClass* from, RuntimeClass* to) { return assignable(from, to, 0); }

bool canStoreElement(ObjectHandle array, ObjectHandle object) {
    const uint8_t* a = storageOf(array);
    const uint8_t* o = storageOf(object);
    if (!a || !o || headerWord(a) > 3) return true;
    const uint32_t type = arrayWord(a, ARRAY_TYPE_WORD);
    const uint32_t element = arrayWord(a, ARRAY_ELEMENT_WORD);
    if (element == 0) return true;   // no element class or descriptor recorded
    const bool objectIsArray = headerWord(o) <= 3;
    if (type == ELEM_OBJECT) {
        RuntimeClass* elementClass = classByRegistryId(element);
        if (!elementClass) return true;
        // An array is an Object, Cloneable and Serializable, and nothing else a class can name.
        if (objectIsArray)
            return elementClass->name == JAVA_LANG_OBJECT || elementClass->name == "java/lang/Cloneable" ||
                   elementClass->name == "java/io/Serializable";
        return isAssignable(classOf(object), elementClass);
    }
    if (type == ELEM_ARRAY) {
        std::string_view d = descriptorById(element);
        if (d.empty()) return true;
        return objectIsArray && matchesArrayDescriptor(o, d);
    }
    return true;
}

}  // namespace kiv
