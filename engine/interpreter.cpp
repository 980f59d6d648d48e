// The interpreter: one dispatch loop over the bytecode of the current method.
// Calls and returns between bytecode methods push and pop frames on the
// current slot stack instead of recursing. The loop keeps pc, the operand-
// stack pointer and the locals pointer in locals of this function; the stack
// top in CurrentStack->top is kept at the end of the current frame so that
// natives, the collector and stack traces see every live slot. Everything
// that can resolve, allocate or raise is called out of line.
#include "engine/interpreter.h"

#include <cmath>
#include <cstring>

#include "classload/class_init.h"
#include "classload/class_lookup.h"
#include "engine/code_check.h"
#include "engine/constant_pool.h"
#include "engine/exceptions.h"
#include "engine/frame_walk.h"
#include "engine/interpreter_internal.h"
#include "engine/interpreter_state.h"
#include "engine/lambda_forward.h"
#include "engine/link_checks.h"
#include "engine/numeric.h"
#include "engine/opcodes.h"
#include "engine/resolution_cache.h"
#include "engine/resolve.h"
#include "engine/vm_thread.h"
#include "engine/vm_threads.h"
#include "memory/array_layout.h"
#include "memory/objects.h"
#include "threads/preemption.h"
#include "threads/thread_ops.h"

namespace kiv {

namespace {

inline uint16_t u16At(const uint8_t* p) { return static_cast<uint16_t>(p[0] << 8 | p[1]); }
inline int16_t s16At(const uint8_t* p) { return static_cast<int16_t>(u16At(p)); }
inline int32_t s32At(const uint8_t* p) {
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
                                static_cast<uint32_t>(p[2]) << 8 | p[3]);
}
inline int32_t I(Slot s) { return static_cast<int32_t>(s); }
inline Slot S(int32_t v) { return static_cast<Slot>(v); }

template <typename T> inline T readElement(const uint8_t* elements, int32_t i) {
    T v;
    std::memcpy(&v, elements + static_cast<size_t>(i) * sizeof(T), sizeof(T));
    return v;
}
template <typename T> inline void writeElement(uint8_t* elements, int32_t i, T v) {
    std::memcpy(elements + static_cast<size_t>(i) * sizeof(T), &v, sizeof(T));
}

// The fast path of every array access: the elements of `array` when it is not
// null and `index` is in bounds, else nullptr and arrayElementsChecked (which
// raises) decides. That the reference is an array of `bytes`-wide elements is
// not tested here: the verifier proves it for every class it checks, and the
// VM's own library and generated classes are built type-correct.
inline uint8_t* arrayElementsFast(ObjectHandle array, int32_t index, uint32_t) {
    uint8_t* storage = storageOf(array);
    if (!storage) return nullptr;
    uint32_t length;
    std::memcpy(&length, storage + ARRAY_LENGTH_WORD * sizeof(uint32_t), sizeof length);
    if (static_cast<uint32_t>(index) >= length) return nullptr;
    return storage + ARRAY_HEADER_BYTES;
}

// The resolution cache of `cls`: one load once it has been made.
inline ResolvedEntry* cacheOf(RuntimeClass* cls) {
    if (!cls) return nullptr;
    return cls->resolutionCache ? cls->resolutionCache : resolutionCacheFor(cls);
}

// Room for `slots` more slots on the current stack: one test when there is.
inline bool stackRoom(uint32_t slots) {
    const ThreadStack& stack = *CurrentStack;
    return stack.top + slots < stack.capacity || ensureStackRoom(slots);
}

// Number of slots a call needs above the top for a bytecode method's frame.
inline uint32_t frameRoom(const RuntimeMethod* m, int k) {
    uint32_t locals = m->maxLocals() > k ? m->maxLocals() : static_cast<uint32_t>(k);
    return locals + m->maxStack() + 6u;
}

// Math.max and Math.min of float and double as the library computes them:
// NaN wins, and +0.0 is larger than -0.0.
template <typename T> inline T javaMax(T a, T b) {
    if (a != a) return a;
    if (a == 0 && b == 0) return std::signbit(a) ? b : a;
    return a >= b ? a : b;
}
template <typename T> inline T javaMin(T a, T b) {
    if (a != a) return a;
    if (a == 0 && b == 0) return std::signbit(b) ? b : a;
    return a <= b ? a : b;
}

// A checkcast of a lambda method's argument, made here: the class constant
// must be resolved already and the value a plain object (arrays are left to
// the lambda method's own checkcast).
inline bool passesForwardedCast(const ResolvedEntry& entry, ObjectHandle value) {
    if (entry.kind != RESOLVED_CLASS) return false;
    const uint8_t* storage = storageOf(value);
    if (!storage || headerWord(storage) <= 3) return false;
    RuntimeClass* target = static_cast<RuntimeClass*>(entry.target);
    RuntimeClass* cls = classOf(value);
    return cls == target || isAssignable(cls, target);
}

// What a forwarding lambda method (see LambdaForward) would call with these
// arguments, the captured slots and then the parameters: its own call of
// the implementation must have been planned before and apply to them, each
// erased argument pass its cast, and the target be a bytecode method that is
// not synchronized, in an initialised class when static. Otherwise (the
// first call, a null receiver, a failing cast ...) false: the lambda method
// itself runs and does the rest.
inline bool forwardedTarget(const LambdaForward& fw, const Slot* captured, const Slot* params,
                            RuntimeMethod** method, RuntimeClass** cls) {
    const ResolvedEntry* cache = fw.lambdaClass->resolutionCache;
    if (!cache) return false;
    const ResolvedEntry& e = cache[fw.implRef];
    if (e.callOpcode != fw.opcode || e.kind != RESOLVED_METHOD || e.callAction != INVOKE_CALL ||
        e.callK != fw.captureSlots + fw.paramSlots)
        return false;
    auto argument = [&](int slot) { return slot < fw.captureSlots ? captured[slot] : params[slot - fw.captureSlots]; };
    if (e.callReceiverClass) {
        const uint8_t* storage = storageOf(argument(0));
        if (!storage || (headerWord(storage) >> 2) != e.callReceiverClass) return false;
    } else if (e.callFlags & CALL_NEEDS_RECEIVER) {
        if (!storageOf(argument(0))) return false;
    }
    RuntimeMethod* target = e.callMethod;
    if (!target || !hasBytecode(target) || (target->flags & ACC_SYNCHRONIZED)) return false;
    if (fw.opcode == OP_invokestatic && !(e.callClass && e.callClass->initialised())) return false;
    for (int i = 0; i < fw.castCount; ++i) {
        ObjectHandle value = argument(fw.casts[i].slot);
        if (value && !passesForwardedCast(cache[fw.casts[i].classIndex], value)) return false;
    }
    *method = target;
    *cls = e.callClass;
    return true;
}

}  // namespace

