// Invocation planning for the four invoke instructions: resolve the reference
// to (class C, method number n) through the resolution cache, then select the
// method to run from the receiver. The dispatch loop pushes the frame.
#include <cstring>
#include <string>

#include "classload/class_lookup.h"
#include "engine/exceptions.h"
#include "engine/constant_pool.h"
#include "engine/interface_cache.h"
#include "engine/interpreter_internal.h"
#include "engine/interpreter_state.h"
#include "engine/member_text.h"
#include "engine/link_checks.h"
#include "engine/native_binding.h"
#include "engine/opcodes.h"
#include "engine/resolution_cache.h"
#include "engine/resolve.h"
#include "memory/array_layout.h"
#include "memory/objects.h"

namespace kiv {

namespace {

// Argument slots of a descriptor, receiver not counted; -1 when malformed.
int descriptorArgSlots(std::string_view descriptor) {
    if (descriptor.empty() || descriptor[0] != '(') return -1;
    int slots = 0;
    size_t i = 1;
    while (i < descriptor.size() && descriptor[i] != ')') {
        char ch = descriptor[i];
        if (ch == 'J' || ch == 'D') { slots += 2; ++i; continue; }
        while (i < descriptor.size() && descriptor[i] == '[') ++i;
        if (i < descriptor.size() && descriptor[i] == 'L') {
            size_t end = descriptor.find(';', i);
            if (end == std::string_view::npos) return -1;
            i = end;
        }
        ++i;
        ++slots;
    }
    return slots;
}

InvokePlan failed() { return InvokePlan{}; }

// Keeps a call planned through a resolved reference in its cache entry (see
// ResolvedEntry), keyed by what the selection depended on: nothing for
// invokestatic, a non-null receiver for invokespecial, the receiver's class
// for invokevirtual and invokeinterface. Returns the plan.
InvokePlan remembered(ResolvedEntry* cache, ResolvedEntry& entry, uint8_t opcode, InvokePlan plan, ObjectHandle receiver) {
    if (!cache || entry.kind != RESOLVED_METHOD || plan.k > 255) return plan;
    uint32_t receiverClass = 0;
    uint8_t flags = 0;
    if (opcode == OP_invokevirtual || opcode == OP_invokeinterface) {
        const uint8_t* storage = storageOf(receiver);
        if (!storage || headerWord(storage) <= 3) return plan;   // arrays select by name
        receiverClass = headerWord(storage) >> 2;
    } else if (opcode == OP_invokespecial) {
        flags = CALL_NEEDS_RECEIVER;
    } else if (opcode != OP_invokestatic) {
        return plan;
    }
    entry.callMethod = plan.method;
    entry.callClass = plan.cls;
    entry.callReceiverClass = receiverClass;
    entry.callFlags = flags;
    entry.callAction = plan.action;
    entry.callK = static_cast<uint8_t>(plan.k);
    entry.callIntrinsic = plan.action == INVOKE_INTRINSIC ? static_cast<uint8_t>(plan.value) : 0;
    entry.callOpcode = opcode;
    return plan;
}

// The intrinsic for a static method of java/lang/Math, MATH_NONE when none.
MathIntrinsic mathIntrinsicOf(const RuntimeMethod* method, std::string_view name, std::string_view descriptor) {
    if (method->flags & ACC_NATIVE) return name == "sqrt" && descriptor == "(D)D" ? MATH_SQRT : MATH_NATIVE;
    struct Known {
        std::string_view name, descriptor;
        MathIntrinsic intrinsic;
    };
    static constexpr Known KNOWN[] = {
        {"abs", "(I)I", MATH_ABS_I},       {"abs", "(J)J", MATH_ABS_J},
        {"abs", "(F)F", MATH_ABS_F},       {"abs", "(D)D", MATH_ABS_D},
        {"max", "(II)I", MATH_MAX_I},      {"max", "(JJ)J", MATH_MAX_J},
        {"max", "(FF)F", MATH_MAX_F},      {"max", "(DD)D", MATH_MAX_D},
        {"min", "(II)I", MATH_MIN_I},      {"min", "(JJ)J", MATH_MIN_J},
        {"min", "(FF)F", MATH_MIN_F},      {"min", "(DD)D", MATH_MIN_D},
    };
    for (const Known& k : KNOWN)
        if (k.name == name && k.descriptor == descriptor) return k.intrinsic;
    return MATH_NONE;
}

void raiseNamed(const char* className, bool byName, std::string_view name) {
    if (byName) throwException(className, name); else throwException(className);
}

InvokePlan planArrayInvoke(RuntimeClass* current, uint16_t index, const Slot* sp) {
    std::string_view name = memberName(index, current);
    std::string_view descriptor = memberDescriptor(index, current);
    MethodRef ref = lookupMethod(nullptr, name, descriptor, true);
    if (!ref.method) {
        throwException("java/lang/NoSuchMethodError", name);
        return failed();
    }
    int k = ref.method->argSlots() + 1;
    ObjectHandle receiver = sp[-k];
    if (!receiver || !storageOf(receiver)) {
        throwException("java/lang/NullPointerException");
        return failed();
    }
    if (!isArray(receiver)) {
        // An object in place of an array: its own class answers the call.
        MethodRef own = lookupMethod(classOf(receiver), name, descriptor, true);
        if (!own.method) {
            throwException("java/lang/NoSuchMethodError", name);
            return failed();
        }
        return InvokePlan{own.method, own.owner, k, INVOKE_CALL};
    }
    return InvokePlan{ref.method, nullptr, k, INVOKE_CALL};
}

// A call of a method found by name: the abstract and no-code checks of
// selection, then the plan.
InvokePlan plannedCall(MethodRef ref, int k, bool byName, std::string_view name, const std::string& missing = {}) {
    if (!ref.method) {
        if (!missing.empty()) throwException("java/lang/NoSuchMethodError", missing);
        else raiseNamed("java/lang/NoSuchMethodError", byName, name);
        return failed();
    }
    if (ref.method->flags & ACC_ABSTRACT) {
        raiseNamed("java/lang/AbstractMethodError", byName, methodName(ref.method));
        return failed();
    }
    if (!(ref.method->flags & ACC_NATIVE) && !(ref.method->code && (ref.method->flags & METHOD_HAS_CODE))) {
        raiseNamed("java/lang/NoSuchMethodError", byName, methodName(ref.method));
        return failed();
    }
    return InvokePlan{ref.method, ref.owner, k, INVOKE_CALL};
}

}  // namespace

NativeFunction nativeFunctionFor(RuntimeClass* cls, RuntimeMethod* method) {
    NativeFunction* slot = method->nativeSlot ? method->nativeSlot : &method->native;
    if (*slot) return *slot;
    NativeFunction fn = bindAtCall(cls, method);
    if (!fn && !PendingException) throwException("java/lang/UnsatisfiedLinkError", methodName(method));
    return fn;
}

InvokePlan planInvoke(uint8_t opcode, RuntimeClass* current, ResolvedEntry* cache, uint16_t index, const Slot* sp) {
    if (index == 0 || index >= current->constantCount) {
        throwException("java/lang/NoSuchMethodError");
        return failed();
    }
    ResolvedEntry scratch;
    ResolvedEntry& entry = cache ? cache[index] : scratch;
    if (entry.kind != RESOLVED_METHOD) {
        // A reference whose class is an array type (clone() of an int[], say)
        // names a built-in method of arrays.
        if (uint16_t classIndex = memberClassIndex(current, index)) {
            std::string_view className = constantName(classIndex, current);
            if (!className.empty() && className[0] == '[') return planArrayInvoke(current, index, sp);
        }
    }
    const bool fresh = entry.kind != RESOLVED_METHOD;
    if (!resolveMethodRef(current, index, entry)) return failed();
    RuntimeClass* C = entry.owner;
    // Checks made once, when the reference is resolved; a failing reference
    // stays unresolved and fails the same way each time.
    if (fresh && !checkMethodClassKind(C, constantTag(current, index))) {
        entry.kind = RESOLVED_NONE;
        return failed();
    }
    int n = entry.number;
    bool byName = false;
    std::string_view name, descriptor;
    MethodRef resolved;

    if (opcode != OP_invokeinterface) {
        if (n < 0) {
            // Not found in C itself: an invokevirtual may still find it in the
            // receiver's class (not cached).
            byName = true;
            name = memberName(index, current);
            descriptor = memberDescriptor(index, current);
            if (opcode == OP_invokevirtual) {
                int slots = descriptorArgSlots(descriptor);
                if (slots < 0) {
                    throwException("java/lang/NoSuchMethodError", name);
                    return failed();
                }
                ObjectHandle receiver = sp[-slots - 1];
                if (!receiver) {
                    throwException("java/lang/NullPointerException");
                    return failed();
                }
                if (!isArray(receiver)) {
                    RuntimeClass* rc = classOf(receiver);
                    n = findMethodNumber(rc, name, descriptor, MethodScope::All);
                    if (n >= 0) C = rc;
                    // A default method of an interface is in no method table:
                    // the receiver's class finds it (or its override) by name.
                    else return plannedCall(lookupMethod(rc, name, descriptor, true), slots + 1, true, name,
                                            methodText(C->name, name, descriptor));
                }
            } else if (opcode == OP_invokespecial || opcode == OP_invokestatic) {
                // super.m() of a default method, or a static method of an interface.
                MethodRef ref = lookupMethod(C, name, descriptor, true);
                int slots = descriptorArgSlots(descriptor);
                if (ref.method && slots >= 0) {
                    int k = slots + (opcode == OP_invokestatic ? 0 : 1);
                    if (opcode == OP_invokespecial && (!sp[-k] || !storageOf(sp[-k]))) {
                        throwException("java/lang/NullPointerException");
                        return failed();
                    }
                    return plannedCall(ref, k, true, name);
                }
            }
            if (n < 0) {
                throwException("java/lang/NoSuchMethodError", methodText(C->name, name, descriptor));
                return failed();
            }
        }
        resolved = methodByNumber(C, n);
        if (!resolved.method) {
            raiseNamed("java/lang/NoSuchMethodError", byName, name);
            return failed();
        }
        if ((fresh || byName) && !checkMethodUse(opcode, current, resolved.method, resolved.owner)) {
            entry.kind = RESOLVED_NONE;
            return failed();
        }
        // kiv/sys/Cache natives run on the top slot without a frame.
        if ((entry.flags & RESOLVED_CACHE_CLASS) && (resolved.method->flags & ACC_NATIVE)) {
            NativeFunction* slot = resolved.method->nativeSlot ? resolved.method->nativeSlot : &resolved.method->native;
            if (*slot) return InvokePlan{resolved.method, resolved.owner, 1, INVOKE_CACHE_NATIVE};
        }
        if (opcode == OP_invokespecial) C = resolved.owner;
    }

    // A private method is never overridden: invokevirtual and invokeinterface
    // of one (nestmates call each other's private methods so) run exactly the
    // method resolved, like invokespecial.
    if (opcode == OP_invokeinterface && n >= 0) {
        MethodRef own = methodByNumber(C, n);
        if (own.method && (own.method->flags & ACC_PRIVATE) && !(own.method->flags & ACC_STATIC)) {
            int k = own.method->argSlots() + 1;
            if (!sp[-k] || !storageOf(sp[-k])) {
                throwException("java/lang/NullPointerException");
                return failed();
            }
            return plannedCall(own, k, false, {});
        }
    }
    RuntimeMethod* known = opcode == OP_invokeinterface ? nullptr : resolved.method;
    int k = 0;
    if (known) {
        k = known->argSlots() + (opcode == OP_invokestatic ? 0 : 1);
    } else if (entry.flags & RESOLVED_ARG_SLOTS) {
        k = entry.argSlots + 1;
    } else {
        // Interface calls: the descriptor is read once, then the count is cached.
        name = memberName(index, current);
        descriptor = memberDescriptor(index, current);
        int slots = descriptorArgSlots(descriptor);
        if (slots < 0) {
            throwException("java/lang/NoSuchMethodError", name);
            return failed();
        }
        if (slots <= 255 && entry.kind == RESOLVED_METHOD) {
            entry.argSlots = static_cast<uint8_t>(slots);
            entry.flags |= RESOLVED_ARG_SLOTS;
        }
        k = slots + 1;
    }
    ObjectHandle receiver = 0;
    if (opcode != OP_invokestatic) {
        receiver = sp[-k];
        if (!receiver || !storageOf(receiver)) {
            throwException("java/lang/NullPointerException");
            return failed();
        }
    }
    // The constructor of java/lang/Object is never run.
    if (known && !C->superclass() && (known->info & INFO_INIT_OR_CLINIT) && opcode != OP_invokestatic)
        return remembered(cache, entry, opcode, InvokePlan{known, C, k, INVOKE_SKIP}, receiver);

    RuntimeMethod* target = nullptr;
    RuntimeClass* targetClass = nullptr;
    switch (opcode) {
    case OP_invokevirtual:
        if (isArray(receiver)) {
            if (name.empty()) {
                name = memberName(index, current);
                descriptor = memberDescriptor(index, current);
            }
            MethodRef ref = lookupMethod(nullptr, name, descriptor, true);
            target = ref.method;
            targetClass = nullptr;
        } else if (resolved.method->flags & ACC_PRIVATE) {
            target = resolved.method;
            targetClass = resolved.owner;
        } else {
            MethodRef ref = methodByNumber(classOf(receiver), n);
            target = ref.method;
            targetClass = ref.owner;
        }
        break;
    case OP_invokestatic:
    case OP_invokespecial:
        target = resolved.method;
        targetClass = resolved.owner;
        break;
    default: {   // invokeinterface
        if (isArray(receiver)) {
            throwException("java/lang/NoSuchMethodError");
            return failed();
        }
        RuntimeClass* rc = classOf(receiver);
        MethodRef ref = interfaceLookup(rc, current, index);
        target = ref.method;
        targetClass = ref.owner;
        byName = true;
        break;
    }
    }
    if (!target) {
        if (!PendingException) {
            uint16_t classIndex = memberClassIndex(current, index);
            std::string_view owner = classIndex ? constantName(classIndex, current) : std::string_view();
            throwException("java/lang/NoSuchMethodError", methodText(owner, memberName(index, current),
                                                                     memberDescriptor(index, current)));
        }
        return failed();
    }
    if (target->flags & ACC_ABSTRACT) {
        raiseNamed("java/lang/AbstractMethodError", byName, methodName(target));
        return failed();
    }
    if (!(target->flags & ACC_NATIVE) && !(target->code && (target->flags & METHOD_HAS_CODE))) {
        raiseNamed("java/lang/NoSuchMethodError", byName, methodName(target));
        return failed();
    }
    // A lambda method that only forwards may be skipped (engine/lambda_forward.h).
    const InvokeAction action = target->extras && target->extras->forward ? INVOKE_LAMBDA : INVOKE_CALL;
    if (opcode == OP_invokestatic && targetClass && !targetClass->loader && targetClass->name == "java/lang/Math") {
        MathIntrinsic intrinsic = mathIntrinsicOf(target, memberName(index, current), memberDescriptor(index, current));
        if (intrinsic != MATH_NONE)
            return remembered(cache, entry, opcode, InvokePlan{target, targetClass, k, INVOKE_INTRINSIC, intrinsic},
                              receiver);
    }
    return remembered(cache, entry, opcode, InvokePlan{target, targetClass, k, action}, receiver);
}

}  // namespace kiv
