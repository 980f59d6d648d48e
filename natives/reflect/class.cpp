// Natives of java/lang/Class.
#include <string>
#include <vector>

#include "classload/class_lookup.h"
#include "engine/exceptions.h"
#include "engine/frame_walk.h"
#include "engine/interpreter_state.h"
#include "engine/native_class_use.h"
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "memory/objects.h"
#include "natives/reflect/class_objects.h"

namespace kiv::natives {

namespace {

// Reads one slot of a Class object by its ClassObjectSlot index; no null check is made here, so
// callers must first know that the object has storage.
Slot& classSlot(ObjectHandle classObject, int slot) { return objectSlots(storageOf(classObject))[slot]; }

// The class of the Java method that called the running native.
RuntimeClass* callerClass() {
    RuntimeClass* caller = nullptr;
    int index = 0;
    // walkFrames is given the top of the current stack; the callback returns true to keep walking
    // and false to stop. The first frame visited is the running native, so the second frame's
    // class is the caller. If the walk ends before a second frame, nullptr is returned.
    walkFrames(*CurrentStack, CurrentStack->top, CurrentInstruction, [&](const FrameInfo& frame) {
        if (index++ == 0) return true;   // the native itself
        caller = frame.cls;
        return false;
    });
    return caller;
}

bool isPrimitiveLetter(char c) {
    return c == 'B' || c == 'C' || c == 'D' || c == 'F' || c == 'I' || c == 'J' || c == 'S' || c == 'Z';
}

// Class.forName for a name with "/" separators; `initialise` runs the
// class's static initialisers (an array class has none of its own).
ObjectHandle forName(std::string name, ObjectHandle original, bool initialise) {
    // Array names are checked here. Leading '[' are counted into i. "[[Ljava/lang/String;" gives i
    // = 2, and substr(3, size - 4) is "java/lang/String", which must be found from the caller.
    // "[I" gives i = 1 with i + 1 == size and a primitive letter. "[V" and "[IJ" are both refused.
    if (name.size() >= 2 && name[0] == '[') {
        size_t i = 0;
        while (i < name.size() && name[i] == '[') ++i;
        bool valid = false;
        if (i < name.size() && name[i] == 'L' && name.back() == ';')
            valid = findClassFor(std::string_view(name).substr(i + 1, name.size() - i - 2), callerClass()) != nullptr;
        else if (i + 1 == name.size() && isPrimitiveLetter(name[i]))
            valid = true;
        // The element class is only checked to exist; the Class object itself comes from the
        // descriptor table, keyed by the whole array name.
        if (valid) return classObjectForDescriptor(name);
    } else if (RuntimeClass* cls = findClassFor(name, callerClass())) {
        // A deferred use returns at once: the native runs again once the
        // initialiser has run in the calling thread.
        if (initialise && useClassFromNative(cls) != ClassUse::Ready) return 0;
        return classObjectOf(cls);
    }
    // An exception already pending from lookup or initialisation is kept, not replaced. In every
    // failing case 0 is returned.
    if (!PendingException) throwExceptionString("java/lang/ClassNotFoundException", original);
    return 0;
}

// Only dots are rewritten. Slashes already present stay, so classForName must refuse them before
// calling this.
std::string slashed(std::string text) {
    for (char& c : text)
        if (c == '.') c = '/';
    return text;
}

// Argument 0 is the receiver Class object. The result is nullptr for array and primitive Class
// objects, whose native class id is 0.
RuntimeClass* classOfThis(Slot* args) { return classOfClassObject(argObject(args, 0)); }

bool isArrayClassObject(ObjectHandle classObject) {
    // Array Class objects are told apart by a type name starting with '['. A lone "[" (length 1)
    // does not count, and primitive Class objects have single-letter type names.
    ObjectHandle typeName = storageOf(classObject) ? classSlot(classObject, CLASS_SLOT_TYPE_NAME) : 0;
    const uint16_t* chars = typeName ? stringChars(typeName) : nullptr;
    return chars && stringLength(typeName) > 1 && chars[0] == '[';
}

}  // namespace

Slot classForName(Slot* args) {
    ObjectHandle name = argObject(args, 0);
    if (!name) {
        throwException("java/lang/NullPointerException");
        return 0;
    }
    // Java names classes with dots only: an internal name with slashes
    // ("java/lang/Object", "[Ljava/lang/Object;") names no class.
    std::string text = stringToUtf8(name);
    if (text.find('/') != std::string::npos) {
        throwExceptionString("java/lang/ClassNotFoundException", name);
        return 0;
    }
    // Initialises the class. The caller's String is passed on as the ClassNotFoundException
    // message.
    return forName(slashed(std::move(text)), name, true);
}

Slot classForNameRange(Slot* args) {
    ObjectHandle text = argObject(args, 0);
    if (!text) {
        throwException("java/lang/NullPointerException");
        return 0;
    }
    int32_t start = argInt(args, 1), end = argInt(args, 2);
    // Requires 0 <= start <= end <= length. For a length-5 string, (1, 5) is accepted and (1, 6)
    // throws. The unsigned cast cannot wrap, because end >= start >= 0 has already been checked.
    if (start < 0 || end < start || static_cast<uint32_t>(end) > stringLength(text)) {
        throwException("java/lang/ArrayIndexOutOfBoundsException");
        return 0;
    }
    const uint16_t* chars = stringChars(text);
    // Copies chars [start, end) into a new String; chars may be null when the text is empty. An
    // allocation failure returns 0 with whatever newString left pending.
    ObjectHandle name = newString(end - start, chars ? chars + start : nullptr);
    if (!name) return 0;
    // The substring stays rooted through stringToUtf8 and forName, which may allocate and may use
    // it as the exception message. Unlike classForName, this path neither refuses slashes nor
    // initialises the class.
    RootScope keep(name);
    return forName(slashed(stringToUtf8(name)), name, false);
}

Slot classInitialize(Slot* args) {
    RuntimeClass* cls = classOfThis(args);
    // The ClassUse result is not checked; whatever it is, this native returns 0.
    if (cls) useClassFromNative(cls);
    return 0;
}

Slot classForNonObject(Slot* args) {
    ObjectHandle descriptor = argObject(args, 0);
    // A null descriptor returns 0 without throwing.
    if (!descriptor) return 0;
    return classObjectForDescriptor(stringToUtf8(descriptor));
}

Slot classForPrimitive(Slot* args) {
    // Only the low 7 bits of the first argument are used as the descriptor letter; 'I' (0x49)
    // gives the Class object for "I".
    char letter = static_cast<char>(args[0] & 0x7F);
    return classObjectForDescriptor(std::string_view(&letter, 1));
}

Slot classGetName(Slot* args) {
    ObjectHandle self = argObject(args, 0);
    if (!storageOf(self)) return 0;
    // The name is cached in CLASS_SLOT_NAME after the first call, so any nonzero slot is returned
    // as is.
    if (Slot cached = classSlot(self, CLASS_SLOT_NAME)) return cached;
    std::string name;
    if (RuntimeClass* cls = classOfClassObject(self)) {
        name = std::string(cls->name);
    } else {
        ObjectHandle typeName = classSlot(self, CLASS_SLOT_TYPE_NAME);
        std::string type = typeName ? stringToUtf8(typeName) : std::string();
        // Array and primitive Class objects are named from their type name. A primitive letter
        // gives its keyword, and an array keeps its descriptor text. An unset or empty type name
        // gives "?".
        switch (type.empty() ? '?' : type[0]) {
        case 'B': name = "byte"; break;
        case 'C': name = "char"; break;
        case 'D': name = "double"; break;
        case 'F': name = "float"; break;
        case 'I': name = "int"; break;
        case 'J': name = "long"; break;
        case 'S': name = "short"; break;
        case 'V': name = "void"; break;
        case 'Z': name = "boolean"; break;
        case '[': name = type; break;
        default: name = "?"; break;
        }
    }
    // Turns internal slashes into dots, so "java/lang/String" is answered as "java.lang.String".
    for (char& c : name)
        if (c == '/') c = '.';
    // The name is interned, so every call for one class answers the same String. When interning
    // fails, nothing is cached and 0 is returned.
    ObjectHandle result = internUtf8(reinterpret_cast<const uint8_t*>(name.data()), name.size());
    if (result && storageOf(self)) classSlot(self, CLASS_SLOT_NAME) = result;
    return result;
}

// As Java answers: an interface has no superclass (its class file names
// java/lang/Object), an array type's superclass is java/lang/Object.
Slot classGetSuperclass(Slot* args) {
    RuntimeClass* cls = classOfThis(args);
    if (!cls) {
        // Array Class objects answer Object's Class object; primitive Class objects answer 0.
        RuntimeClass* object = isArrayClassObject(argObject(args, 0)) ? findClass("java/lang/Object") : nullptr;
        return object ? classObjectOf(object) : 0;
    }
    if (cls->isInterface()) return 0;
    return cls->superclass() ? classObjectOf(cls->superclass()) : 0;
}

Slot classIsInterface(Slot* args) {
    RuntimeClass* cls = classOfThis(args);
    return cls && cls->isInterface() ? 1 : 0;
}

Slot classNativeIsAssignableFrom(Slot* args) {
    RuntimeClass* self = classOfThis(args);
    RuntimeClass* other = classOfClassObject(argObject(args, 1));
    // isAssignable(other, self) asks whether a value of `other` fits `self`, matching
    // self.isAssignableFrom(other). When either side is an array or primitive Class object, the
    // answer is 0.
    return self && other && isAssignable(other, self) ? 1 : 0;
}

namespace {

// Array types implement Cloneable and Serializable; primitive types nothing.
ObjectHandle nonClassInterfaces(ObjectHandle self) {
    RuntimeClass* classClass = findClass("java/lang/Class");
    if (!classClass) return 0;
    bool array = isArrayClassObject(self);
    // Primitive Class objects get an empty Class[]; array Class objects get a two-element array,
    // filled below.
    ObjectHandle result = newObjectArray(classClass, array ? 2 : 0);
    if (!result || !array) return result;
    // Rooted while classObjectOf may allocate the two interface Class objects.
    RootScope keep(result);
    const char* names[2] = {"java/lang/Cloneable", "java/io/Serializable"};
    for (int i = 0; i < 2; ++i) {
        RuntimeClass* itf = findClass(names[i]);
        ObjectHandle object = itf ? classObjectOf(itf) : 0;
        // If either interface is missing or its Class object cannot be made, 0 is returned and the
        // partly filled array is dropped.
        if (!object) return 0;
        reinterpret_cast<Slot*>(arrayElements(result))[i] = object;
    }
    return result;
}

}  // namespace

Slot classGetInterfaces(Slot* args) {
    RuntimeClass* cls = classOfThis(args);
    if (!cls) return nonClassInterfaces(argObject(args, 0));
    RuntimeClass* classClass = findClass("java/lang/Class");
    ObjectHandle array = newObjectArray(classClass, cls->interfaceCount);
    if (!array) return 0;
    RootScope keep(array);
    for (uint16_t i = 0; i < cls->interfaceCount; ++i) {
        // interfaceIndexes holds one big-endian two-byte constant-pool index per interface, in
        // class-file order. Each is resolved through this class's own pool and lookup context.
        const uint8_t* p = cls->interfaceIndexes + 2 * i;
        RuntimeClass* itf = findClassFor(constantName(static_cast<uint16_t>(p[0] << 8 | p[1]), cls), cls);
        ObjectHandle object = itf ? classObjectOf(itf) : 0;
        // One unresolvable interface makes the whole answer 0.
        if (!object) return 0;
        reinterpret_cast<Slot*>(arrayElements(array))[i] = object;
    }
    return array;
}

// InnerClasses entries naming this class as their outer class.
Slot classGetDeclaredClasses(Slot* args) {
    RuntimeClass* cls = classOfThis(args);
    if (!cls) return 0;
    uint32_t length = 0;
    // The attribute body is a u2 count followed by 8-byte entries: inner class index, outer class
    // index, simple name index and access flags.
    const uint8_t* body = findClassAttribute(cls, "InnerClasses", &length);
    std::vector<RuntimeClass*> inner;
    if (body && length >= 2) {
        uint16_t count = static_cast<uint16_t>(body[0] << 8 | body[1]);
        // Entry i ends at byte 2 + 8(i + 1), so a short body stops the walk early. A length of 18
        // allows two entries even when the count says three.
        for (uint16_t i = 0; i < count && 2u + 8u * (i + 1u) <= length; ++i) {
            const uint8_t* e = body + 2 + 8 * i;
            uint16_t innerIndex = static_cast<uint16_t>(e[0] << 8 | e[1]);
            uint16_t outerIndex = static_cast<uint16_t>(e[2] << 8 | e[3]);
            uint16_t nameIndex = static_cast<uint16_t>(e[4] << 8 | e[5]);
            // Entries without an inner class, a simple name or an outer class are skipped, as are
            // entries whose outer class is not this class. The match is done by comparing names.
            if (!innerIndex || !nameIndex || !outerIndex || constantName(outerIndex, cls) != cls->name) continue;
            // Inner classes that cannot be found are left out silently rather than failing the
            // call.
            if (RuntimeClass* k = findClassFor(constantName(innerIndex, cls), cls)) inner.push_back(k);
        }
    }
    // All lookups finish before the array is allocated. The array is then rooted while
    // classObjectOf allocates.
    ObjectHandle array = newObjectArray(findClass("java/lang/Class"), static_cast<int32_t>(inner.size()));
    if (!array) return 0;
    RootScope keep(array);
    for (size_t i = 0; i < inner.size(); ++i) {
        ObjectHandle object = classObjectOf(inner[i]);
        if (!object) return 0;
        reinterpret_cast<Slot*>(arrayElements(array))[i] = object;
    }
    return array;
}

Slot classGetClassLoader(Slot* args) {
    RuntimeClass* cls = classOfThis(args);
    // The loader handle stored on the class is returned; array and primitive Class objects answer
    // 0.
    return cls ? cls->loader : 0;
}

// A member class answers the flags its InnerClasses entry gives (which say
// private, protected and static, as the source does); other classes their
// own access flags. ACC_SUPER is a class file matter, not a modifier.
Slot classGetModifiers(Slot* args) {
    RuntimeClass* cls = classOfThis(args);
    if (!cls) return 1041;
    uint32_t length = 0;
    const uint8_t* body = findClassAttribute(cls, "InnerClasses", &length);
    if (body && length >= 2) {
        uint16_t count = static_cast<uint16_t>(body[0] << 8 | body[1]);
        // Uses the same bounded walk as classGetDeclaredClasses. The first entry whose inner class
        // names this class wins, whatever its outer class is.
        for (uint16_t i = 0; i < count && 2u + 8u * (i + 1u) <= length; ++i) {
            const uint8_t* e = body + 2 + 8 * i;
            uint16_t innerIndex = static_cast<uint16_t>(e[0] << 8 | e[1]);
            if (innerIndex && constantName(innerIndex, cls) == cls->name)
                return static_cast<uint16_t>(e[6] << 8 | e[7]) & ~ACC_SUPER & 0x7FFF;
        }
    }
    // Bit 15 and above, CLASS_PREPARED and ACC_SUPER are cleared, so runtime and class-file bits
    // never show up as modifiers.
    return cls->flags & 0x7FFF & ~CLASS_PREPARED & ~ACC_SUPER;
}

}  // namespace kiv::natives
