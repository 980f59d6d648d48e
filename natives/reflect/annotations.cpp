// kiv/reflect/Reflect.nativeAnnotations(Object, which): the RUNTIME-retained
// annotations of a class, field or method (or a method's AnnotationDefault or
// parameter annotations) re-encoded without constant pool indexes, so that
// the class library can decode them with a plain DataInputStream:
//   annotation := utf(type descriptor) u2 count { utf(name) value }
//   value      := tag, then by tag: B C I S Z s4; J D s8; F s4 (bits);
//                 s utf; e utf(type) utf(constant); c utf(descriptor);
//                 @ annotation; [ u2 count { value }
// where utf is a u2 length and modified UTF-8 bytes. `which` 0 gives
// u2 count { annotation }; 1 one value; 2 u1 parameters { u2 count { annotation } }.
// For a class, `which` 3 gives its PermittedSubclasses as u2 count { utf(name) }
// and 4 its Record components as u2 count { utf(name) utf(descriptor) }.
// A malformed attribute gives null rather than a partial answer.
// Reflect.nativeSignature reads the generic signature attribute of the same members.
#include <cstring>
#include <string>
#include <vector>

#include "classload/class_bytes.h"
#include "classload/class_constants.h"
#include "classload/class_lookup.h"
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "engine/object_fields.h"
#include "memory/objects.h"
#include "natives/reflect/class_objects.h"
#include "natives/reflect/member_ids.h"

namespace kiv::natives {

namespace {

constexpr int MAX_NESTING = 32;

class Recoder {
public:
    Recoder(const RuntimeClass* cls, ByteCursor& in) : cls_(cls), in_(in) {}

    std::vector<uint8_t> out;
    bool ok = true;

    void annotations() {
        uint16_t count = in_.u16();
        u2(count);
        for (uint16_t i = 0; i < count && good(); ++i) annotation(0);
    }

    void parameterAnnotations() {
        uint8_t parameters = in_.u8();
        out.push_back(parameters);
        for (uint8_t i = 0; i < parameters && good(); ++i) annotations();
    }

    void value(int depth) {
        if (depth > MAX_NESTING) { ok = false; return; }
        uint8_t tag = in_.u8();
        out.push_back(tag);
        switch (tag) {
        case 'B': case 'C': case 'I': case 'S': case 'Z': {
            uint16_t index = in_.u16();
            if (constantTagOf(cls_, index) != CONSTANT_Integer) { ok = false; return; }
            u4(static_cast<uint32_t>(resolveConstant(const_cast<RuntimeClass*>(cls_), index)));
            break;
        }
        case 'F': {
            uint16_t index = in_.u16();
            if (constantTagOf(cls_, index) != CONSTANT_Float) { ok = false; return; }
            u4(static_cast<uint32_t>(resolveConstant(const_cast<RuntimeClass*>(cls_), index)));
            break;
        }
        case 'J': case 'D': {
            uint16_t index = in_.u16();
            uint8_t wanted = tag == 'J' ? CONSTANT_Long : CONSTANT_Double;
            if (constantTagOf(cls_, index) != wanted) { ok = false; return; }
            uint64_t bits = wideConstantOf(cls_, index);
            u4(static_cast<uint32_t>(bits >> 32));
            u4(static_cast<uint32_t>(bits));
            break;
        }
        case 's': case 'c': text(in_.u16()); break;
        case 'e': text(in_.u16()); text(in_.u16()); break;
        case '@': annotation(depth + 1); break;
        case '[': {
            uint16_t count = in_.u16();
            u2(count);
            for (uint16_t i = 0; i < count && good(); ++i) value(depth + 1);
            break;
        }
        default: ok = false; break;
        }
    }

    void classList() {
        uint16_t count = in_.u16();
        u2(count);
        for (uint16_t i = 0; i < count && good(); ++i) className(in_.u16());
    }

    void recordComponents() {
        uint16_t count = in_.u16();
        u2(count);
        for (uint16_t i = 0; i < count && good(); ++i) {
            text(in_.u16());
            text(in_.u16());
            uint16_t attributes = in_.u16();
            for (uint16_t a = 0; a < attributes && in_.ok(); ++a) {
                in_.u16();
                in_.skip(in_.u32());
            }
        }
    }

    bool good() const { return ok && in_.ok(); }

private:
    const RuntimeClass* cls_;
    ByteCursor& in_;

    void annotation(int depth) {
        if (depth > MAX_NESTING) { ok = false; return; }
        text(in_.u16());
        uint16_t pairs = in_.u16();
        u2(pairs);
        for (uint16_t i = 0; i < pairs && good(); ++i) {
            text(in_.u16());
            value(depth);
        }
    }

