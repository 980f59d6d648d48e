// What the dispatch loop calls out of line: invocation planning, casts,
// allocation, constants, handler search, proxies and reflective frames. Each
// returns its result or leaves an exception pending.
#pragma once
#include <cstdint>
#include <vector>

#include "classload/runtime_class.h"
#include "engine/slot.h"
#include "memory/object_handle.h"

namespace kiv {

struct VmThread;

// FrameLink slot 3 flags.
constexpr Slot FRAME_FLAG_CONSTRUCTOR = 0x40000000;
constexpr Slot FRAME_FLAG_METHOD = 0x80000000;
constexpr Slot FRAME_INDEX_MASK = 0x3FFFFFFF;
// Both flags: a class initialiser run for the instruction at the FrameLink's
// position, which executes again once the initialiser has returned.
constexpr Slot FRAME_FLAG_INIT = FRAME_FLAG_CONSTRUCTOR | FRAME_FLAG_METHOD;

// --- invocation (invoke.cpp) ---
enum InvokeAction : uint8_t {
    INVOKE_CALL,          // run `method` of `cls` with k argument slots
    INVOKE_SKIP,          // constructor of java/lang/Object: pop k slots, nothing else
    INVOKE_CACHE_NATIVE,  // a kiv/sys/Cache native: call it on the top slot, no frame
    INVOKE_PUSH_VALUE,    // invokedynamic answered at once: pop k slots, push `value`
    INVOKE_LAMBDA,        // as INVOKE_CALL, of a lambda method that only forwards: its
                          //   implementation may be called directly (engine/lambda_forward.h)
    INVOKE_INTRINSIC,     // a method of java/lang/Math done in place on the operand stack,
                          //   no frame: `value` is its MathIntrinsic
    INVOKE_FAILED,        // exception pending
};
struct InvokePlan {
    RuntimeMethod* method = nullptr;
    RuntimeClass* cls = nullptr;
    int k = 0;
    InvokeAction action = INVOKE_FAILED;
    Slot value = 0;
};
// The methods of java/lang/Math the interpreter does itself. Each behaves
// exactly as the library's method; MATH_NATIVE is any native of Math, all of
// which only compute on their argument slots, called without a frame.
enum MathIntrinsic : uint8_t {
    MATH_NONE,
    MATH_SQRT,
    MATH_ABS_I, MATH_ABS_J, MATH_ABS_F, MATH_ABS_D,
    MATH_MAX_I, MATH_MAX_J, MATH_MAX_F, MATH_MAX_D,
    MATH_MIN_I, MATH_MIN_J, MATH_MIN_F, MATH_MIN_D,
    MATH_NATIVE,
};
struct ResolvedEntry;
// `cache` is the resolution cache of `current` (nullptr when it has none).
InvokePlan planInvoke(uint8_t opcode, RuntimeClass* current, ResolvedEntry* cache, uint16_t index, const Slot* sp);
// invokedynamic at constant `index` of `current`, in `caller`: links the call
// site on its first execution (engine/call_site.cpp) and plans this one. A
// site whose target takes other arguments than the site passes rewrites the
// operand stack and moves `sp`.
InvokePlan planInvokeDynamic(RuntimeMethod* caller, RuntimeClass* current, ResolvedEntry* cache, uint16_t index,
                             Slot*& sp);
// Binds a native on its first call; false with UnsatisfiedLinkError pending.
NativeFunction nativeFunctionFor(RuntimeClass* cls, RuntimeMethod* method);

// --- monitors of synchronized methods and monitorenter/exit (sync.cpp) ---
VmThread* monitorThread();   // the VmThread monitors are taken for now
// The object whose monitor a synchronized method uses: the receiver, or the
// Class object of a static method's class.
ObjectHandle syncObjectOf(RuntimeClass* cls, RuntimeMethod* method, const Slot* args);
// Enters for a synchronized method or monitorenter. MONITOR_MUST_BLOCK: the
// monitor is owned by another thread and the current green thread may wait:
// it is marked blocked on entry and the caller suspends before the
// instruction, to retry it when resumed.
enum MonitorEntry : uint8_t { MONITOR_ENTERED, MONITOR_FAILED, MONITOR_MUST_BLOCK };
MonitorEntry enterMonitor(ObjectHandle object);
// As enterMonitor where blocking is impossible: false with an exception pending.
bool enterMonitorOrRaise(ObjectHandle object);
bool exitMonitorOrRaise(ObjectHandle object, const char* faultMessage);

// --- casts (casts.cpp) ---
// instanceof/checkcast test of a non-null object against class constant `index`.
bool castPasses(RuntimeClass* current, uint16_t index, ObjectHandle object);
void raiseClassCast(ObjectHandle object);

// --- allocation and constants (allocation_ops.cpp) ---
// new: the class to instantiate (resolved, neither interface nor abstract),
// then the instance once the class is initialised.
RuntimeClass* newInstanceClass(RuntimeClass* current, uint16_t index);
ObjectHandle newInstanceOf(RuntimeClass* cls);
ObjectHandle newArrayOp(int32_t count, uint8_t type);
ObjectHandle anewarrayOp(RuntimeClass* current, uint16_t index, int32_t count);
ObjectHandle multianewarrayOp(RuntimeClass* current, uint16_t index, int dims, const Slot* counts);
// ldc / ldc_w: one slot; false with an exception pending.
bool loadConstant(RuntimeClass* current, uint16_t index, Slot* out);
// ldc2_w: two slots; false with an exception pending.
bool loadWideConstant(RuntimeClass* current, uint16_t index, Slot* out);
// Array storage checks: raises NPE or AIOOBE and returns nullptr; an array whose
// elements are not `elementBytes` wide (bad bytecode) raises ArrayStoreException.
uint8_t* arrayElementsChecked(ObjectHandle array, int32_t index, uint32_t elementBytes);

// --- exceptions (exception_dispatch.cpp) ---
// Code offset of the handler for `exception` raised at `position`, -1 when none.
int32_t findExceptionHandler(RuntimeMethod* method, RuntimeClass* cls, uint32_t position,
                             ObjectHandle exception);
void reportStackOverflow();

// --- proxies (proxy_ops.cpp) ---
// packargs: out[0] proxy, out[1] Method handle, out[2] the Object[] of arguments.
bool packArguments(ObjectHandle methodObject, const Slot* locals, Slot* out);
// unboxret: the box's first slots for a primitive return opcode.
void unboxReturn(uint8_t returnOpcode, Slot* sp, int* pushed);

// --- reflective calls (reflective_call.cpp) ---
enum ReflectiveOutcome : uint8_t { REFLECTIVE_FAILED, REFLECTIVE_DONE, REFLECTIVE_FRAME };
struct ReflectiveCall {
    ReflectiveOutcome outcome = REFLECTIVE_FAILED;
    Slot result = 0;                 // REFLECTIVE_DONE: the native's result
    RuntimeClass* cls = nullptr;     // REFLECTIVE_FRAME: what to run
    RuntimeMethod* method = nullptr;
    std::vector<Slot> slots;
};
bool isReflectiveStub(NativeFunction f);
bool isConstructorStub(NativeFunction f);
// args: the native's argument slots (nativeInvoke: Method, target, Wrapper[],
// result Wrapper; nativeNewInstance: Constructor, Wrapper[]).
ReflectiveCall prepareReflectiveCall(bool constructor, const Slot* args);
// The class a reflective call uses actively (a constructor's, a static
// method's) when it is not initialised yet; nullptr otherwise.
RuntimeClass* reflectiveClassToInitialise(bool constructor, const Slot* args);
// Stores a reflectively invoked method's result into the result Wrapper.
void storeReflectiveResult(ObjectHandle wrapper, RuntimeMethod* method, Slot low, Slot high);

}  // namespace kiv
