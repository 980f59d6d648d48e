// Resolution checks of field and method references.
#include "engine/link_checks.h"

#include <string>

#include "classload/class_lookup.h"
#include "classload/class_tables.h"
#include "engine/constant_pool.h"
#include "engine/exceptions.h"
#include "engine/opcodes.h"

namespace kiv {
namespace {

// Turns an internal name into Java's dotted form for messages, e.g. "java/lang/String" becomes
// "java.lang.String".
std::string dotted(std::string_view name) {
    std::string text(name);
    for (char& ch : text)
        if (ch == '/') ch = '.';
    return text;
}

// The package is everything before the last '/', so "a/b/C" gives "a/b"; a name with no '/' gets
// the empty view, so all such classes count as one package in accessible.
std::string_view packageOf(std::string_view name) {
    size_t slash = name.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : name.substr(0, slash);
}

// Classes the VM writes for a host class (lambda proxies, record methods:
// synthetic, named Host$$...) share the host's nest, as the JVM's hidden
// classes do.
const RuntimeClass* generatedFor(const RuntimeClass* cls) {
    // 0x1000 is ACC_SYNTHETIC in the class access flags; only synthetic classes are mapped to a
    // host.
    constexpr uint16_t ACC_SYNTHETIC_CLASS = 0x1000;
    if (!(cls->flags & ACC_SYNTHETIC_CLASS)) return nullptr;
    // A name starting with "$$" has no host part and is rejected. For "pkg/Host$$Lambda$3" the
    // host looked up is "pkg/Host". A host not found in the class tables yields nullptr, so the
    // class keeps its own nest.
    size_t mark = cls->name.find("$$");
    if (mark == std::string_view::npos || mark == 0) return nullptr;
    return searchClassTables(cls->name.substr(0, mark));
}

// The class that hosts a class's nest (NestHost attribute), or the class itself.
std::string_view nestHostName(const RuntimeClass* cls) {
    if (const RuntimeClass* host = generatedFor(cls)) cls = host;
    uint32_t length = 0;
    // The NestHost body is one big-endian u2 constant-pool index, resolved in the class chosen
    // above (the host when generatedFor matched). A missing attribute, a body shorter than 2 bytes
    // or a name that resolves empty leaves the class as its own host.
    const uint8_t* body = findClassAttribute(cls, "NestHost", &length);
    if (!body || length < 2) return cls->name;
    std::string_view host = constantName(static_cast<uint16_t>(body[0] << 8 | body[1]), cls);
    return host.empty() ? cls->name : host;
}

// True when ancestor is cls itself or appears in its ancestors array; with ancestorCount 0 only
// the identity case holds.
bool isSubclassOf(const RuntimeClass* cls, const RuntimeClass* ancestor) {
    for (uint16_t a = 0; a < cls->ancestorCount; ++a)
        if (cls->ancestors[a] == ancestor) return true;
    return cls == ancestor;
}

bool accessible(uint16_t flags, const RuntimeClass* owner, const RuntimeClass* current) {
    // A null class on either side passes, as do a member used from its own class and any public
    // member. The remaining checks go private, then package, then protected.
    if (!current || !owner || owner == current || (flags & ACC_PUBLIC)) return true;
    // Private members pass only inside one nest, where both sides' nest host names are equal; a
    // generated Host$$... class reaches Host's privates through generatedFor.
    if (flags & ACC_PRIVATE) return nestHostName(owner) == nestHostName(current);
    // Package access needs the same package name and the same defining loader, so equally named
    // packages of two loaders stay apart.
    bool samePackage = packageOf(owner->name) == packageOf(current->name) && owner->loader == current->loader;
    if (samePackage) return true;
    // Protected access from outside the package needs current to be owner or one of its
    // subclasses; the receiver's type is not checked here.
    return (flags & ACC_PROTECTED) && isSubclassOf(current, owner);
}

// Called only after accessible failed, so a public member never gets here; flags with neither
// private nor protected read as package-private.
const char* accessWord(uint16_t flags) {
    if (flags & ACC_PRIVATE) return "private";
    if (flags & ACC_PROTECTED) return "protected";
    return "package-private";
}

// "void A.m(int)" for messages: the return type, the class and the name
// with the parameter types.
std::string typeName(std::string_view descriptor, size_t& i) {
    // Reads one type at descriptor[i] and leaves i just past it: "[[Ljava/lang/String;" gives
    // "java.lang.String[][]" with i after the ';'. An unknown letter gives an empty name but i
    // still advances by one, so the caller's loop always moves on.
    int dims = 0;
    while (i < descriptor.size() && descriptor[i] == '[') {
        ++dims;
        ++i;
    }
    std::string name;
    if (i >= descriptor.size()) return name;
    switch (descriptor[i]) {
    case 'B': name = "byte"; break;
    case 'C': name = "char"; break;
    case 'D': name = "double"; break;
    case 'F': name = "float"; break;
    case 'I': name = "int"; break;
    case 'J': name = "long"; break;
    case 'S': name = "short"; break;
    case 'Z': name = "boolean"; break;
    case 'V': name = "void"; break;
    case 'L': {
        size_t end = descriptor.find(';', i);
        if (end == std::string_view::npos) end = descriptor.size();
        name = dotted(descriptor.substr(i + 1, end - i - 1));
        i = end;
        break;
    }
    default: break;
    }
    // For 'L', i was moved onto the ';' above, so this step passes it; for a primitive it passes
    // the single letter.
    ++i;
    for (int d = 0; d < dims; ++d) name += "[]";
    return name;
}

std::string methodText(const RuntimeMethod* method, const RuntimeClass* owner) {
    std::string_view descriptor = methodDescriptor(method);
    size_t close = descriptor.find(')');
    std::string params;
    if (close != std::string_view::npos) {
        size_t i = 1;
        // Parameters are read only up to the ')', while the return type at close + 1 is written
        // first, as in "void A.m(int, long)". No quotes are added here; checkMethodUse puts them
        // around the text.
        while (i < close) {
            if (!params.empty()) params += ", ";
            params += typeName(descriptor, i);
        }
        size_t r = close + 1;
        return typeName(descriptor, r) + " " + dotted(owner->name) + "." + std::string(methodName(method)) + "(" +
               params + ")";
    }
    // A descriptor with no ')' falls back to "A.m" with no types.
    return dotted(owner->name) + "." + std::string(methodName(method));
}

}  // namespace

bool checkFieldUse(RuntimeClass* current, RuntimeField* field, RuntimeClass* owner, bool wantStatic) {
    // A null owner passes, so only a resolved member is checked.
    if (!owner) return true;
    bool isStatic = field->flags & ACC_STATIC;
    std::string name = dotted(owner->name) + "." + std::string(fieldName(field, owner));
    // Static-ness is tested before access, so a member that is both of the wrong kind and
    // inaccessible reports IncompatibleClassChangeError. current is read for the access message
    // only after accessible failed, which never happens for a null current.
    if (isStatic != wantStatic) {
        throwException("java/lang/IncompatibleClassChangeError",
                       std::string(wantStatic ? "Expected static field " : "Expected non-static field ") + name);
        return false;
    }
    if (!accessible(field->flags, owner, current)) {
        throwException("java/lang/IllegalAccessError", "class " + dotted(current->name) + " tried to access " +
                                                           accessWord(field->flags) + " field " + name);
        return false;
    }
    return true;
}

bool checkMethodClassKind(RuntimeClass* named, uint8_t tag) {
    if (!named) return true;
    // Only the two method-reference tags are tested; any other tag passes.
    if (tag == CONSTANT_InterfaceMethodref && !named->isInterface()) {
        throwException("java/lang/IncompatibleClassChangeError",
                       "Found class " + dotted(named->name) + ", but interface was expected");
        return false;
    }
    if (tag == CONSTANT_Methodref && named->isInterface()) {
        throwException("java/lang/IncompatibleClassChangeError",
                       "Found interface " + dotted(named->name) + ", but class was expected");
        return false;
    }
    return true;
}

bool checkMethodUse(uint8_t opcode, RuntimeClass* current, RuntimeMethod* method, RuntimeClass* owner) {
    if (!method || !owner) return true;
    bool isStatic = method->isStatic();
    // Only invokestatic expects a static method; every other opcode passed in expects an instance
    // method.
    if (isStatic != (opcode == OP_invokestatic)) {
        throwException("java/lang/IncompatibleClassChangeError",
                       std::string(isStatic ? "Expecting non-static method '" : "Expected static method '") +
                           methodText(method, owner) + "'");
        return false;
    }
    if (!accessible(method->flags, owner, current)) {
        throwException("java/lang/IllegalAccessError", "class " + dotted(current->name) + " tried to access " +
                                                           accessWord(method->flags) + " method '" +
                                                           methodText(method, owner) + "'");
        return false;
    }
    return true;
}

}  // namespace kiv