    // A class constant's name (prepared classes name classes by plain texts).
    void className(uint16_t index) {
        if (constantTagOf(cls_, index) == CONSTANT_Class) {
            std::string_view name = classConstantName(cls_, index);
            if (name.empty() || name.size() > 0xFFFF) { ok = false; return; }
            u2(static_cast<uint16_t>(name.size()));
            out.insert(out.end(), name.begin(), name.end());
        } else {
            text(index);
        }
    }

    void text(uint16_t index) {
        bool found = true;
        std::string_view s = utf8Constant(cls_, index, &found);
        if (!found || s.size() > 0xFFFF) { ok = false; return; }
        u2(static_cast<uint16_t>(s.size()));
        out.insert(out.end(), s.begin(), s.end());
    }
    void u2(uint16_t v) {
        out.push_back(static_cast<uint8_t>(v >> 8));
        out.push_back(static_cast<uint8_t>(v));
    }
    void u4(uint32_t v) {
        u2(static_cast<uint16_t>(v >> 16));
        u2(static_cast<uint16_t>(v));
    }
};

bool isInstanceOfNamed(ObjectHandle object, const char* className) {
    RuntimeClass* wanted = findClass(className);
    RuntimeClass* cls = storageOf(object) && !isArray(object) ? classOf(object) : nullptr;
    return wanted && cls && isAssignable(cls, wanted);
}

// The body of the named attribute of a Class, kiv/reflect/Field or
// kiv/reflect/MethodConstructor; `ofClass` and `ofField` say whether a Class
// or a Field may answer (methods always may).
const uint8_t* memberAttribute(ObjectHandle member, const char* attribute, bool ofClass, bool ofField,
                               const RuntimeClass** cls, uint32_t* length) {
    *cls = nullptr;
    if (isInstanceOfNamed(member, "java/lang/Class")) {
        *cls = classOfClassObject(member);
        return *cls && ofClass ? findClassAttribute(*cls, attribute, length) : nullptr;
    }
    if (isInstanceOfNamed(member, "kiv/reflect/Field")) {
        RuntimeClass* owner = nullptr;
        RuntimeField* field = fieldById(readField(member, "_field_"), &owner);
        *cls = owner;
        return field && ofField
                   ? findMemberAttribute(owner, false, field->nameIndex, field->descriptorIndex, attribute, length)
                   : nullptr;
    }
    if (isInstanceOfNamed(member, "kiv/reflect/MethodConstructor")) {
        RuntimeMethod* method = methodByRegistryId(readField(member, "_method_"));
        *cls = method ? method->owner : nullptr;
        return *cls ? findMemberAttribute(*cls, true, method->nameIndex, method->descriptorIndex, attribute, length)
                    : nullptr;
    }
    return nullptr;
}

}  // namespace

Slot reflectNativeAnnotations(Slot* args) {
    ObjectHandle member = argObject(args, 0);
    int32_t which = argInt(args, 1);
    if (!member || which < 0 || which > 4) return 0;
    static const char* const attributeNames[] = {"RuntimeVisibleAnnotations", "AnnotationDefault",
                                                 "RuntimeVisibleParameterAnnotations", "PermittedSubclasses",
                                                 "Record"};
    const RuntimeClass* cls = nullptr;
    uint32_t length = 0;
    const uint8_t* body =
        memberAttribute(member, attributeNames[which], which == 0 || which >= 3, which == 0, &cls, &length);
    if (!body) return 0;
    ByteCursor in(body, length);
    Recoder recoder(cls, in);
    if (which == 0) recoder.annotations();
    else if (which == 3) recoder.classList();
    else if (which == 4) recoder.recordComponents();
    else if (which == 1) recoder.value(0);
    else recoder.parameterAnnotations();
    if (!recoder.good()) return 0;
    ObjectHandle array = newArray(static_cast<int32_t>(recoder.out.size()), ELEM_BYTE);
    if (!array) return 0;
    if (!recoder.out.empty()) std::memcpy(arrayElements(array), recoder.out.data(), recoder.out.size());
    return array;
}

// nativeSignature(member): the generic signature text of a Class, Field,
// Method or Constructor (its "Signature" attribute), or null when it has none
// or the attribute does not name a text constant.
Slot reflectNativeSignature(Slot* args) {
    ObjectHandle member = argObject(args, 0);
    if (!member) return 0;
    const RuntimeClass* cls = nullptr;
    uint32_t length = 0;
    const uint8_t* body = memberAttribute(member, "Signature", true, true, &cls, &length);
    if (!body || length != 2) return 0;
    bool found = true;
    std::string_view text = utf8Constant(cls, readU16(body), &found);
    if (!found) return 0;
    return newStringUtf8(text);
}

}  // namespace kiv::natives
