// LambdaMetafactory.metafactory and altMetafactory: each lambda or method
// reference call site gets a small class of its own, written here as a class
// file and loaded by the class's loader. The class implements the functional
// interface; its fields hold the captured values (filled by the VM straight
// from the operand stack, no constructor runs), and its interface method
// loads them, adapts each parameter (casts, boxing, unboxing, widening),
// calls the implementation method and adapts the result. Calling a lambda
// therefore costs one interface call plus the call of its implementation;
// a method that only forwards its values (the common case) is described by
// a LambdaForward so that the interpreter calls the implementation directly.
// A site that captures nothing answers one shared instance.
#include <atomic>
#include <new>
#include <string>

#include "classload/class_bytes.h"
#include "classload/class_constants.h"
#include "classload/class_lookup.h"
#include "classload/class_parse.h"
#include "engine/call_site.h"
#include "engine/class_writer.h"
#include "engine/exceptions.h"
#include "engine/lambda_forward.h"
#include "engine/opcodes.h"
#include "memory/objects.h"

namespace kiv {
namespace {

// Method handle reference kinds.
enum : uint8_t {
    REF_INVOKE_VIRTUAL = 5,
    REF_INVOKE_STATIC = 6,
    REF_INVOKE_SPECIAL = 7,
    REF_NEW_INVOKE_SPECIAL = 8,
    REF_INVOKE_INTERFACE = 9,
};

// altMetafactory flags.
enum : int32_t { FLAG_SERIALIZABLE = 1, FLAG_MARKERS = 2, FLAG_BRIDGES = 4 };

constexpr uint16_t ACC_SYNTHETIC = 0x1000;
constexpr std::string_view OBJECT = "Ljava/lang/Object;";

bool isPrimitive(std::string_view type) { return type.size() == 1 && type != "V"; }
int slotsOf(std::string_view type) { return typeSlotCount(type); }

struct Box {
    char primitive;
    std::string_view type, name, unbox;
};
constexpr Box BOXES[] = {
    {'Z', "Ljava/lang/Boolean;", "java/lang/Boolean", "booleanValue"},
    {'B', "Ljava/lang/Byte;", "java/lang/Byte", "byteValue"},
    {'C', "Ljava/lang/Character;", "java/lang/Character", "charValue"},
    {'S', "Ljava/lang/Short;", "java/lang/Short", "shortValue"},
    {'I', "Ljava/lang/Integer;", "java/lang/Integer", "intValue"},
    {'J', "Ljava/lang/Long;", "java/lang/Long", "longValue"},
    {'F', "Ljava/lang/Float;", "java/lang/Float", "floatValue"},
    {'D', "Ljava/lang/Double;", "java/lang/Double", "doubleValue"},
};
const Box* boxOfPrimitive(char p) {
    for (const Box& b : BOXES)
        if (b.primitive == p) return &b;
    return nullptr;
}
const Box* boxOfType(std::string_view type) {
    for (const Box& b : BOXES)
        if (b.type == type) return &b;
    return nullptr;
}

// The class constant name for a reference type: the name inside L...; or
// the array descriptor itself.
std::string_view classNameOf(std::string_view type) {
    return type[0] == 'L' ? type.substr(1, type.size() - 2) : type;
}

bool isIntLike(char p) { return p == 'B' || p == 'S' || p == 'C' || p == 'I'; }

struct BodyWriter {
    ClassWriter& w;
    CodeBuffer& code;

    // Primitive widening; the int-like types share one representation.
    bool widen(char from, char to) {
        if (from == to || (isIntLike(from) && isIntLike(to))) return true;
        if (isIntLike(from)) from = 'I';
        switch (from << 8 | to) {
        case 'I' << 8 | 'J': code.op(OP_i2l, 1); return true;
        case 'I' << 8 | 'F': code.op(OP_i2f, 0); return true;
        case 'I' << 8 | 'D': code.op(OP_i2d, 1); return true;
        case 'J' << 8 | 'F': code.op(OP_l2f, -1); return true;
        case 'J' << 8 | 'D': code.op(OP_l2d, 0); return true;
        case 'F' << 8 | 'D': code.op(OP_f2d, 1); return true;
        default: return false;
        }
    }

