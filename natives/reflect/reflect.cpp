// Natives of kiv/reflect/Reflect: the library's view of a class (its
// members, interfaces and superclass) and the filling of Method and
// Constructor objects. Field slots of the reflection classes are found by
// name, so only the names are shared with the class library.
#include <string>
#include <vector>

#include "classload/class_lookup.h"
#include "engine/exceptions.h"
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "engine/object_fields.h"
#include "memory/objects.h"
#include "natives/reflect/class_objects.h"

namespace kiv::natives {

namespace {

// Bits of `which`. DECLARED keeps to the class's own records. CONSTRUCTOR_AS_METHOD lets an
// initialiser be found as a method.
constexpr int32_t DECLARED = 1;
constexpr int32_t CONSTRUCTOR_AS_METHOD = 8;

RuntimeClass* reflectClass(ObjectHandle reflect) { return classByRegistryId(readField(reflect, "nativeClass")); }

ObjectHandle newOf(const char* className) {
    RuntimeClass* cls = findClass(className);
    if (!cls) {
        // A missing class throws NoClassDefFoundError with the class name, unless an exception is
        // already pending.
        if (!PendingException) throwException("java/lang/NoClassDefFoundError", className);
        return 0;
    }
    return newObject(cls);
}

ObjectHandle utf8String(std::string_view text) { return newStringUtf8(text); }

// Fills Reflect `reflect` for a class (its Class object is made if needed).
bool setupReflect(ObjectHandle reflect, RuntimeClass* cls) {
    ObjectHandle classObject = classObjectOf(cls);
    if (!classObject) return false;
    std::string typeName = "L" + std::string(cls->name) + ";";
    ObjectHandle name = internUtf8(reinterpret_cast<const uint8_t*>(typeName.data()), typeName.size());
    if (!name) return false;
    // The fields are written only after every allocation has succeeded, so a failure leaves
    // `reflect` unchanged.
    writeField(reflect, "nativeClass", cls->id);
    writeField(reflect, "className", name);
    writeField(reflect, "jlClass", classObject);
    return true;
}

ObjectHandle newReflectFor(RuntimeClass* cls) {
    ObjectHandle reflect = newOf("kiv/reflect/Reflect");
    if (!reflect) return 0;
    RootScope keep(reflect);
    return setupReflect(reflect, cls) ? reflect : 0;
}

// Fills (or makes, when `target` is 0) a kiv/reflect/Method or Constructor.
ObjectHandle fillMember(ObjectHandle target, RuntimeMethod* method, RuntimeClass* owner, ObjectHandle reflect,
                        ObjectHandle givenName, bool constructor) {
    // With no target, a Constructor or Method object is made according to `constructor`.
    ObjectHandle member = target ? target : newOf(constructor ? "kiv/reflect/Constructor" : "kiv/reflect/Method");
    if (!member) return 0;
    RootScope keepMember(member);
    ObjectHandle name = givenName ? givenName : utf8String(methodName(method));
    if (!name) return 0;
    RootScope keepName(name);
    std::string_view descriptor = methodDescriptor(method);
    ObjectHandle specs = utf8String(descriptor);
    if (!specs) return 0;
    RootScope keepSpecs(specs);
    ObjectHandle declaring = classObjectOf(owner);
    if (!declaring) return 0;
    size_t close = descriptor.find(')');
    // The wrapper type is the return descriptor's first letter: "(I)Ljava/lang/String;" gives 'L'
    // and "()V" gives 'V'. A descriptor without ')' or a return type gives 'V'.
    char wrapperType = close != std::string_view::npos && close + 1 < descriptor.size() ? descriptor[close + 1] : 'V';
    // These ids are what methodConstructorGetExceptionTypes reads back.
    writeField(member, "_method_", method->id);
    writeField(member, "_vclass_", owner->id);
    writeField(member, "wrapperType", static_cast<Slot>(wrapperType));
    writeField(member, "methodSpecs", specs);
    writeField(member, "modifiers", method->flags);
    writeField(member, "declaringClass", declaring);
    writeField(member, "reflect", reflect);
    writeField(member, "methodName", name);
    return member;
}

bool isInitializer(const RuntimeMethod* m) { return m->info & INFO_INIT_OR_CLINIT; }

// Own method records of a class, in record order.
MethodRef ownMethod(RuntimeClass* cls, std::string_view name, std::string_view descriptor) {
    for (uint16_t i = 0; i < cls->methodCount; ++i) {
        RuntimeMethod* m = &cls->methods[i];
        // Both name and descriptor must match, and the first record in class order wins.
        if (methodName(m) == name && methodDescriptor(m) == descriptor) return MethodRef{m, cls};
    }
    return MethodRef{};
}

std::string_view interfaceName(RuntimeClass* cls, uint16_t i) {
    const uint8_t* p = cls->interfaceIndexes + 2 * i;
    return constantName(static_cast<uint16_t>(p[0] << 8 | p[1]), cls);
}

ObjectHandle objectArrayOf(const char* elementClass, const std::vector<ObjectHandle>& items) {
    RuntimeClass* cls = findClass(elementClass);
    if (!cls) return 0;
    ObjectHandle array = newObjectArray(cls, static_cast<int32_t>(items.size()));
    if (!array) return 0;
    // Items are not rooted here, so callers keep them alive; reflectGetMethodsConstructors pushes
    // a root for each.
    for (size_t i = 0; i < items.size(); ++i) reinterpret_cast<Slot*>(arrayElements(array))[i] = items[i];
    return array;
}

void collectInterfaceMethods(RuntimeClass* itf, std::vector<MethodRef>& out, bool deep) {
    // An interface's static initialiser is no method of reflection's.
    for (uint16_t i = 0; i < itf->methodCount; ++i)
        if (!isInitializer(&itf->methods[i])) out.push_back(MethodRef{&itf->methods[i], itf});
    if (!deep) return;
    // Superinterfaces are found by findClass and searched depth first. An interface reached by two
    // paths adds its methods twice.
    for (uint16_t i = 0; i < itf->interfaceCount; ++i)
        if (RuntimeClass* super = findClass(interfaceName(itf, i))) collectInterfaceMethods(super, out, true);
}

}  // namespace

Slot reflectNativeSetup(Slot* args) {
    RuntimeClass* cls = classOfClassObject(argObject(args, 1));
    // Argument 1 is a Class object. For array and primitive Class objects, classOfClassObject
    // gives nullptr and the Reflect is left unfilled.
    if (cls) setupReflect(argObject(args, 0), cls);
    return 0;
}

Slot reflectNativeGetForObject(Slot* args) {
    ObjectHandle object = argObject(args, 0);
    if (!object || !storageOf(object) || isArray(object)) return 0;
    return newReflectFor(classOf(object));
}

Slot reflectNativeGetForName(Slot* args) {
    ObjectHandle given = argObject(args, 0);
    if (!given) return 0;
    std::string name = stringToUtf8(given);
    // An array name gets a Reflect with nativeClass 0 and the given String as className. It is not
    // made through setupReflect, so jlClass is never set.
    if (!name.empty() && name[0] == '[') {
        if (name.size() < 2) return 0;
        ObjectHandle reflect = newOf("kiv/reflect/Reflect");
        if (!reflect) return 0;
        writeField(reflect, "nativeClass", 0);
        writeField(reflect, "className", given);
        return reflect;
    }
    // "Ljava/lang/String;", "java.lang.String" and "java/lang/String" all reach the same lookup.
    if (name.size() > 2 && name.front() == 'L' && name.back() == ';') name = name.substr(1, name.size() - 2);
    for (char& c : name)
        if (c == '.') c = '/';
    RuntimeClass* cls = loadClassNamed(name);
    // Only classes whose loader handle is 0 get a Reflect.
    if (!cls || cls->loader) return 0;
    return newReflectFor(cls);
}

Slot reflectGetSuperClass(Slot* args) {
    RuntimeClass* cls = reflectClass(argObject(args, 0));
    // The superclass name is returned in slash form, as a new uninterned String.
    return cls && cls->superclass() ? utf8String(cls->superclass()->name) : 0;
}

Slot reflectGetNumberOfInterfaces(Slot* args) {
    RuntimeClass* cls = reflectClass(argObject(args, 0));
    return cls ? cls->interfaceCount : 0;
}

Slot reflectGetInterface(Slot* args) {
    RuntimeClass* cls = reflectClass(argObject(args, 0));
    int32_t index = argInt(args, 1);
    if (!cls || index < 0 || index >= cls->interfaceCount) return 0;
    return utf8String(interfaceName(cls, static_cast<uint16_t>(index)));
}

// nativeGetMethodConstructor(name, descriptor, which, member, constructor).
Slot reflectNativeGetMethodConstructor(Slot* args) {
    ObjectHandle reflect = argObject(args, 0);
    ObjectHandle nameString = argObject(args, 1), descriptorString = argObject(args, 2);
    int32_t which = argInt(args, 3);
    ObjectHandle target = argObject(args, 4);
    bool constructor = argBool(args, 5);
    RuntimeClass* cls = reflectClass(reflect);
    if (!cls || !nameString || !descriptorString) return 0;
    std::string name = stringToUtf8(nameString), descriptor = stringToUtf8(descriptorString);
    MethodRef found;
    // Constructors and DECLARED searches look only at the class's own records. Otherwise the
    // method is searched by number across the class, then through each direct interface in order.
    if ((which & DECLARED) || constructor) {
        found = ownMethod(cls, name, descriptor);
    } else {
        int n = findMethodNumber(cls, name, descriptor, MethodScope::All);
        if (n >= 0) found = methodByNumber(cls, n);
        for (uint16_t i = 0; !found.method && i < cls->interfaceCount; ++i)
            if (RuntimeClass* itf = findClass(interfaceName(cls, i))) found = lookupMethod(itf, name, descriptor, true);
    }
    if (!found.method) return 0;
    bool initializer = isInitializer(found.method);
    // A constructor request needs an initialiser. A method request refuses one unless
    // CONSTRUCTOR_AS_METHOD is set.
    if (constructor ? !initializer : (initializer && !(which & CONSTRUCTOR_AS_METHOD))) return 0;
    return fillMember(target, found.method, found.owner, reflect, nameString, constructor) ? 1 : 0;
}

// getMethodsConstructors(which, constructors): see the class library's Reflect.
Slot reflectGetMethodsConstructors(Slot* args) {
    ObjectHandle reflect = argObject(args, 0);
    int32_t which = argInt(args, 1);
    bool constructors = argBool(args, 2);
    RuntimeClass* cls = reflectClass(reflect);
    if (!cls) return 0;
    std::vector<MethodRef> members;
    if (cls->isInterface()) {
        if (!constructors) collectInterfaceMethods(cls, members, !(which & DECLARED));
    } else {
        for (RuntimeClass* k = cls; k; k = (which & DECLARED) ? nullptr : k->superclass()) {
            for (uint16_t i = 0; i < k->methodCount; ++i) {
                RuntimeMethod* m = &k->methods[i];
                bool isConstructor = methodName(m) == "<init>";
                // Constructors are the non-static "<init>" records; methods exclude every
                // initialiser.
                if (constructors ? (!isConstructor || m->isStatic()) : isInitializer(m)) continue;
                if (!(which & DECLARED) && !(m->flags & ACC_PUBLIC)) continue;
                members.push_back(MethodRef{m, k});
            }
            // Constructors come only from cls itself, even without DECLARED.
            if (constructors) break;
        }
    }
    std::vector<ObjectHandle> objects;
    int rooted = 0;
    for (const MethodRef& ref : members) {
        ObjectHandle member = fillMember(0, ref.method, ref.owner, reflect, 0, constructors);
        // Each member is rooted before the next fillMember allocates. `rooted` counts the pushes
        // so exactly those are popped below.
        if (!member || pushRoot(member) != 0) break;
        ++rooted;
        objects.push_back(member);
    }
    ObjectHandle array = objects.size() == members.size()
                             ? objectArrayOf(constructors ? "kiv/reflect/Constructor" : "kiv/reflect/Method", objects)
                             : 0;
    while (rooted-- > 0) popRoot();
    return array;
}

Slot reflectIsArray(Slot* args) {
    ObjectHandle object = argObject(args, 0);
    return object && storageOf(object) && isArray(object) ? 1 : 0;
}

Slot reflectArrayLength(Slot* args) {
    ObjectHandle object = argObject(args, 0);
    // Anything that is not an array answers -1.
    if (!object || !storageOf(object) || !isArray(object)) return static_cast<Slot>(-1);
    return arrayLength(object);
}

Slot reflectIsInstance(Slot* args) {
    RuntimeClass* cls = reflectClass(argObject(args, 0));
    ObjectHandle object = argObject(args, 1);
    // Arrays and nulls answer 0 rather than being checked for assignability.
    if (!cls || !object || !storageOf(object) || isArray(object)) return 0;
    return isAssignable(classOf(object), cls) ? 1 : 0;
}

Slot reflectGetReflectedClass(Slot* args) {
    RuntimeClass* cls = reflectClass(argObject(args, 0));
    return cls ? classObjectOf(cls) : 0;
}

// newArrayInstance(elementDescriptor, length).
Slot reflectNewArrayInstance(Slot* args) {
    ObjectHandle given = argObject(args, 0);
    int32_t length = argInt(args, 1);
    if (!given || length < 0) return 0;
    std::string d = stringToUtf8(given);
    for (char& c : d)
        if (c == '.') c = '/';
    // An element descriptor "Lname;" makes an object array, one starting with '[' goes through
    // newMultiArray, and a single primitive letter makes a primitive array.
    if (d.size() > 2 && d.front() == 'L' && d.back() == ';') {
        RuntimeClass* element = loadClassNamed(d.substr(1, d.size() - 2));
        return element ? newObjectArray(element, length) : 0;
    }
    if (!d.empty() && d[0] == '[') return newMultiArray(1, d, &length);
    // letters[i] pairs with types[i]: 'Z' with ELEM_BOOLEAN, 'J' with ELEM_LONG.
    static const char letters[] = "ZCFDBSIJ";
    static const uint32_t types[] = {ELEM_BOOLEAN, ELEM_CHAR, ELEM_FLOAT, ELEM_DOUBLE,
                                     ELEM_BYTE, ELEM_SHORT, ELEM_INT, ELEM_LONG};
    for (int i = 0; d.size() == 1 && i < 8; ++i)
        if (d[0] == letters[i]) return newArray(length, types[i]);
    return 0;
}

// nativeIsTypeOf(a, b): class a is assignable to class b.
Slot reflectNativeIsTypeOf(Slot* args) {
    RuntimeClass* classes[2] = {nullptr, nullptr};
    for (int i = 0; i < 2; ++i) {
        ObjectHandle given = argObject(args, i);
        if (!given) return 0;
        std::string name = stringToUtf8(given);
        if (name.size() > 2 && name.front() == 'L' && name.back() == ';') name = name.substr(1, name.size() - 2);
        for (char& c : name)
            if (c == '.') c = '/';
        // Both names must load, or the answer is 0; arguments are read in order, a first.
        classes[i] = loadClassNamed(name);
        if (!classes[i]) return 0;
    }
    return isAssignable(classes[0], classes[1]) ? 1 : 0;
}

}  // namespace kiv::natives
