// java/lang/runtime/ObjectMethods.bootstrap: toString, equals and hashCode
// of records. The call site gets a static method written for its record
// class, with the results Java gives: "Name[a=1, b=x]", components compared
// with == for integral types, Float/Double.compare for floating point and
// Objects.equals for references, and the hash 31 * h + hash(component)
// over the components from 0.
#include <atomic>
#include <string>

#include "classload/class_bytes.h"
#include "classload/class_constants.h"
#include "classload/class_lookup.h"
#include "engine/call_site.h"
#include "engine/class_writer.h"
#include "engine/opcodes.h"

namespace kiv {
namespace {

// Class file access flag that marks the generated class as synthetic.
constexpr uint16_t ACC_SYNTHETIC = 0x1000;
// Class file reference kind for a field getter; only such handles are accepted as component
// accessors.
constexpr uint8_t REF_GET_FIELD = 1;

// One record component: the class that declares the field, the field's name and its descriptor,
// all taken from its getter handle.
struct Component {
    std::string_view owner, name, type;
};

// The record's name as getSimpleName gives it: its InnerClasses entry for
// nested records, else the name after the package.
std::string simpleNameOf(const RuntimeClass* record) {
    // InnerClasses entries are 8 bytes: inner class index, outer class index, inner name index and
    // flags. An inner name index of 0 (an anonymous class) is skipped. For example,
    // "pkg/Outer$Point" gives "Point" through its entry, or "Outer$Point" without one.
    uint32_t length = 0;
    const uint8_t* inner = findClassAttribute(record, "InnerClasses", &length);
    if (inner && length >= 2) {
        for (uint16_t i = 0; i < readU16(inner); ++i) {
            const uint8_t* e = inner + 2 + 8 * i;   // checked at load
            if (classConstantName(record, readU16(e)) == record->name && readU16(e + 4))
                return std::string(utf8Constant(record, readU16(e + 4)));
        }
    }
    std::string_view name = record->name;
    size_t slash = name.rfind('/');
    return std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
}

// The last argument of each emitted instruction is its operand stack change. getfield pops the
// record and pushes the value, a net change of typeSlotCount - 1; a long field gives +1.
void loadComponent(ClassWriter& w, CodeBuffer& code, const Component& c, uint8_t localOp) {
    code.op(localOp, 1);
    code.opU16(OP_getfield, w.fieldRef(c.owner, c.name, c.type), typeSlotCount(c.type) - 1);
}

// Builds new StringBuilder("Name["), then appends ", label=" and the component for each component,
// then "]". A Point with x=1 and y=2 gives "Point[x=1, y=2]".
void writeToString(ClassWriter& w, CodeBuffer& code, const std::string& simpleName, const std::vector<Component>& parts,
                   const std::vector<std::string>& labels) {
    const char* sb = "java/lang/StringBuilder";
    code.opU16(OP_new_, w.classRef(sb), 1);
    code.op(OP_dup, 1);
    code.opU16(OP_ldc_w, w.string(simpleName + "["), 1);
    code.opU16(OP_invokespecial, w.methodRef(sb, "<init>", "(Ljava/lang/String;)V"), -2);
    for (size_t i = 0; i < parts.size(); ++i) {
        // Only the first label goes without the ", " separator.
        code.opU16(OP_ldc_w, w.string((i ? ", " : "") + labels[i] + "="), 1);
        code.opU16(OP_invokevirtual, w.methodRef(sb, "append", "(Ljava/lang/String;)Ljava/lang/StringBuilder;"), -1);
        loadComponent(w, code, parts[i], OP_aload_0);
        std::string_view t = parts[i].type;
        // Picks the append overload. Byte and short widen to int, other primitives use their own
        // letter, String uses append(String) and every other reference uses append(Object).
        std::string argument = t == "B" || t == "S" ? "I"
                               : t.size() == 1 ? std::string(t)
                               : t == "Ljava/lang/String;" ? std::string(t) : "Ljava/lang/Object;";
        // append pops the builder and the value and pushes the builder, a net change of minus the
        // value's slots.
        code.opU16(OP_invokevirtual, w.methodRef(sb, "append", "(" + argument + ")Ljava/lang/StringBuilder;"),
                   -typeSlotCount(t));
    }
    code.opU16(OP_ldc_w, w.string("]"), 1);
    code.opU16(OP_invokevirtual, w.methodRef(sb, "append", "(Ljava/lang/String;)Ljava/lang/StringBuilder;"), -1);
    code.opU16(OP_invokevirtual, w.methodRef(sb, "toString", "()Ljava/lang/String;"), 0);
    code.returnOf('L');
}

// h starts at 0, and each component gives h = h * 31 + hash. For two int components 3 and 4:
// (0*31+3)*31+4 = 97.
void writeHashCode(ClassWriter& w, CodeBuffer& code, const std::vector<Component>& parts) {
    code.op(OP_iconst_0, 1);
    for (const Component& c : parts) {
        code.opU8(OP_bipush, 31, 1);
        code.op(OP_imul, -1);
        loadComponent(w, code, c, OP_aload_0);
        std::string_view t = c.type;
        // Boolean, Long, Float and Double use their static hashCode. References use
        // Objects.hashCode, which gives 0 for null. Long and Double calls pop two slots and push
        // one, a change of -1.
        if (t == "Z") code.opU16(OP_invokestatic, w.methodRef("java/lang/Boolean", "hashCode", "(Z)I"), 0);
        else if (t == "J") code.opU16(OP_invokestatic, w.methodRef("java/lang/Long", "hashCode", "(J)I"), -1);
        else if (t == "F") code.opU16(OP_invokestatic, w.methodRef("java/lang/Float", "hashCode", "(F)I"), 0);
        else if (t == "D") code.opU16(OP_invokestatic, w.methodRef("java/lang/Double", "hashCode", "(D)I"), -1);
        else if (t.size() > 1)
            code.opU16(OP_invokestatic, w.methodRef("java/util/Objects", "hashCode", "(Ljava/lang/Object;)I"), 0);
        code.op(OP_iadd, -1);   // byte, short, char and int hash to themselves
    }
    code.returnOf('I');
}

// Local 0 is the record, local 1 the other object and local 2 the other after the cast. The same
// reference gives true at once. instanceof fails for null and for other classes, giving false.
void writeEquals(ClassWriter& w, CodeBuffer& code, std::string_view record, const std::vector<Component>& parts) {
    std::vector<size_t> toFalse;
    code.op(OP_aload_0, 1);
    code.op(OP_aload_1, 1);
    // branch returns the offset of the jump to patch later; land makes the next instruction its
    // target.
    size_t notSame = code.branch(OP_if_acmpne, -2);
    code.op(OP_iconst_1, 1);
    code.returnOf('I');
    code.land(notSame);
    code.op(OP_aload_1, 1);
    code.opU16(OP_instanceof, w.classRef(record), 0);
    // Every mismatch branch is recorded in toFalse and patched to the shared false ending at the
    // end.
    toFalse.push_back(code.branch(OP_ifeq, -1));
    code.op(OP_aload_1, 1);
    code.opU16(OP_checkcast, w.classRef(record), 0);
    code.op(OP_astore_2, -1);
    for (const Component& c : parts) {
        loadComponent(w, code, c, OP_aload_0);
        loadComponent(w, code, c, OP_aload_2);
        std::string_view t = c.type;
        int slots = typeSlotCount(t);
        if (t == "J") {
            // lcmp turns two longs into one int, 0 when they are equal, so ifne exits on any
            // difference.
            code.op(OP_lcmp, -3);
            toFalse.push_back(code.branch(OP_ifne, -1));
        } else if (t == "F" || t == "D") {
            const char* box = t == "F" ? "java/lang/Float" : "java/lang/Double";
            // compare follows Float and Double ordering, so NaN equals NaN and 0.0 differs from
            // -0.0. The call pops two values and pushes one int: -1 for float, -3 for double.
            code.opU16(OP_invokestatic, w.methodRef(box, "compare", t == "F" ? "(FF)I" : "(DD)I"), 1 - 2 * slots);
            toFalse.push_back(code.branch(OP_ifne, -1));
        } else if (t.size() == 1) {
            // Boolean, byte, char, short and int are compared as ints.
            toFalse.push_back(code.branch(OP_if_icmpne, -2));
        } else {
            code.opU16(OP_invokestatic,
                       w.methodRef("java/util/Objects", "equals", "(Ljava/lang/Object;Ljava/lang/Object;)Z"), -1);
            toFalse.push_back(code.branch(OP_ifeq, -1));
        }
    }
    code.op(OP_iconst_1, 1);
    code.returnOf('I');
    // All recorded mismatch branches land here and return 0.
    for (size_t at : toFalse) code.land(at);
    code.op(OP_iconst_0, 1);
    code.returnOf('I');
}

// An atomic increment gives every generated class a distinct number, even when bootstraps run on
// several threads.
std::atomic<uint32_t> recordClassCount{0};

}  // namespace

// Bootstrap arguments: [0] is the record class, [1] the component names joined by ';', and [2..]
// one getField handle per component.
bool linkObjectMethods(const SiteContext& site, CallSite* out) {
    const std::vector<uint16_t>& args = site.bootstrap.arguments;
    RuntimeClass* host = site.cls;
    bool ok = true;
    // With fewer than two arguments the record name stays empty, and linking fails.
    std::string_view recordName = args.size() >= 2 ? classConstantName(host, args[0], &ok) : std::string_view{};
    std::u16string names;
    if (!ok || recordName.empty() || !stringArgument(host, args[1], &names))
        return bootstrapFailed(site, "the record class or the component names are missing");
    std::vector<std::string> labels;
    // "x;y" gives the labels x and y, and an empty string gives none, matching a record without
    // components. Characters beyond ASCII become '?'.
    if (!names.empty()) {
        labels.emplace_back();
        for (char16_t ch : names) {
            if (ch == u';') labels.emplace_back();
            else labels.back().push_back(static_cast<char>(ch < 0x80 ? ch : '?'));
        }
    }
    std::vector<Component> parts;
    for (size_t i = 2; i < args.size(); ++i) {
        uint8_t kind = 0;
        uint16_t ref = 0;
        if (!methodHandleArgument(host, args[i], &kind, &ref) || kind != REF_GET_FIELD)
            return bootstrapFailed(site, "a component accessor is not a field getter");
        parts.push_back({classConstantName(host, memberClassIndexOf(host, ref)), memberName(ref, host),
                         memberDescriptor(ref, host)});
    }
    // For example, the names "x;y" with one getter fail here.
    if (labels.size() != parts.size()) return bootstrapFailed(site, "component names and accessors disagree");
    RuntimeClass* record = findClassFor(recordName, host);
    if (!record) return bootstrapFailed(site, "the record class cannot be loaded");

    std::string expected;
    std::string receiver = "L" + std::string(recordName) + ";";
    // The call site must take the record as its first parameter. For a record "p/Point", hashCode
    // must be "(Lp/Point;)I", and equals also takes an Object.
    if (site.name == "toString") expected = "(" + receiver + ")Ljava/lang/String;";
    else if (site.name == "hashCode") expected = "(" + receiver + ")I";
    else if (site.name == "equals") expected = "(" + receiver + "Ljava/lang/Object;)Z";
    if (expected.empty() || site.descriptor != expected)
        return bootstrapFailed(site, "it makes only toString, equals and hashCode of the record");

    // The class name is the host's name followed by "$$ObjectMethods$" and the counter, for
    // example "p/Main$$ObjectMethods$1".
    std::string className = std::string(host->name) + "$$ObjectMethods$" + std::to_string(++recordClassCount);
    ClassWriter w(className, "java/lang/Object", ACC_FINAL | ACC_SUPER | ACC_SYNTHETIC);
    CodeBuffer code;
    uint16_t locals = 1;
    if (site.name == "toString") {
        writeToString(w, code, simpleNameOf(record), parts, labels);
    } else if (site.name == "hashCode") {
        writeHashCode(w, code, parts);
    } else {
        writeEquals(w, code, recordName, parts);
        // equals also uses locals 1 and 2; the other methods use only local 0.
        locals = 3;
    }
    w.method(ACC_STATIC, site.name, site.descriptor, code, locals);
    std::vector<uint8_t> bytes = w.bytes();
    // The class is parsed in the host's loader, so it resolves names the way the host does.
    RuntimeClass* made = parseClass(className, host->loader, bytes.data(), bytes.size(), true, nullptr);
    if (!made) return false;
    // The site becomes a static call of the new method. slots is the number of argument slots the
    // call takes: 2 for equals, 1 otherwise.
    out->kind = SITE_STATIC_CALL;
    out->cls = made;
    out->method = lookupMethod(made, site.name, site.descriptor, false).method;
    out->slots = site.name == "equals" ? 2 : 1;
    // Returns true when the method exists; otherwise the result of bootstrapFailed is returned.
    return out->method != nullptr || bootstrapFailed(site, "the record method was not made");
}

}  // namespace kiv