void interpret(RuntimeClass* cls, RuntimeMethod* method, const Slot* args, int argCount, Slot* result,
               VmThread* thread) {
    static void* table[256];
    static bool tableBuilt = false;
    if (!tableBuilt) {
        for (void*& entry : table) entry = &&op_undefined;
#define KIV_DISPATCH_ENTRY(name, value) table[value] = &&op_##name;
        KIV_OPCODES(KIV_DISPATCH_ENTRY)
#undef KIV_DISPATCH_ENTRY
        tableBuilt = true;
    }

    // ---- Entry: remember and switch the context, the stack and Thread.current.
    InterpreterContext* const savedContext = CurrentContext;
    ThreadStack* const savedStack = CurrentStack;
    VmThread* const savedThread = CurrentThread;
    ThreadStack* const savedGrowable = GrowableStack;
    const uint32_t savedInstruction = CurrentInstruction;
    Slot* const currentField = ThreadCurrentField ? ThreadCurrentField->staticStorage : nullptr;
    const Slot savedCurrentThreadObject = currentField ? currentField[0] : 0;
    ObjectHandle outerPending = 0;
    // Natives of this activation may not post initialisation requests to an
    // outer one; the frame path below allows them for its own calls.
    const bool savedInitRequests = NativeInitRequestsAllowed;
    NativeInitRequestsAllowed = false;
    if (currentField) currentField[0] = thread ? thread->threadObject : systemThreadObject();
    if (thread) {
        CurrentContext = &thread->context;
        CurrentThread = thread;
        CurrentStack = &thread->stack;
        GrowableStack = &thread->stack;
        PendingException = thread->context.pendingException;
        LastThrown = thread->context.lastThrown;
        thread->context.pendingException = thread->context.lastThrown = 0;
    } else {
        CurrentContext = nullptr;
        CurrentThread = nullptr;
        CurrentStack = &SystemStack;
        GrowableStack = nullptr;
        // A call-in made while an exception propagates runs on its own; the
        // outer exception comes back unless the call-in raises another.
        outerPending = PendingException;
        PendingException = 0;
    }

    Slot* base = CurrentStack->base;
    Slot* lp = nullptr;
    Slot* sp = nullptr;
    const uint8_t* code = nullptr;
    const uint8_t* pc = nullptr;
    uint32_t codeLength = 0;
    RuntimeMethod* m = method;
    RuntimeClass* c = cls;
    ResolvedEntry* rcache = nullptr;
    // Where this activation's frames start: the stack top at entry, or the
    // saved one of a resumed time slice. Never reassigned, so the compiler
    // keeps it in one place.
    const uint32_t entryTop = thread && !cls ? thread->context.entryTop : CurrentStack->top;
    Slot resLo = 0;
    int retSlots = 0;
    uint32_t f = 0;          // frame start (slot index) used by frame set-up and return
    InitPlan initPlan;       // what ENSURE_INITIALISED decided
    bool suspended = false;

    // Dispatch: publish the position, jump. Every handler that calls out
    // tests for an exception itself (or dispatches with FETCH_CHECKED), so
    // the plain dispatch does not.
#define FETCH() do { CurrentInstruction = static_cast<uint32_t>(pc - code); goto *table[*pc]; } while (0)
#define FETCH_CHECKED() do { if (PendingException) goto handle_exception; FETCH(); } while (0)
#define NEXT(n) do { pc += (n); FETCH(); } while (0)
    // Branches are safe points: the one flag test of time slicing.
#define BRANCH(offset) do { int64_t target_ = (pc - code) + static_cast<int64_t>(offset); \
        if (target_ < 0 || target_ >= static_cast<int64_t>(codeLength)) goto bad_code; \
        pc = code + target_; \
        if (QuantumExpired.load(std::memory_order_relaxed)) goto safe_point; \
        FETCH(); } while (0)
#define RAISE(name) do { throwException(name); goto handle_exception; } while (0)
#define RAISE_MSG(name, msg) do { throwException(name, msg); goto handle_exception; } while (0)
#define CURRENT_POSITION() static_cast<uint32_t>(pc - code)
    // Elements of an array for an access, or the exception the access raises.
#define ARRAY_ELEMENTS(e_, array_, index_, bytes_) \
    uint8_t* e_ = arrayElementsFast((array_), (index_), (bytes_)); \
    if (!e_ && !(e_ = arrayElementsChecked((array_), (index_), (bytes_)))) goto handle_exception
    // Active use of class k_ (new, a static field, a static call): one test
    // when it is initialised; otherwise it may be ready after all (the
    // caller's own thread initialises it), or an initialiser frame runs
    // first, or the thread waits for another thread's initialiser.
#define ENSURE_INITIALISED(k_) do { if (!(k_)->initialised()) { \
        initPlan = planInitialisation((k_), currentVmThread(), CurrentContext && CurrentThread && CurrentThread->mayBlock); \
        if (initPlan.step == InitStep::Failed) goto handle_exception; \
        if (initPlan.step == InitStep::Run) goto run_initialiser; \
        if (initPlan.step == InitStep::Wait) goto wait_for_class; } } while (0)
    // After stack growth the slots may have moved: rebase the registers.
#define REBASE() do { Slot* nb_ = CurrentStack->base; if (nb_ != base) { \
        lp = nb_ + (lp - base); sp = nb_ + (sp - base); base = nb_; } } while (0)

    if (thread && !cls) {
        // ---- Resume a suspended time slice.
        InterpreterContext& ctx = thread->context;
        if (!ctx.resumable || !ctx.method) goto exit;
        ctx.resumable = 0;
        m = ctx.method;
        c = ctx.cls;
        lp = base + ctx.locals;
        sp = base + ctx.operandStack;
        CurrentInstruction = ctx.currentInstruction;
        if (thread->interrupted) {
            thread->interrupted = 0;
            thread->interruptPending = 0;
            throwException("java/lang/InterruptedException");
        }
        if (ctx.pendingSlots == -1) {
            // A native call finished while the thread was suspended: return
            // from its frame with the delivered result.
            ctx.pendingSlots = 0;
            resLo = ctx.resultLow;
            ReturnCell = ctx.resultHigh;
            ctx.resultLow = ctx.resultHigh = 0;
            retSlots = m->returnSlots();
            goto do_return;
        }
        code = m->bytecode();
        codeLength = m->codeLength();
        rcache = cacheOf(c);
        pc = code + ctx.pc;
        if (PendingException) goto handle_exception;
        goto *table[*pc];
    }

    if (!method) goto exit;
    // A static method called in from VM code uses its class actively.
    if (cls && method->isStatic() && !(method->info & INFO_INIT_OR_CLINIT) && !cls->initialised() &&
        !initialiseClass(cls))
        goto exit;
    if (method->flags & ACC_NATIVE) {
        // ---- A native entered directly runs without a frame.
        NativeFunction fn = nativeFunctionFor(cls, method);
        if (!fn) goto exit;
        ObjectHandle syncObject = 0;
        Slot argCopy[32] = {};
        int n = argCount < 32 ? argCount : 32;
        if (n > 0) std::memcpy(argCopy, args, static_cast<size_t>(n) * sizeof(Slot));
        if (method->flags & ACC_SYNCHRONIZED) {
            syncObject = syncObjectOf(cls, method, argCopy);
            if (!enterMonitorOrRaise(syncObject)) goto exit;
        }
        CurrentNativeMethod = method;
        CurrentNativeClass = cls;
        Slot value = fn(argCopy);
        if (syncObject && !exitMonitorOrRaise(syncObject, "System Thread should have owned the monitor!")) goto exit;
        if (result) *result = value;
        goto exit;
    }
    if (!hasBytecode(method)) goto exit;

    // ---- A bytecode method: bottom frame of this activation.
    if (!ensureStackRoom(frameRoom(method, argCount))) {
        reportStackOverflow();
        throwException("java/lang/StackOverflowError");
        goto exit;
    }
    base = CurrentStack->base;
    if (method->flags & ACC_SYNCHRONIZED) {
        if (!enterMonitorOrRaise(syncObjectOf(cls, method, args))) goto exit;
    }
    {
        uint32_t top = CurrentStack->top;
        // Slot 0 of the bottom FrameLink keeps the outer activation's position
        // for stack traces that walk on into it; the rest stays zero.
        base[top] = savedContext == CurrentContext ? savedInstruction : 0;
        base[top + 1] = base[top + 2] = base[top + 3] = 0;
        f = top + 4;
        if (argCount > 0) std::memcpy(base + f, args, static_cast<size_t>(argCount) * sizeof(Slot));
    }
    goto setup_frame;

setup_frame: {
    // Frame of bytecode method m of class c whose arguments are at base + f.
    // Code that fails the one-time check never runs: the frame is not made
    // and the caller sees a LinkageError.
    if (m->codeCheck != 1 && !codeChecked(m, c, f + static_cast<uint32_t>(m->argSlots() + (m->isStatic() ? 0 : 1)))) {
        base = CurrentStack->base;
        if (m->flags & ACC_SYNCHRONIZED) exitMonitorOrRaise(syncObjectOf(c, m, base + f), "Monitor Exit Fault");
        CurrentStack->top = f - 4;
        throwException("java/lang/VerifyError", codeCheckFailure(m));
        if (f - 4 == entryTop) goto exit;
        const Slot* link = base + f - 4;
        if ((link[3] & ~FRAME_INDEX_MASK) == FRAME_FLAG_INIT) {
            finishInitialisation(c);   // an initialiser that cannot run leaves its class erroneous
        } else if (link[3] & ~FRAME_INDEX_MASK) {
            // A reflective frame: the native below finishes with the exception.
            if (link[3] & FRAME_FLAG_CONSTRUCTOR) popRoot();
            m = methodByRegistryId(base[f - 4 - 2]);
            c = base[f - 4 - 1] ? classByRegistryId(base[f - 4 - 1]) : nullptr;
            resLo = 0;
            retSlots = 1;
            goto do_return;
        }
        m = methodByRegistryId(base[f - 4 - 2]);
        c = base[f - 4 - 1] ? classByRegistryId(base[f - 4 - 1]) : nullptr;
        lp = base + link[2];
        sp = base + (link[3] & FRAME_INDEX_MASK) + 0;
        code = m->bytecode();
        codeLength = m->codeLength();
        rcache = cacheOf(c);
        CurrentInstruction = link[0];
        pc = code + link[1];
        goto handle_exception;
    }
    base = CurrentStack->base;   // checking a method the first time may have grown the stack
    uint32_t maxLocals = m->maxLocals(), maxStack = m->maxStack();
    lp = base + f;
    sp = lp + maxLocals;
    base[f + maxLocals + maxStack] = m->id;
    base[f + maxLocals + maxStack + 1] = c ? c->id : 0;
    CurrentStack->top = f + maxLocals + maxStack + 2;
    if (LastThrown) std::memset(sp, 0, maxStack * sizeof(Slot));
    code = m->bytecode();
    codeLength = m->codeLength();
    rcache = cacheOf(c);
    pc = code;
    if (codeLength == 0) goto bad_code;
    // A method's first instruction is a safe point too.
    if (QuantumExpired.load(std::memory_order_relaxed)) goto safe_point;
    FETCH_CHECKED();
}

    // ---- Constants