    // Converts the value on the stack from type `from` to type `to`; `hint`
    // is the instantiated type of the value (which box an Object holds).
    bool adapt(std::string_view from, std::string_view to, std::string_view hint) {
        if (from == to) return true;
        bool fromPrimitive = isPrimitive(from), toPrimitive = isPrimitive(to);
        if (fromPrimitive && toPrimitive) return widen(from[0], to[0]);
        if (fromPrimitive) {
            const Box* box = boxOfPrimitive(from[0]);
            std::string descriptor = "(" + std::string(from) + ")" + std::string(box->type);
            code.opU16(OP_invokestatic, w.methodRef(box->name, "valueOf", descriptor), 1 - slotsOf(from));
            if (to != OBJECT && !boxOfType(to)) return true;   // Number, Comparable...: the box is one
            return to == OBJECT || to == box->type;
        }
        if (toPrimitive) {
            const Box* box = boxOfType(from);
            if (!box) box = boxOfType(hint);
            if (!box) box = boxOfPrimitive(to[0]);
            if (from != box->type) code.opU16(OP_checkcast, w.classRef(box->name), 0);
            std::string descriptor = "()" + std::string(1, box->primitive);
            code.opU16(OP_invokevirtual, w.methodRef(box->name, box->unbox, descriptor),
                       slotsOf(std::string_view(&box->primitive, 1)) - 1);
            return widen(box->primitive, to[0]);
        }
        if (to != OBJECT) code.opU16(OP_checkcast, w.classRef(classNameOf(to)), 0);
        return true;
    }
};

struct LambdaSpec {
    std::string className;
    std::vector<std::string_view> captures;   // types of the captured values (the site's parameters)
    uint8_t kind = 0;
    std::string_view implOwner, implName, implDescriptor;
    bool implOnInterface = false;
    std::string_view instantiated;            // instantiatedMethodType
};

// Watches the code written for one value: nothing, or a checkcast of an
// argument the direct call can test itself, keeps the method forwarding.
struct ForwardCheck {
    const CodeBuffer& code;
    LambdaForward* forward;   // nullptr: not wanted
    bool forwards;

