// Slow paths of the allocating instructions (new, newarray, anewarray,
// multianewarray), constant loading (ldc, ldc_w, ldc2_w) and checked array
// element access.
#include <cstring>
#include <string>

#include "classload/class_lookup.h"
#include "classload/class_constants.h"
#include "engine/call_site.h"
#include "engine/constant_pool.h"
#include "engine/exceptions.h"
#include "engine/interpreter_internal.h"
#include "engine/resolution_cache.h"
#include "engine/resolve.h"
#include "memory/objects.h"
#include "natives/reflect/class_objects.h"

namespace kiv {

namespace {
const char* const BAD_SIZE = "Bad new array size.";
}

// Resolves the class of a `new`. When resolution fails without leaving an exception pending,
// InstantiationError is raised, so a null return always has an exception pending. Interfaces and
// abstract classes are refused by their flags before any object is made.
RuntimeClass* newInstanceClass(RuntimeClass* current, uint16_t index) {
    RuntimeClass* cls = resolveClassRef(current, index);
    if (!cls) {
        if (!PendingException) throwException("java/lang/InstantiationError");
        return nullptr;
    }
    if (cls->flags & (ACC_INTERFACE | ACC_ABSTRACT)) {
        throwException("java/lang/InstantiationError", cls->name);
        return nullptr;
    }
    return cls;
}

// Allocation failure with nothing pending becomes InstantiationError, naming the class when it has
// a name. A pending exception from newObject is kept, not replaced.
ObjectHandle newInstanceOf(RuntimeClass* cls) {
    ObjectHandle object = newObject(cls);
    if (!object && !PendingException) {
        if (cls->name.empty()) throwException("java/lang/InstantiationError");
        else throwException("java/lang/InstantiationError", cls->name);
    }
    return object;
}

ObjectHandle newArrayOp(int32_t count, uint8_t type) {
    // Both checks run before allocation: a negative count is NegativeArraySizeException, and an
    // element type outside ELEM_BOOLEAN..ELEM_LONG is IllegalArgumentException.
    if (count < 0) {
        throwException("java/lang/NegativeArraySizeException", BAD_SIZE);
        return 0;
    }
    if (type < ELEM_BOOLEAN || type > ELEM_LONG) {
        throwException("java/lang/IllegalArgumentException");
        return 0;
    }
    ObjectHandle array = newArray(count, type);
    if (!array && !PendingException) throwException("java/lang/OutOfMemoryError");
    return array;
}

ObjectHandle anewarrayOp(RuntimeClass* current, uint16_t index, int32_t count) {
    if (count < 0) {
        throwException("java/lang/NegativeArraySizeException", BAD_SIZE);
        return 0;
    }
    std::string_view name = constantName(index, current);
    // The element type is itself an array, so newMultiArray builds one dimension whose elements
    // are described by the name. Dots become slashes, so "[Ljava.lang.String;" is passed as
    // "[Ljava/lang/String;".
    if (name.size() >= 2 && name[0] == '[') {
        // An array of arrays: its elements are described by the name itself.
        std::string descriptor(name);
        for (char& ch : descriptor)
            if (ch == '.') ch = '/';
        ObjectHandle array = newMultiArray(1, descriptor, &count);
        if (!array && !PendingException) throwException("java/lang/OutOfMemoryError");
        return array;
    }
    // Only a plain class name reaches here; it is resolved to a RuntimeClass and the array is made
    // with that element class.
    RuntimeClass* element = resolveClassRef(current, index);
    if (!element) return 0;   // the class could not be loaded: its error is pending
    ObjectHandle array = newObjectArray(element, count);
    if (!array && !PendingException) throwException("java/lang/OutOfMemoryError");
    return array;
}

ObjectHandle multianewarrayOp(RuntimeClass* current, uint16_t index, int dims, const Slot* counts) {
    int32_t values[255];
    // Every count is checked for a negative value before the class name is looked at. So
    // multianewarray with counts (2, -1) raises NegativeArraySizeException even when the name is
    // bad.
    for (int i = 0; i < dims; ++i) {
        values[i] = static_cast<int32_t>(counts[i]);
        if (values[i] < 0) {
            throwException("java/lang/NegativeArraySizeException", BAD_SIZE);
            return 0;
        }
    }
    std::string_view name = constantName(index, current);
    // The name must be an array descriptor with at least as many characters as dimensions. One
    // leading "[" is stripped: dims 2 and "[[I" pass "[I" with two counts.
    if (name.size() < 2 || name[0] != '[' || static_cast<size_t>(dims) > name.size()) {
        throwException("java/lang/NoClassDefFoundError", name);
        return 0;
    }
    ObjectHandle array = newMultiArray(dims, name.substr(1), values);
    if (!array && !PendingException) throwException("java/lang/OutOfMemoryError");
    return array;
}

// Remembers an ldc value in the class's resolution cache (strings are
// interned and live as long as the VM, numbers never change).
static void cacheConstant(RuntimeClass* current, uint16_t index, Slot value) {
    // The value is cached only when the class has a cache and the index lies inside its constant
    // pool.
    if (ResolvedEntry* cache = resolutionCacheFor(current); cache && index < current->constantCount) {
        cache[index].number = static_cast<int32_t>(value);
        cache[index].kind = RESOLVED_CONSTANT;
    }
}

bool loadConstant(RuntimeClass* current, uint16_t index, Slot* out) {
    switch (constantTag(current, index)) {
    case CONSTANT_Integer:
    case CONSTANT_Float:
        *out = resolveConstant(current, index);
        cacheConstant(current, index, *out);
        return true;
    case CONSTANT_String:
        *out = resolveConstant(current, index);
        if (*out) cacheConstant(current, index, *out);
        return *out != 0 || !PendingException;
    case CONSTANT_Class: {
        std::string_view name = constantName(index, current);
        ObjectHandle object;
        // An array class constant needs no RuntimeClass: its Class object comes straight from the
        // descriptor. Other names are resolved first, and a failed resolution yields 0 and false.
        if (!name.empty() && name[0] == '[') {
            object = classObjectForDescriptor(name);
        } else {
            RuntimeClass* cls = resolveClassRef(current, index);
            object = cls ? classObjectOf(cls) : 0;
        }
        *out = object;
        return object != 0;
    }
    case TAG_METHOD_HANDLE:
    case TAG_METHOD_TYPE:
    case TAG_DYNAMIC:
        *out = 0;
        // These constants fill one slot here; ldc2_w asks loadObjectConstant for two.
        return loadObjectConstant(current, index, 1, out);
    default:
        // Prepared classes and anything the class model resolves itself.
        *out = resolveConstant(current, index);
        return !PendingException;
    }
}

bool loadWideConstant(RuntimeClass* current, uint16_t index, Slot* out) {
    // Dynamic constants are the only wide kind that is resolved; longs and doubles come as raw 64
    // bits from the pool.
    if (constantTag(current, index) == TAG_DYNAMIC) return loadObjectConstant(current, index, 2, out);
    uint64_t bits = constantWide(current, index);
    if (constantTag(current, index) == CONSTANT_Double) {
        double d;
        // The 64 bits are reinterpreted as a double, not converted, so the constant's exact bit
        // pattern reaches the stack.
        std::memcpy(&d, &bits, sizeof d);
        storeDouble(out, d);
    } else {
        storeLong(out, static_cast<int64_t>(bits));
    }
    return true;
}

uint8_t* arrayElementsChecked(ObjectHandle array, int32_t index, uint32_t elementBytes) {
    uint8_t* storage = storageOf(array);
    if (!storage) {
        throwException("java/lang/NullPointerException");
        return nullptr;
    }
    // Array storage: header word (0..3 for arrays), element type, length, element class.
    const Slot* words = reinterpret_cast<const Slot*>(storage);
    // A header word above 3 means the object is not an array. An element width that differs from
    // the instruction's is ArrayStoreException, raised before the index is tested.
    if (words[0] > 3 || elementSize(words[1]) != elementBytes) {
        throwException("java/lang/ArrayStoreException");
        return nullptr;
    }
    // Casting to unsigned makes a negative index fail the same compare, though it is tested first
    // anyway. Index 5 on length 3 gives "Index 5 out of bounds for length 3".
    if (index < 0 || static_cast<uint32_t>(index) >= words[2]) {
        // Worded as Java (11 and later) words it.
        std::string message = "Index " + std::to_string(index) + " out of bounds for length " +
                              std::to_string(static_cast<int32_t>(words[2]));
        throwException("java/lang/ArrayIndexOutOfBoundsException", message);
        return nullptr;
    }
    // Callers get the first element's address and add index times elementBytes themselves.
    return storage + ARRAY_HEADER_BYTES;
}

}  // namespace kiv