op_nop: NEXT(1);
op_aconst_null: *sp++ = 0; NEXT(1);
op_iconst_m1: op_iconst_0: op_iconst_1: op_iconst_2: op_iconst_3: op_iconst_4: op_iconst_5:
    *sp++ = S(static_cast<int32_t>(*pc) - OP_iconst_0); NEXT(1);
op_lconst_0: op_lconst_1: storeLong(sp, *pc - OP_lconst_0); sp += 2; NEXT(1);
op_fconst_0: *sp++ = 0; NEXT(1);
op_fconst_1: *sp++ = 0x3F800000; NEXT(1);
op_fconst_2: *sp++ = 0x40000000; NEXT(1);
op_dconst_0: op_dconst_1: storeDouble(sp, static_cast<double>(*pc - OP_dconst_0)); sp += 2; NEXT(1);
op_bipush: *sp++ = S(static_cast<int8_t>(pc[1])); NEXT(2);
op_sipush: *sp++ = S(s16At(pc + 1)); NEXT(3);
op_ldc: op_ldc_w: {
    const int length = *pc == OP_ldc ? 2 : 3;
    uint16_t index = length == 2 ? pc[1] : u16At(pc + 1);
    if (rcache && index < c->constantCount && rcache[index].kind == RESOLVED_CONSTANT) {
        *sp++ = static_cast<Slot>(rcache[index].number);
        NEXT(length);
    }
    // A constant made by Java code may move the stack: store after rebasing.
    Slot value = 0;
    if (!loadConstant(c, index, &value)) goto handle_exception;
    REBASE();
    *sp++ = value;
    NEXT(length);
}
op_ldc2_w: {
    // A long or double constant takes two constant-pool entries, the second
    // unusable: the cache keeps the two slots in the numbers of both.
    // Dynamically computed constants are not cached here.
    uint16_t index = u16At(pc + 1);
    if (rcache && index + 1 < c->constantCount && rcache[index].kind == RESOLVED_WIDE_CONSTANT) {
        storeSlotPair(sp, slotPair(static_cast<Slot>(rcache[index].number), static_cast<Slot>(rcache[index + 1].number)));
        sp += 2;
        NEXT(3);
    }
    Slot pair[2] = {0, 0};
    if (!loadWideConstant(c, index, pair)) goto handle_exception;
    REBASE();
    storeSlotPair(sp, slotPair(pair[0], pair[1]));
    const uint8_t tag = constantTag(c, index);
    if (rcache && index + 1 < c->constantCount && rcache[index].kind == RESOLVED_NONE &&
        (tag == CONSTANT_Long || tag == CONSTANT_Double)) {
        rcache[index].number = static_cast<int32_t>(pair[0]);
        rcache[index + 1].number = static_cast<int32_t>(pair[1]);
        rcache[index].kind = RESOLVED_WIDE_CONSTANT;
    }
    sp += 2;
    NEXT(3);
}

    // ---- Locals
op_iload: op_fload: op_aload: *sp++ = lp[pc[1]]; NEXT(2);
op_lload: op_dload: copySlotPair(sp, lp + pc[1]); sp += 2; NEXT(2);
op_iload_0: op_iload_1: op_iload_2: op_iload_3: *sp++ = lp[*pc - OP_iload_0]; NEXT(1);
op_fload_0: op_fload_1: op_fload_2: op_fload_3: *sp++ = lp[*pc - OP_fload_0]; NEXT(1);
op_aload_0: op_aload_1: op_aload_2: op_aload_3: *sp++ = lp[*pc - OP_aload_0]; NEXT(1);
op_lload_0: op_lload_1: op_lload_2: op_lload_3: copySlotPair(sp, lp + (*pc - OP_lload_0)); sp += 2; NEXT(1);
op_dload_0: op_dload_1: op_dload_2: op_dload_3: copySlotPair(sp, lp + (*pc - OP_dload_0)); sp += 2; NEXT(1);
op_istore: op_fstore: op_astore: lp[pc[1]] = *--sp; NEXT(2);
op_lstore: op_dstore: sp -= 2; copySlotPair(lp + pc[1], sp); NEXT(2);
op_istore_0: op_istore_1: op_istore_2: op_istore_3: lp[*pc - OP_istore_0] = *--sp; NEXT(1);
op_fstore_0: op_fstore_1: op_fstore_2: op_fstore_3: lp[*pc - OP_fstore_0] = *--sp; NEXT(1);
op_astore_0: op_astore_1: op_astore_2: op_astore_3: lp[*pc - OP_astore_0] = *--sp; NEXT(1);
op_lstore_0: op_lstore_1: op_lstore_2: op_lstore_3: sp -= 2; copySlotPair(lp + (*pc - OP_lstore_0), sp); NEXT(1);
op_dstore_0: op_dstore_1: op_dstore_2: op_dstore_3: sp -= 2; copySlotPair(lp + (*pc - OP_dstore_0), sp); NEXT(1);

    // ---- Arrays
op_iaload: op_faload: op_aaload: {
    ARRAY_ELEMENTS(e, sp[-2], I(sp[-1]), 4);
    sp[-2] = readElement<uint32_t>(e, I(sp[-1])); --sp; NEXT(1);
}
op_laload: op_daload: {
    ARRAY_ELEMENTS(e, sp[-2], I(sp[-1]), 8);
    const uint8_t* p = e + static_cast<size_t>(I(sp[-1])) * 8;
    std::memcpy(sp - 2, p, 8);   // word by word: the lower word to the lower slot
    NEXT(1);
}
op_baload: {
    ARRAY_ELEMENTS(e, sp[-2], I(sp[-1]), 1);
    sp[-2] = S(readElement<int8_t>(e, I(sp[-1]))); --sp; NEXT(1);
}
op_caload: {
    ARRAY_ELEMENTS(e, sp[-2], I(sp[-1]), 2);
    sp[-2] = readElement<uint16_t>(e, I(sp[-1])); --sp; NEXT(1);
}
op_saload: {
    ARRAY_ELEMENTS(e, sp[-2], I(sp[-1]), 2);
    sp[-2] = S(readElement<int16_t>(e, I(sp[-1]))); --sp; NEXT(1);
}
op_iastore: op_fastore: {
    ARRAY_ELEMENTS(e, sp[-3], I(sp[-2]), 4);
    writeElement<uint32_t>(e, I(sp[-2]), sp[-1]); sp -= 3; NEXT(1);
}
op_lastore: op_dastore: {
    ARRAY_ELEMENTS(e, sp[-4], I(sp[-3]), 8);
    std::memcpy(e + static_cast<size_t>(I(sp[-3])) * 8, sp - 2, 8); sp -= 4; NEXT(1);
}
op_aastore: {
    ARRAY_ELEMENTS(e, sp[-3], I(sp[-2]), 4);
    if (sp[-1]) {
        if (!canStoreElement(sp[-3], sp[-1])) RAISE("java/lang/ArrayStoreException");
        if (PendingException) goto handle_exception;
        e = arrayElementsChecked(sp[-3], I(sp[-2]), 4);   // the element test may have loaded classes
        if (!e) goto handle_exception;
    }
    writeElement<uint32_t>(e, I(sp[-2]), sp[-1]); sp -= 3; NEXT(1);
}
op_bastore: {
    ARRAY_ELEMENTS(e, sp[-3], I(sp[-2]), 1);
    writeElement<uint8_t>(e, I(sp[-2]), static_cast<uint8_t>(sp[-1])); sp -= 3; NEXT(1);
}
op_castore: op_sastore: {
    ARRAY_ELEMENTS(e, sp[-3], I(sp[-2]), 2);
    writeElement<uint16_t>(e, I(sp[-2]), static_cast<uint16_t>(sp[-1])); sp -= 3; NEXT(1);
}
op_arraylength: {
    const uint8_t* storage = storageOf(sp[-1]);
    if (!storage) RAISE("java/lang/NullPointerException");
    // Verified code only applies arraylength to arrays.
    sp[-1] = arrayWord(storage, ARRAY_LENGTH_WORD); NEXT(1);
}

    // ---- Operand stack