    void valueWritten(size_t before, int slot) {
        const std::vector<uint8_t>& bytes = code.bytes();
        size_t written = bytes.size() - before;
        if (written == 0 || !forwards) return;
        if (written == 3 && bytes[before] == OP_checkcast && slot <= 255 &&
            forward->castCount < LambdaForward::MAX_CASTS) {
            forward->casts[forward->castCount++] = {static_cast<uint8_t>(slot),
                                                    static_cast<uint16_t>(bytes[before + 1] << 8 | bytes[before + 2])};
            return;
        }
        forwards = false;
    }
};

// Writes one interface method (the functional method or a bridge) with
// descriptor `descriptor`. With `forward`, also describes it there and sets
// *forwards when it only forwards (see engine/lambda_forward.h).
bool writeMethod(ClassWriter& w, const LambdaSpec& s, std::string_view name, std::string_view descriptor,
                 LambdaForward* forward = nullptr, bool* forwards = nullptr) {
    std::vector<std::string_view> params, instParams, implParams, targets;
    std::string_view result, instResult, implResult;
    if (!splitMethodDescriptor(descriptor, &params, &result) ||
        !splitMethodDescriptor(s.instantiated, &instParams, &instResult) ||
        !splitMethodDescriptor(s.implDescriptor, &implParams, &implResult) || instParams.size() != params.size())
        return false;
    std::string receiver;
    if (s.kind == REF_INVOKE_VIRTUAL || s.kind == REF_INVOKE_SPECIAL || s.kind == REF_INVOKE_INTERFACE) {
        receiver = s.implOwner[0] == '[' ? std::string(s.implOwner) : "L" + std::string(s.implOwner) + ";";
        targets.push_back(receiver);
    }
    targets.insert(targets.end(), implParams.begin(), implParams.end());
    if (s.captures.size() + params.size() != targets.size()) return false;

    CodeBuffer code;
    BodyWriter body{w, code};
    ForwardCheck check{code, forward, forward != nullptr && s.kind != REF_NEW_INVOKE_SPECIAL};
    if (s.kind == REF_NEW_INVOKE_SPECIAL) {
        code.opU16(OP_new_, w.classRef(s.implOwner), 1);
        code.op(OP_dup, 1);
    }
    size_t t = 0;
    int targetSlots = 0;
    for (size_t i = 0; i < s.captures.size(); ++i, ++t) {
        code.op(OP_aload_0, 1);
        code.opU16(OP_getfield, w.fieldRef(s.className, "arg$" + std::to_string(i + 1), s.captures[i]),
                   slotsOf(s.captures[i]) - 1);
        size_t before = code.bytes().size();
        if (!body.adapt(s.captures[i], targets[t], s.captures[i])) return false;
        check.valueWritten(before, targetSlots);
        targetSlots += slotsOf(targets[t]);
    }
    uint16_t local = 1;
    for (size_t i = 0; i < params.size(); ++i, ++t) {
        code.load(params[i][0], local);
        local = static_cast<uint16_t>(local + slotsOf(params[i]));
        size_t before = code.bytes().size();
        if (!body.adapt(params[i], targets[t], instParams[i])) return false;
        check.valueWritten(before, targetSlots);
        targetSlots += slotsOf(targets[t]);
    }
    std::string produced(implResult);
    uint16_t implRef = 0;
    uint8_t invoke = 0;
    switch (s.kind) {
    case REF_INVOKE_STATIC:
        implRef = w.methodRef(s.implOwner, s.implName, s.implDescriptor, s.implOnInterface);
        invoke = OP_invokestatic;
        code.opU16(invoke, implRef, slotsOf(implResult) - targetSlots);
        break;
    case REF_INVOKE_VIRTUAL:
        implRef = w.methodRef(s.implOwner, s.implName, s.implDescriptor);
        invoke = OP_invokevirtual;
        code.opU16(invoke, implRef, slotsOf(implResult) - targetSlots);
        break;
    case REF_INVOKE_INTERFACE:
        implRef = w.methodRef(s.implOwner, s.implName, s.implDescriptor, true);
        invoke = OP_invokeinterface;
        code.invokeInterface(implRef, static_cast<uint8_t>(targetSlots), slotsOf(implResult) - targetSlots);
        break;
    case REF_INVOKE_SPECIAL:
        implRef = w.methodRef(s.implOwner, s.implName, s.implDescriptor, s.implOnInterface);
        invoke = OP_invokespecial;
        code.opU16(invoke, implRef, slotsOf(implResult) - targetSlots);
        break;
    case REF_NEW_INVOKE_SPECIAL:
        code.opU16(OP_invokespecial, w.methodRef(s.implOwner, "<init>", s.implDescriptor), -targetSlots - 1);
        produced = "L" + std::string(s.implOwner) + ";";
        break;
    default:
        return false;
    }
    size_t beforeResult = code.bytes().size();
    if (result == "V") {
        if (slotsOf(produced) == 1) code.op(OP_pop, -1);
        if (slotsOf(produced) == 2) code.op(OP_pop2, -2);
    } else if (produced == "V" || !body.adapt(produced, result, instResult)) {
        return false;
    }
    if (code.bytes().size() != beforeResult) check.forwards = false;   // the result is converted or dropped
    code.returnOf(result[0]);
    w.method(ACC_PUBLIC, name, descriptor, code, local);
    if (forward && check.forwards && targetSlots <= 255 && local - 1 <= 255) {
        forward->implRef = implRef;
        forward->opcode = invoke;
        int captureSlots = 0;
        for (std::string_view c : s.captures) captureSlots += slotsOf(c);
        forward->captureSlots = static_cast<uint8_t>(captureSlots);
        forward->paramSlots = static_cast<uint8_t>(local - 1);
        *forwards = true;
    }
    return true;
}

std::atomic<uint32_t> lambdaClassCount{0};

// Attaches the forwarding description to the functional method of `made`.
// Without memory for it the method is simply called as it is.
void describeForwarding(RuntimeClass* made, std::string_view name, std::string_view descriptor,
                        const LambdaForward& forward) {
    RuntimeMethod* method = lookupMethod(made, name, descriptor, false).method;
    if (!method || !method->code || !(method->flags & METHOD_HAS_CODE)) return;
    void* block = allocateForClass(made, sizeof(LambdaForward));
    if (!block) return;
    LambdaForward* kept = new (block) LambdaForward(forward);
    kept->lambdaClass = made;
    if (!method->extras) {
        void* extras = allocateForClass(made, sizeof(MethodExtras));
        if (!extras) return;
        method->extras = new (extras) MethodExtras();
    }
    method->extras->forward = kept;
}

int32_t intArgument(const RuntimeClass* cls, uint16_t index, bool* ok) {
    if (constantTagOf(cls, index) != CONSTANT_Integer) {
        *ok = false;
        return 0;
    }
    return static_cast<int32_t>(resolveConstant(const_cast<RuntimeClass*>(cls), index));
}

}  // namespace

bool linkLambda(const SiteContext& site, CallSite* out) {
    const std::vector<uint16_t>& args = site.bootstrap.arguments;
    if (args.size() < 3) return bootstrapFailed(site, "fewer than three bootstrap arguments");
    RuntimeClass* host = site.cls;
    std::string_view samType = methodTypeArgument(host, args[0]);
    uint16_t implRef = 0;
    LambdaSpec spec;
    if (samType.empty() || !methodHandleArgument(host, args[1], &spec.kind, &implRef))
        return bootstrapFailed(site, "the functional method type or implementation is missing");
    spec.instantiated = methodTypeArgument(host, args[2]);
    if (spec.instantiated.empty()) return bootstrapFailed(site, "the instantiated method type is missing");
    spec.implOwner = classConstantName(host, memberClassIndexOf(host, implRef));
    spec.implName = memberName(implRef, host);
    spec.implDescriptor = memberDescriptor(implRef, host);
    spec.implOnInterface = constantTagOf(host, implRef) == CONSTANT_InterfaceMethodref;
    std::string_view iface;
    if (!splitMethodDescriptor(site.descriptor, &spec.captures, &iface) || iface.size() < 3 || iface[0] != 'L')
        return bootstrapFailed(site, "the call site does not return an interface");

    std::vector<std::string_view> markers, bridges;
    int32_t flags = 0;
    if (site.bootstrap.name == "altMetafactory") {
        bool ok = true;
        size_t at = 3;
        if (at < args.size()) flags = intArgument(host, args[at++], &ok);
        if (ok && (flags & FLAG_MARKERS) && at < args.size()) {
            int32_t count = intArgument(host, args[at++], &ok);
            for (int32_t i = 0; ok && i < count; ++i) {
                if (at >= args.size()) ok = false;
                else markers.push_back(classConstantName(host, args[at++], &ok));
            }
        }
        if (ok && (flags & FLAG_BRIDGES) && at < args.size()) {
            int32_t count = intArgument(host, args[at++], &ok);
            for (int32_t i = 0; ok && i < count; ++i) {
                if (at >= args.size()) ok = false;
                else bridges.push_back(methodTypeArgument(host, args[at++]));
                if (ok && bridges.back().empty()) ok = false;
            }
        }
        if (!ok) return bootstrapFailed(site, "the altMetafactory arguments are malformed");
    }

    spec.className = std::string(host->name) + "$$Lambda$" + std::to_string(++lambdaClassCount);
    ClassWriter w(spec.className, "java/lang/Object", ACC_FINAL | ACC_SUPER | ACC_SYNTHETIC);
    std::vector<std::string_view> interfaces{iface.substr(1, iface.size() - 2)};
    for (std::string_view m : markers) interfaces.push_back(m);
    if (flags & FLAG_SERIALIZABLE) interfaces.push_back("java/io/Serializable");
    for (size_t i = 0; i < interfaces.size(); ++i) {
        bool seen = false;
        for (size_t j = 0; j < i; ++j) seen = seen || interfaces[j] == interfaces[i];
        if (!seen) w.addInterface(interfaces[i]);
    }
    for (size_t i = 0; i < spec.captures.size(); ++i)
        w.field(ACC_PRIVATE | ACC_FINAL, "arg$" + std::to_string(i + 1), spec.captures[i]);
    if (spec.captures.empty()) w.field(ACC_PRIVATE | ACC_STATIC, "instance", OBJECT);
    LambdaForward forward;
    bool forwards = false;
    if (!writeMethod(w, spec, site.name, samType, &forward, &forwards))
        return bootstrapFailed(site, "the implementation method does not fit the functional method");
    std::vector<std::string_view> written{samType};
    for (std::string_view bridge : bridges) {
        bool seen = false;
        for (std::string_view d : written) seen = seen || d == bridge;
        if (seen) continue;
        written.push_back(bridge);
        if (!writeMethod(w, spec, site.name, bridge))
            return bootstrapFailed(site, "a bridge method does not fit the implementation method");
    }

    std::vector<uint8_t> bytes = w.bytes();
    RuntimeClass* made = parseClass(spec.className, host->loader, bytes.data(), bytes.size(), true, nullptr);
    if (!made) return false;
    made->kind |= KIND_HIDDEN_FRAMES;   // a call through it shows the implementation, not the lambda class
    if (forwards) describeForwarding(made, site.name, samType, forward);
    out->cls = made;
    int slots = 0;
    for (std::string_view c : spec.captures) slots += slotsOf(c);
    out->slots = slots;
    if (!spec.captures.empty()) {
        out->kind = SITE_NEW_INSTANCE;
        return true;
    }
    // One instance for the site, kept alive by the class's static field.
    RuntimeField* keeper = findField(made, "instance", OBJECT, false, nullptr);
    ObjectHandle instance = keeper && keeper->staticStorage ? newObject(made) : 0;
    if (!instance) return false;
    keeper->staticStorage[0] = instance;
    out->kind = SITE_CONSTANT;
    out->constant = instance;
    return true;
}

}  // namespace kiv