op_pop: --sp; NEXT(1);
op_pop2: sp -= 2; NEXT(1);
op_dup: sp[0] = sp[-1]; ++sp; NEXT(1);
op_dup_x1: { Slot a = sp[-1], b = sp[-2]; sp[-2] = a; sp[-1] = b; sp[0] = a; ++sp; NEXT(1); }
op_dup_x2: { Slot a = sp[-1], b = sp[-2], d = sp[-3]; sp[-3] = a; sp[-2] = d; sp[-1] = b; sp[0] = a; ++sp; NEXT(1); }
op_dup2: copySlotPair(sp, sp - 2); sp += 2; NEXT(1);
op_dup2_x1: {
    uint64_t top = loadSlotPair(sp - 2);
    Slot d = sp[-3];
    storeSlotPair(sp - 3, top); sp[-1] = d; storeSlotPair(sp, top); sp += 2; NEXT(1);
}
op_dup2_x2: {
    uint64_t top = loadSlotPair(sp - 2), below = loadSlotPair(sp - 4);
    storeSlotPair(sp - 4, top); storeSlotPair(sp - 2, below); storeSlotPair(sp, top); sp += 2; NEXT(1);
}
op_swap: { Slot a = sp[-1]; sp[-1] = sp[-2]; sp[-2] = a; NEXT(1); }

    // ---- Integer arithmetic
op_iadd: sp[-2] = S(numeric::iadd(I(sp[-2]), I(sp[-1]))); --sp; NEXT(1);
op_isub: sp[-2] = S(numeric::isub(I(sp[-2]), I(sp[-1]))); --sp; NEXT(1);
op_imul: sp[-2] = S(numeric::imul(I(sp[-2]), I(sp[-1]))); --sp; NEXT(1);
op_idiv:
    if (sp[-1] == 0) RAISE_MSG("java/lang/ArithmeticException", "/ by zero");
    sp[-2] = S(numeric::idiv(I(sp[-2]), I(sp[-1]))); --sp; NEXT(1);
op_irem:
    if (sp[-1] == 0) RAISE_MSG("java/lang/ArithmeticException", "/ by zero");
    sp[-2] = S(numeric::irem(I(sp[-2]), I(sp[-1]))); --sp; NEXT(1);
op_ineg: sp[-1] = S(numeric::isub(0, I(sp[-1]))); NEXT(1);
op_ishl: sp[-2] = S(numeric::ishl(I(sp[-2]), I(sp[-1]))); --sp; NEXT(1);
op_ishr: sp[-2] = S(numeric::ishr(I(sp[-2]), I(sp[-1]))); --sp; NEXT(1);
op_iushr: sp[-2] = S(numeric::iushr(I(sp[-2]), I(sp[-1]))); --sp; NEXT(1);
op_iand: sp[-2] &= sp[-1]; --sp; NEXT(1);
op_ior: sp[-2] |= sp[-1]; --sp; NEXT(1);
op_ixor: sp[-2] ^= sp[-1]; --sp; NEXT(1);
op_iinc: lp[pc[1]] = S(numeric::iadd(I(lp[pc[1]]), static_cast<int8_t>(pc[2]))); NEXT(3);

    // ---- Long arithmetic
#define LONG_BINARY(expr) do { int64_t b_ = loadLong(sp - 2), a_ = loadLong(sp - 4); (void)a_; (void)b_; \
        storeLong(sp - 4, (expr)); sp -= 2; NEXT(1); } while (0)
op_ladd: LONG_BINARY(numeric::ladd(a_, b_));
op_lsub: LONG_BINARY(numeric::lsub(a_, b_));
op_lmul: LONG_BINARY(numeric::lmul(a_, b_));
op_ldiv:
    if (loadLong(sp - 2) == 0) RAISE_MSG("java/lang/ArithmeticException", "/ by zero");
    LONG_BINARY(numeric::ldiv(a_, b_));
op_lrem:
    if (loadLong(sp - 2) == 0) RAISE_MSG("java/lang/ArithmeticException", "/ by zero");
    LONG_BINARY(numeric::lrem(a_, b_));
op_land: LONG_BINARY(a_ & b_);
op_lor: LONG_BINARY(a_ | b_);
op_lxor: LONG_BINARY(a_ ^ b_);
op_lneg: storeLong(sp - 2, numeric::lsub(0, loadLong(sp - 2))); NEXT(1);
op_lshl: { int32_t n = I(*--sp); storeLong(sp - 2, numeric::lshl(loadLong(sp - 2), n)); NEXT(1); }
op_lshr: { int32_t n = I(*--sp); storeLong(sp - 2, numeric::lshr(loadLong(sp - 2), n)); NEXT(1); }
op_lushr: { int32_t n = I(*--sp); storeLong(sp - 2, numeric::lushr(loadLong(sp - 2), n)); NEXT(1); }
#undef LONG_BINARY

    // ---- Float and double arithmetic
#define FLOAT_BINARY(expr) do { float b_ = slotToFloat(sp[-1]), a_ = slotToFloat(sp[-2]); \
        sp[-2] = floatToSlot(expr); --sp; NEXT(1); } while (0)
#define DOUBLE_BINARY(expr) do { double b_ = loadDouble(sp - 2), a_ = loadDouble(sp - 4); \
        storeDouble(sp - 4, (expr)); sp -= 2; NEXT(1); } while (0)
op_fadd: FLOAT_BINARY(a_ + b_);
op_fsub: FLOAT_BINARY(a_ - b_);
op_fmul: FLOAT_BINARY(a_ * b_);
    // Floating division and remainder never raise: a zero divisor gives
    // ±Infinity or NaN (IEEE), the remainder NaN.
op_fdiv: FLOAT_BINARY(a_ / b_);
op_frem: FLOAT_BINARY(numeric::frem(a_, b_));
op_dadd: DOUBLE_BINARY(a_ + b_);
op_dsub: DOUBLE_BINARY(a_ - b_);
op_dmul: DOUBLE_BINARY(a_ * b_);
op_ddiv: DOUBLE_BINARY(a_ / b_);
op_drem: DOUBLE_BINARY(numeric::drem(a_, b_));
op_fneg: sp[-1] ^= 0x80000000u; NEXT(1);
op_dneg: storeDouble(sp - 2, -loadDouble(sp - 2)); NEXT(1);
#undef FLOAT_BINARY
#undef DOUBLE_BINARY

    // ---- Conversions
op_i2l: storeLong(sp - 1, I(sp[-1])); ++sp; NEXT(1);
op_i2f: sp[-1] = floatToSlot(static_cast<float>(I(sp[-1]))); NEXT(1);
op_i2d: storeDouble(sp - 1, static_cast<double>(I(sp[-1]))); ++sp; NEXT(1);
op_l2i: sp[-2] = static_cast<Slot>(loadLong(sp - 2)); --sp; NEXT(1);
op_l2f: sp[-2] = floatToSlot(static_cast<float>(loadLong(sp - 2))); --sp; NEXT(1);
op_l2d: storeDouble(sp - 2, static_cast<double>(loadLong(sp - 2))); NEXT(1);
op_f2i: sp[-1] = S(numeric::f2i(slotToFloat(sp[-1]))); NEXT(1);
op_f2l: storeLong(sp - 1, numeric::f2l(slotToFloat(sp[-1]))); ++sp; NEXT(1);
op_f2d: storeDouble(sp - 1, static_cast<double>(slotToFloat(sp[-1]))); ++sp; NEXT(1);
op_d2i: sp[-2] = S(numeric::d2i(loadDouble(sp - 2))); --sp; NEXT(1);
op_d2l: storeLong(sp - 2, numeric::d2l(loadDouble(sp - 2))); NEXT(1);
op_d2f: sp[-2] = floatToSlot(static_cast<float>(loadDouble(sp - 2))); --sp; NEXT(1);
op_i2b: sp[-1] = S(static_cast<int8_t>(sp[-1])); NEXT(1);
op_i2c: sp[-1] = static_cast<uint16_t>(sp[-1]); NEXT(1);
op_i2s: sp[-1] = S(static_cast<int16_t>(sp[-1])); NEXT(1);

    // ---- Comparisons and branches
op_lcmp: sp[-4] = S(numeric::lcmp(loadLong(sp - 4), loadLong(sp - 2))); sp -= 3; NEXT(1);
op_fcmpl: sp[-2] = S(numeric::fcmp(slotToFloat(sp[-2]), slotToFloat(sp[-1]), -1)); --sp; NEXT(1);
op_fcmpg: sp[-2] = S(numeric::fcmp(slotToFloat(sp[-2]), slotToFloat(sp[-1]), 1)); --sp; NEXT(1);
op_dcmpl: sp[-4] = S(numeric::fcmp(loadDouble(sp - 4), loadDouble(sp - 2), -1)); sp -= 3; NEXT(1);
op_dcmpg: sp[-4] = S(numeric::fcmp(loadDouble(sp - 4), loadDouble(sp - 2), 1)); sp -= 3; NEXT(1);
#define IF_ZERO(cond) do { int32_t v_ = I(*--sp); if (v_ cond 0) BRANCH(s16At(pc + 1)); NEXT(3); } while (0)
#define IF_CMP(cond) do { sp -= 2; if (I(sp[0]) cond I(sp[1])) BRANCH(s16At(pc + 1)); NEXT(3); } while (0)
op_ifeq: IF_ZERO(==);
op_ifne: IF_ZERO(!=);
op_iflt: IF_ZERO(<);
op_ifge: IF_ZERO(>=);
op_ifgt: IF_ZERO(>);
op_ifle: IF_ZERO(<=);
op_if_icmpeq: IF_CMP(==);
op_if_icmpne: IF_CMP(!=);
op_if_icmplt: IF_CMP(<);
op_if_icmpge: IF_CMP(>=);
op_if_icmpgt: IF_CMP(>);
op_if_icmple: IF_CMP(<=);
op_if_acmpeq: sp -= 2; if (sp[0] == sp[1]) BRANCH(s16At(pc + 1)); NEXT(3);
op_if_acmpne: sp -= 2; if (sp[0] != sp[1]) BRANCH(s16At(pc + 1)); NEXT(3);
op_ifnull: if (*--sp == 0) BRANCH(s16At(pc + 1)); NEXT(3);
op_ifnonnull: if (*--sp != 0) BRANCH(s16At(pc + 1)); NEXT(3);
#undef IF_ZERO
#undef IF_CMP
op_goto_: BRANCH(s16At(pc + 1));
op_goto_w: BRANCH(s32At(pc + 1));
op_jsr: *sp++ = CURRENT_POSITION() + 3; BRANCH(s16At(pc + 1));
op_jsr_w: *sp++ = CURRENT_POSITION() + 5; BRANCH(s32At(pc + 1));
op_ret: {
    Slot target = lp[pc[1]];
    if (target >= codeLength) goto bad_code;
    pc = code + target; FETCH();
}
op_tableswitch: {
    uint32_t at = (CURRENT_POSITION() + 4) & ~3u;
    if (at + 12 > codeLength) goto bad_code;
    int32_t deflt = s32At(code + at), low = s32At(code + at + 4), high = s32At(code + at + 8);
    int32_t key = I(*--sp);
    if (high < low || at + 12 + 4 * (static_cast<uint64_t>(high) - low + 1) > codeLength) goto bad_code;
    if (key < low || key > high) BRANCH(deflt);
    BRANCH(s32At(code + at + 12 + 4 * static_cast<uint32_t>(static_cast<int64_t>(key) - low)));
}
op_lookupswitch: {
    uint32_t at = (CURRENT_POSITION() + 4) & ~3u;
    if (at + 8 > codeLength) goto bad_code;
    int32_t deflt = s32At(code + at), pairs = s32At(code + at + 4);
    if (pairs < 0 || at + 8 + 8 * static_cast<uint64_t>(pairs) > codeLength) goto bad_code;
    int32_t key = I(*--sp);
    const uint8_t* pairBase = code + at + 8;
    int32_t lo = 0, hi = pairs - 1;
    while (lo <= hi) {
        int32_t mid = lo + (hi - lo) / 2;
        int32_t k = s32At(pairBase + 8 * mid);
        if (k == key) BRANCH(s32At(pairBase + 8 * mid + 4));
        if (k < key) lo = mid + 1; else hi = mid - 1;
    }
    BRANCH(deflt);
}

    // ---- Fields
    // Instance fields resolved before: straight to the slots. Anything else
    // (first use, a null reference, a static field named by getfield) takes
    // the common path below, which resolves, checks and raises.
op_getfield: {
    uint16_t index = u16At(pc + 1);
    if (rcache && index < c->constantCount && rcache[index].kind == RESOLVED_FIELD) {
        const RuntimeField* field = static_cast<const RuntimeField*>(rcache[index].target);
        uint8_t* storage = storageOf(sp[-1]);
        if (storage && !(field->flags & ACC_STATIC)) {
            const Slot* slots = objectSlots(storage) + field->slot;
            if (field->flags & FIELD_WIDE) {
                copySlotPair(sp - 1, slots);
                ++sp;
            } else {
                sp[-1] = slots[0];
            }
            NEXT(3);
        }
    }
    goto field_access;
}
op_putfield: {
    uint16_t index = u16At(pc + 1);
    if (rcache && index < c->constantCount && rcache[index].kind == RESOLVED_FIELD) {
        const RuntimeField* field = static_cast<const RuntimeField*>(rcache[index].target);
        const int valueSlots = field->flags & FIELD_WIDE ? 2 : 1;
        uint8_t* storage = storageOf(sp[-1 - valueSlots]);
        if (storage && !(field->flags & ACC_STATIC)) {
            Slot* slots = objectSlots(storage) + field->slot;
            if (valueSlots == 2) copySlotPair(slots, sp - 2);
            else slots[0] = sp[-1];
            sp -= valueSlots + 1;
            NEXT(3);
        }
    }
    goto field_access;
}
op_getstatic: op_putstatic:
field_access: {
    uint16_t index = u16At(pc + 1);
    RuntimeField* field;
    RuntimeClass* owner;
    if (index < c->constantCount && rcache && rcache[index].kind == RESOLVED_FIELD) {
        field = static_cast<RuntimeField*>(rcache[index].target);
        owner = rcache[index].owner;
    } else {
        field = resolveFieldRef(c, index, &owner);
        if (!field) goto handle_exception;
        REBASE();
        if (!checkFieldUse(c, field, owner, *pc == OP_getstatic || *pc == OP_putstatic)) {
            if (rcache && index < c->constantCount) rcache[index].kind = RESOLVED_NONE;   // checked again next time
            goto handle_exception;
        }
    }
    if ((*pc == OP_getstatic || *pc == OP_putstatic) && owner) ENSURE_INITIALISED(owner);
    bool wide = field->flags & FIELD_WIDE;
    switch (*pc) {
    case OP_getstatic:
        if (!field->staticStorage) goto field_kind_mismatch;
        if (wide) copySlotPair(sp, field->staticStorage);
        else sp[0] = field->staticStorage[0];
        sp += wide ? 2 : 1;
        break;
    case OP_putstatic:
        if (!field->staticStorage) goto field_kind_mismatch;
        sp -= wide ? 2 : 1;
        if (wide) copySlotPair(field->staticStorage, sp);
        else field->staticStorage[0] = sp[0];
        break;
    case OP_getfield: {
        if (field->flags & ACC_STATIC) goto field_kind_mismatch;
        uint8_t* storage = storageOf(sp[-1]);
        if (!storage) RAISE("java/lang/NullPointerException");
        const Slot* slots = objectSlots(storage) + field->slot;
        if (wide) {
            copySlotPair(sp - 1, slots);
            ++sp;
        } else {
            sp[-1] = slots[0];
        }
        break;
    }
    default: {
        if (field->flags & ACC_STATIC) goto field_kind_mismatch;
        int valueSlots = wide ? 2 : 1;
        uint8_t* storage = storageOf(sp[-1 - valueSlots]);
        if (!storage) RAISE("java/lang/NullPointerException");
        Slot* slots = objectSlots(storage) + field->slot;
        if (wide) copySlotPair(slots, sp - 2);
        else slots[0] = sp[-1];
        sp -= valueSlots + 1;
        break;
    }
    }
    NEXT(3);
field_kind_mismatch:
    // A static field used as an instance field or the other way round (the
    // same constant used by both kinds of instruction): never touch memory.
    checkFieldUse(c, field, owner, *pc == OP_getstatic || *pc == OP_putstatic);
    goto handle_exception;
}

    // ---- Objects
op_new_: {
    RuntimeClass* target = newInstanceClass(c, u16At(pc + 1));
    if (!target) goto handle_exception;
    REBASE();
    ENSURE_INITIALISED(target);
    ObjectHandle object = newInstanceOf(target);
    if (!object) goto handle_exception;
    REBASE();
    *sp++ = object; NEXT(3);
}
op_newarray: {
    ObjectHandle array = newArrayOp(I(sp[-1]), pc[1]);
    if (!array) goto handle_exception;
    REBASE();
    sp[-1] = array; NEXT(2);
}
op_anewarray: {
    ObjectHandle array = anewarrayOp(c, u16At(pc + 1), I(sp[-1]));
    if (PendingException) goto handle_exception;
    REBASE();
    sp[-1] = array; NEXT(3);
}
op_multianewarray: {
    int dims = pc[3];
    if (dims < 1) goto bad_code;
    ObjectHandle array = multianewarrayOp(c, u16At(pc + 1), dims, sp - dims);
    if (!array) goto handle_exception;
    REBASE();
    sp -= dims;
    *sp++ = array; NEXT(4);
}
op_athrow: {
    ObjectHandle thrown = sp[-1];
    if (!thrown || !storageOf(thrown)) RAISE("java/lang/NullPointerException");
    PendingException = thrown;
    goto handle_exception;
}
op_checkcast: {
    ObjectHandle object = sp[-1];
    if (object && !castPasses(c, u16At(pc + 1), object)) {
        if (!PendingException) raiseClassCast(object);
        goto handle_exception;
    }
    if (PendingException) goto handle_exception;
    REBASE();
    NEXT(3);
}
op_instanceof: {
    ObjectHandle object = sp[-1];
    bool passes = object && castPasses(c, u16At(pc + 1), object);
    if (PendingException) goto handle_exception;
    REBASE();
    sp[-1] = passes ? 1 : 0; NEXT(3);
}
op_monitorenter: {
    ObjectHandle object = *--sp;
    if (!object) RAISE("java/lang/NullPointerException");
    switch (enterMonitor(object)) {
    case MONITOR_ENTERED: NEXT(1);
    case MONITOR_FAILED: goto handle_exception;
    case MONITOR_MUST_BLOCK: ++sp; goto suspend;   // retried when the thread resumes
    }
    goto bad_code;
}
op_monitorexit: {
    ObjectHandle object = *--sp;
    if (!object) RAISE("java/lang/NullPointerException");
    if (!exitMonitorOrRaise(object, "Monitor Exit Fault")) goto handle_exception;
    NEXT(1);
}
op_wide: {
    uint8_t op = pc[1];
    uint16_t index = u16At(pc + 2);
    switch (op) {
    case OP_iload: case OP_fload: case OP_aload: *sp++ = lp[index]; NEXT(4);
    case OP_lload: case OP_dload: copySlotPair(sp, lp + index); sp += 2; NEXT(4);
    case OP_istore: case OP_fstore: case OP_astore: lp[index] = *--sp; NEXT(4);
    case OP_lstore: case OP_dstore: sp -= 2; copySlotPair(lp + index, sp); NEXT(4);
    case OP_iinc: lp[index] = S(numeric::iadd(I(lp[index]), s16At(pc + 4))); NEXT(6);
    case OP_ret: {
        Slot target = lp[index];
        if (target >= codeLength) goto bad_code;
        pc = code + target; FETCH();
    }
    default: NEXT(1);   // the prefix is skipped before any other opcode
    }
}

    // ---- Invocation
op_invokevirtual: op_invokespecial: op_invokestatic: op_invokeinterface: op_invokedynamic: {
    const int length = (*pc == OP_invokeinterface || *pc == OP_invokedynamic) ? 5 : 3;
    const uint16_t index = u16At(pc + 1);
    InvokePlan plan;
    // A call planned before through the same reference, for the same kind of
    // receiver, runs the same method without planning again.
    const ResolvedEntry* remembered = rcache && index < c->constantCount ? &rcache[index] : nullptr;
    if (remembered && remembered->callOpcode == *pc && remembered->kind == RESOLVED_METHOD) {
        const ResolvedEntry& e = *remembered;
        bool applies = true;
        if (e.callReceiverClass) {
            const uint8_t* storage = storageOf(sp[-e.callK]);
            applies = storage && (headerWord(storage) >> 2) == e.callReceiverClass;
        } else if (e.callFlags & CALL_NEEDS_RECEIVER) {
            applies = storageOf(sp[-e.callK]) != nullptr;
        }
        if (applies) {
            plan.method = e.callMethod;
            plan.cls = e.callClass;
            plan.k = e.callK;
            plan.action = static_cast<InvokeAction>(e.callAction);
            plan.value = e.callIntrinsic;
            goto invoke_planned;
        }
    }
    if (*pc == OP_invokedynamic) {
        // The call site may move the stack pointer; a copy keeps sp itself
        // out of memory (taking its address would keep it there everywhere).
        Slot* siteSp = sp;
        plan = planInvokeDynamic(m, c, rcache, index, siteSp);
        sp = siteSp;
    } else {
        plan = planInvoke(*pc, c, rcache, index, sp);
    }
    REBASE();
invoke_planned:
    switch (plan.action) {
    case INVOKE_FAILED: goto handle_exception;
    case INVOKE_SKIP: sp -= plan.k; NEXT(length);
    case INVOKE_PUSH_VALUE: sp -= plan.k; *sp++ = plan.value; pc += length; FETCH_CHECKED();
    case INVOKE_CACHE_NATIVE: {
        NativeFunction fn = nativeFunctionFor(plan.cls, plan.method);
        if (!fn) goto handle_exception;
        pc += length;
        CurrentNativeMethod = plan.method;
        CurrentNativeClass = plan.cls;
        sp[-1] = fn(sp - 1);
        REBASE();
        FETCH_CHECKED();
    }
    case INVOKE_LAMBDA: {
        // The implementation's frame is made straight from the lambda
        // object's captured slots and the parameters; the lambda object
        // and the parameters leave the operand stack as the call would.
        const LambdaForward& fw = *plan.method->extras->forward;
        RuntimeMethod* target = nullptr;
        RuntimeClass* targetClass = nullptr;
        const int kTarget = fw.captureSlots + fw.paramSlots;
        if (!forwardedTarget(fw, objectSlots(storageOf(sp[-plan.k])), sp - fw.paramSlots, &target, &targetClass) ||
            !stackRoom(frameRoom(target, kTarget)))
            break;   // the lambda method runs
        REBASE();
        uint32_t top = CurrentStack->top;
        Slot* link = base + top;
        link[0] = CURRENT_POSITION();
        link[1] = CURRENT_POSITION() + length;
        link[2] = static_cast<Slot>(lp - base);
        link[3] = static_cast<Slot>(sp - plan.k - base) & FRAME_INDEX_MASK;
        f = top + 4;
        if (fw.captureSlots)
            std::memcpy(base + f, objectSlots(storageOf(sp[-plan.k])), fw.captureSlots * sizeof(Slot));
        if (fw.paramSlots) std::memcpy(base + f + fw.captureSlots, sp - fw.paramSlots, fw.paramSlots * sizeof(Slot));
        sp -= plan.k;
        m = target;
        c = targetClass;
        goto setup_frame;
    }
    case INVOKE_INTRINSIC: {
        ENSURE_INITIALISED(plan.cls);
        switch (static_cast<MathIntrinsic>(plan.value)) {
        case MATH_SQRT: storeDouble(sp - 2, std::sqrt(loadDouble(sp - 2))); NEXT(3);
        case MATH_ABS_I: { int32_t a = I(sp[-1]); sp[-1] = S(a < 0 ? numeric::isub(0, a) : a); NEXT(3); }
        case MATH_ABS_J: { int64_t a = loadLong(sp - 2); storeLong(sp - 2, a < 0 ? numeric::lsub(0, a) : a); NEXT(3); }
        case MATH_ABS_F: { float a = slotToFloat(sp[-1]); sp[-1] = floatToSlot(a <= 0.0f ? 0.0f - a : a); NEXT(3); }
        case MATH_ABS_D: { double a = loadDouble(sp - 2); storeDouble(sp - 2, a <= 0.0 ? 0.0 - a : a); NEXT(3); }
        case MATH_MAX_I: { int32_t a = I(sp[-2]), b = I(sp[-1]); sp[-2] = S(a >= b ? a : b); --sp; NEXT(3); }
        case MATH_MIN_I: { int32_t a = I(sp[-2]), b = I(sp[-1]); sp[-2] = S(a <= b ? a : b); --sp; NEXT(3); }
        case MATH_MAX_J: { int64_t a = loadLong(sp - 4), b = loadLong(sp - 2); storeLong(sp - 4, a >= b ? a : b); sp -= 2; NEXT(3); }
        case MATH_MIN_J: { int64_t a = loadLong(sp - 4), b = loadLong(sp - 2); storeLong(sp - 4, a <= b ? a : b); sp -= 2; NEXT(3); }
        case MATH_MAX_F: sp[-2] = floatToSlot(javaMax(slotToFloat(sp[-2]), slotToFloat(sp[-1]))); --sp; NEXT(3);
        case MATH_MIN_F: sp[-2] = floatToSlot(javaMin(slotToFloat(sp[-2]), slotToFloat(sp[-1]))); --sp; NEXT(3);
        case MATH_MAX_D: storeDouble(sp - 4, javaMax(loadDouble(sp - 4), loadDouble(sp - 2))); sp -= 2; NEXT(3);
        case MATH_MIN_D: storeDouble(sp - 4, javaMin(loadDouble(sp - 4), loadDouble(sp - 2))); sp -= 2; NEXT(3);
        case MATH_NATIVE: {
            // The natives of Math only compute on their argument slots.
            NativeFunction fn = nativeFunctionFor(plan.cls, plan.method);
            if (!fn) goto handle_exception;
            const Slot low = fn(sp - plan.k);
            sp -= plan.k;
            const int slots = plan.method->returnSlots();
            if (slots == 2) {
                storeSlotPair(sp, slotPair(low, ReturnCell));
                sp += 2;
            } else if (slots == 1) {
                *sp++ = low;
            }
            NEXT(3);
        }
        case MATH_NONE: break;
        }
        break;
    }
    case INVOKE_CALL: break;
    }
    if (*pc == OP_invokestatic && plan.cls) ENSURE_INITIALISED(plan.cls);
    RuntimeMethod* callee = plan.method;
    RuntimeClass* calleeClass = plan.cls;
    const int k = plan.k;
    const bool native = !hasBytecode(callee);
    NativeFunction fn = nullptr;
    bool reflective = false;
    if (native) {
        fn = nativeFunctionFor(calleeClass, callee);
        if (!fn) goto handle_exception;
        reflective = isReflectiveStub(fn);
        // A reflective constructor or static call initialises its class here,
        // in this thread's activation, before the native frame is made.
        if (reflective) {
            if (RuntimeClass* used = reflectiveClassToInitialise(isConstructorStub(fn), sp - k)) ENSURE_INITIALISED(used);
        }
        if (!stackRoom(static_cast<uint32_t>(k) + 7)) {
            REBASE();
            reportStackOverflow();
            RAISE("java/lang/StackOverflowError");
        }
    } else if (!stackRoom(frameRoom(callee, k))) {
        REBASE();
        reportStackOverflow();
        RAISE("java/lang/StackOverflowError");
    }
    REBASE();
    if (callee->flags & ACC_SYNCHRONIZED) {
        MonitorEntry entry = enterMonitor(syncObjectOf(calleeClass, callee, sp - k));
        if (entry == MONITOR_FAILED) goto handle_exception;
        // Owned by another thread: suspend before the invoke and retry it.
        if (entry == MONITOR_MUST_BLOCK) goto suspend;
    }
    // Push the FrameLink and copy the arguments above it.
    uint32_t top = CurrentStack->top;
    Slot* link = base + top;
    link[0] = CURRENT_POSITION();
    link[1] = CURRENT_POSITION() + length;
    link[2] = static_cast<Slot>(lp - base);
    link[3] = static_cast<Slot>(sp - k - base) & FRAME_INDEX_MASK;
    f = top + 4;
    if (k > 0) std::memcpy(base + f, sp - k, static_cast<size_t>(k) * sizeof(Slot));
    sp -= k;
    if (!native) {
        m = callee;
        c = calleeClass;
        goto setup_frame;
    }

    // A native frame: the arguments, then n, the method and the class.
    base[f + k] = static_cast<Slot>(k);
    base[f + k + 1] = callee->id;
    base[f + k + 2] = calleeClass ? calleeClass->id : 0;
    CurrentStack->top = f + k + 3;
    if (reflective) {
        m = callee;
        c = calleeClass;
        bool constructor = isConstructorStub(fn);
        ReflectiveCall call = prepareReflectiveCall(constructor, base + f);
        REBASE();
        retSlots = 1;
        if (call.outcome == REFLECTIVE_FAILED) { resLo = 0; goto do_return; }
        if (call.outcome == REFLECTIVE_DONE) { resLo = call.result; goto do_return; }
        // Run the target in this activation: a flagged FrameLink over the native frame.
        int slots = static_cast<int>(call.slots.size());
        if (!ensureStackRoom(frameRoom(call.method, slots))) {
            REBASE();
            if (constructor) popRoot();
            reportStackOverflow();
            throwException("java/lang/StackOverflowError");
            resLo = 0;
            goto do_return;
        }
        REBASE();
        uint32_t nativeTop = CurrentStack->top;
        base[nativeTop] = 0;
        base[nativeTop + 1] = 0;
        base[nativeTop + 2] = 0;
        base[nativeTop + 3] = constructor ? FRAME_FLAG_CONSTRUCTOR : FRAME_FLAG_METHOD;
        f = nativeTop + 4;
        if (slots > 0) std::memcpy(base + f, call.slots.data(), static_cast<size_t>(slots) * sizeof(Slot));
        m = call.method;
        c = call.cls;
        if ((m->flags & ACC_SYNCHRONIZED) && !enterMonitorOrRaise(syncObjectOf(c, m, base + f))) {
            // The target never started: finish the native frame with the exception.
            m = callee;
            c = calleeClass;
            if (constructor) popRoot();
            resLo = 0;
            goto do_return;
        }
        goto setup_frame;
    }
    CurrentNativeMethod = callee;
    CurrentNativeClass = calleeClass;
    NativeInitRequestsAllowed = CurrentContext && CurrentThread && CurrentThread->mayBlock;
    resLo = fn(base + f);
    NativeInitRequestsAllowed = false;
    REBASE();
    if (InterpreterErrorCode || ExitRequested) {
        // A fatal VM error or an exit request ends every activation at once.
        CurrentStack->top = entryTop;
        goto exit;
    }
    if (RuntimeClass* wanted = NativeInitRequest) {
        // The native needs `wanted` initialised: drop its frame, put the
        // arguments back on the caller's operand stack and initialise the
        // class as the invoke's own active use would; the invoke then runs
        // again and calls the native a second time. m and c are still the
        // caller's.
        NativeInitRequest = nullptr;
        if ((callee->flags & ACC_SYNCHRONIZED) &&
            !exitMonitorOrRaise(syncObjectOf(calleeClass, callee, base + f), "Monitor Exit Fault")) {
            m = callee;
            c = calleeClass;
            retSlots = callee->returnSlots();
            goto do_return;
        }
        CurrentStack->top = f - 4;
        sp += k;
        if (PendingException) goto handle_exception;
        ENSURE_INITIALISED(wanted);
        FETCH();
    }
    if (!PendingException && !SuspendRequest && !(callee->flags & ACC_SYNCHRONIZED) &&
        !(CurrentThread && CurrentThread->state == THREAD_IN_NATIVE_CALL)) {
        // The common return of a native: drop its frame and go on in the
        // caller, whose registers are still in place.
        LastThrown = 0;
        CurrentStack->top = f - 4;
        const int slots = callee->returnSlots();
        if (slots == 2) {
            storeSlotPair(sp, slotPair(resLo, ReturnCell));
            sp += 2;
        } else if (slots == 1) {
            *sp++ = resLo;
        }
        NEXT(length);
    }
    m = callee;
    c = calleeClass;
    if (CurrentThread && CurrentThread->state == THREAD_IN_NATIVE_CALL) {
        // The result arrives later through the context (native call threads).
        CurrentContext->pendingSlots = -1;
        goto suspend;
    }
    retSlots = callee->returnSlots();
    goto do_return;
}

    // ---- Returns
op_ireturn: op_freturn: op_areturn: resLo = sp[-1]; retSlots = 1; goto do_return;
op_lreturn: op_dreturn: {
    uint64_t value = loadSlotPair(sp - 2);
    resLo = firstSlotOf(value);
    ReturnCell = secondSlotOf(value);
    retSlots = 2;
    goto do_return;
}
op_return_: retSlots = 0; goto do_return;

    // ---- VM-private opcodes of generated proxy methods
op_packargs: {
    ObjectHandle methodObject = static_cast<ObjectHandle>(s32At(pc + 1));
    if (!packArguments(methodObject, lp, sp)) goto handle_exception;
    REBASE();
    sp += 3; NEXT(5);
}
op_unboxret: {
    int pushed = 0;
    unboxReturn(pc[1], sp, &pushed);
    sp += pushed;
    if (PendingException) goto handle_exception;
    NEXT(1);
}

run_initialiser: {
    // A frame for the initialiser of initPlan.cls above the current frame; it
    // returns to the instruction that needed the class, which runs again.
    RuntimeClass* initClass = initPlan.cls;
    RuntimeMethod* clinit = initPlan.clinit;
    if (!ensureStackRoom(frameRoom(clinit, 0))) {
        REBASE();
        reportStackOverflow();
        throwException("java/lang/StackOverflowError");
        finishInitialisation(initClass);
        goto handle_exception;
    }
    REBASE();
    uint32_t top = CurrentStack->top;
    Slot* link = base + top;
    link[0] = CURRENT_POSITION();
    link[1] = CURRENT_POSITION();
    link[2] = static_cast<Slot>(lp - base);
    link[3] = (static_cast<Slot>(sp - base) & FRAME_INDEX_MASK) | FRAME_FLAG_INIT;
    f = top + 4;
    m = clinit;
    c = initClass;
    goto setup_frame;
}

wait_for_class:
    // Another thread initialises the class: suspend before the instruction
    // and run it again once that initialiser has finished.
    waitForClassInitialisation(initPlan.cls);
    CurrentInstruction = CURRENT_POSITION();
    goto suspend;

safe_point:
    // The running green thread has used its quantum: it gives way when
    // another thread is ready, and resumes here, at the instruction at pc.
    if (CurrentContext && !PendingException && preemptNow(CurrentThread)) {
        CurrentInstruction = CURRENT_POSITION();
        goto suspend;
    }
    FETCH_CHECKED();

op_undefined:
bad_code:
    // Undefined opcodes (and code that jumps outside its method) end the
    // activation without an exception.
    CurrentStack->top = entryTop;
    goto exit;

handle_exception: {
    // Handler search in the current bytecode frame at CurrentInstruction.
    ObjectHandle exception = PendingException;
    uint32_t maxStack = m->maxStack();
    Slot* operandBase = lp + m->maxLocals();
    std::memset(operandBase, 0, maxStack * sizeof(Slot));
    operandBase[0] = exception;
    sp = operandBase + 1;
    LastThrown = exception;
    PendingException = 0;
    int32_t handler = findExceptionHandler(m, c, CurrentInstruction, exception);
    REBASE();
    if (handler >= 0 && static_cast<uint32_t>(handler) < codeLength) {
        PendingException = 0;
        pc = code + handler;
        CurrentInstruction = static_cast<uint32_t>(handler);
        goto *table[*pc];
    }
    PendingException = exception;
    retSlots = 0;
    goto do_return;
}

do_return: {
    // Pop the current frame (bytecode or native) and return into the caller.
    LastThrown = 0;
    uint32_t top = CurrentStack->top;
    f = hasBytecode(m) ? top - bytecodeFrameSlots(m) : top - base[top - 3] - 3;
    if (m->flags & ACC_SYNCHRONIZED) {
        ObjectHandle object = syncObjectOf(c, m, base + f);
        if (!exitMonitorOrRaise(object, "Monitor Exit Fault") && !PendingException) {
            // keep going: the exception raised above propagates to the caller
        }
    }
pop_frame:
    if (f == entryTop + 4) {
        CurrentStack->top = entryTop;
        if (result) *result = resLo;
        if (CurrentContext) CurrentContext->finished = 1;
        goto exit;
    }
    {
        const Slot* link = base + f - 4;
        Slot flags = link[3] & ~FRAME_INDEX_MASK;
        uint32_t linkIndex = f - 4;
        if (flags == FRAME_FLAG_INIT) {
            // The initialiser of c has returned or failed: its class is now
            // initialised or erroneous, and the instruction that needed it
            // runs again (or its handler search starts there). The trace of
            // an ExceptionInInitializerError begins at that instruction.
            CurrentStack->top = linkIndex;
            CurrentInstruction = link[0];
            finishInitialisation(c);
            flags = 0;
        }
        if (flags == 0) {
            m = methodByRegistryId(base[linkIndex - 2]);
            c = base[linkIndex - 1] ? classByRegistryId(base[linkIndex - 1]) : nullptr;
            if (!m || !hasBytecode(m)) goto bad_code;
            lp = base + link[2];
            sp = base + (link[3] & FRAME_INDEX_MASK);
            if (!PendingException) {
                if (retSlots == 2) {
                    storeSlotPair(sp, slotPair(resLo, ReturnCell));
                    sp += 2;
                } else if (retSlots == 1) {
                    *sp++ = resLo;
                }
            }
            code = m->bytecode();
            codeLength = m->codeLength();
            rcache = cacheOf(c);
            pc = code + link[1];
            CurrentInstruction = link[0];
            CurrentStack->top = linkIndex;
            if (PendingException) goto handle_exception;
            if (SuspendRequest && CurrentContext) goto suspend;
            FETCH();
        }
        // A reflective frame: finish the native below it (nativeInvoke or
        // nativeNewInstance) with this frame's result.
        RuntimeMethod* target = m;
        CurrentStack->top = linkIndex;
        RuntimeMethod* stub = methodByRegistryId(base[linkIndex - 2]);
        RuntimeClass* stubClass = base[linkIndex - 1] ? classByRegistryId(base[linkIndex - 1]) : nullptr;
        if (!stub) goto bad_code;
        uint32_t stubStart = linkIndex - base[linkIndex - 3] - 3;
        if (flags == FRAME_FLAG_CONSTRUCTOR) {
            uint32_t instance = popRoot();
            resLo = instance == static_cast<uint32_t>(-1) ? static_cast<Slot>(-1) : (PendingException ? 0 : instance);
        } else {
            ObjectHandle wrapper = base[stubStart + 3];
            if (!PendingException) {
                if (target->returnSlots() && wrapper) storeReflectiveResult(wrapper, target, resLo, ReturnCell);
                resLo = wrapper;
            }
        }
        m = stub;
        c = stubClass;
        retSlots = 1;
        f = stubStart;
        LastThrown = 0;
        goto pop_frame;
    }
}

suspend:
    // Save the registers into the thread's context and leave the activation.
    if (CurrentContext) {
        InterpreterContext& ctx = *CurrentContext;
        ctx.locals = lp ? static_cast<uint32_t>(lp - base) : 0;
        ctx.operandStack = sp ? static_cast<uint32_t>(sp - base) : 0;
        ctx.entryTop = entryTop;
        ctx.currentInstruction = CurrentInstruction;
        ctx.pc = (pc && code) ? static_cast<uint32_t>(pc - code) : 0;
        ctx.cls = c;
        ctx.method = m;
        ctx.finished = 0;
        ctx.pendingException = PendingException;
        ctx.lastThrown = LastThrown;
        ctx.resumable = 1;
        PendingException = LastThrown = 0;
        suspended = true;
    }
    SuspendRequest = 0;
    goto exit;

exit:
    (void)suspended;
    NativeInitRequestsAllowed = savedInitRequests;
    if (currentField) currentField[0] = savedCurrentThreadObject;
    CurrentContext = savedContext;
    CurrentThread = savedThread;
    CurrentStack = savedStack;
    GrowableStack = savedGrowable;
    CurrentInstruction = savedInstruction;
    if (!thread && !PendingException) PendingException = outerPending;

#undef FETCH
#undef FETCH_CHECKED
#undef NEXT
#undef BRANCH
#undef RAISE
#undef RAISE_MSG
#undef CURRENT_POSITION
#undef ENSURE_INITIALISED
#undef REBASE
}

}  // namespace kiv
