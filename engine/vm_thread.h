// VmThread and InterpreterContext: the record of one Java thread (or callback)
// and the registers of its suspended time slice. Positions and stack pointers
// are kept as slot indexes and code offsets, so a stack that grows (and moves)
// needs no rebasing of the saved context.
#pragma once
#include <cstdint>

#include "engine/stacks.h"
#include "memory/object_handle.h"

namespace kiv {

struct RuntimeClass;
struct RuntimeMethod;
struct MonitorRecord;

struct InterpreterContext {
    uint32_t operandStack = 0;      // slot index of the next free operand slot
    uint32_t locals = 0;            // slot index of local 0
    uint32_t pc = 0;                // code offset of the next instruction
    uint32_t currentInstruction = 0;// code offset of the instruction that suspended
    uint32_t entryTop = 0;          // stack top below the thread's bottom frame
    RuntimeClass* cls = nullptr;
    RuntimeMethod* method = nullptr;
    // An invocation accepted but not yet performed; slot count -1 means a native
    // call is in progress whose result is delivered into resultLow/resultHigh.
    RuntimeClass* pendingClass = nullptr;
    RuntimeMethod* pendingMethod = nullptr;
    int pendingSlots = 0;
    uint8_t finished = 0;           // 1 once the bottom frame has returned
    Slot resultLow = 0, resultHigh = 0;
    ObjectHandle pendingException = 0;
    ObjectHandle lastThrown = 0;
    uint8_t resumable = 0;          // 1 when the registers above describe a suspended slice
};

// Thread states.
enum VmThreadState : uint8_t {
    THREAD_RUNNABLE = 0,
    THREAD_SLEEPING = 1,
    THREAD_JOINING = 2,
    THREAD_BLOCKED_ON_ENTRY = 3,
    THREAD_WAITING = 4,
    THREAD_NOTIFIED = 5,
    THREAD_IN_NATIVE_CALL = 6,
    THREAD_NATIVE_CALL_QUEUED = 7,
    THREAD_WAITING_FOR_CLASS = 8,   // another thread initialises `waitingClass`
};

enum VmThreadKind : uint8_t { THREAD_KIND_SYSTEM = 0, THREAD_KIND_JAVA = 1, THREAD_KIND_CALLBACK = 2 };

struct VmThread {
    VmThread* next = nullptr;            // thread list
    VmThread* queueLink = nullptr;       // next in a monitor's entry queue, wait set or re-entry queue
    ThreadStack stack;
    InterpreterContext context;
    uint8_t alive = 0;
    ObjectHandle threadObject = 0;       // java/lang/Thread, or the callback target
    ObjectHandle secondObject = 0;       // callback argument, or the thread being joined
    uint8_t kind = THREAD_KIND_JAVA;
    uint8_t interruptPending = 0;        // the Java interrupted status
    uint8_t wakeRequested = 0;
    uint8_t started = 0;
    uint8_t runnableNow = 0;
    int64_t wakeTime = -1;
    uint8_t state = THREAD_RUNNABLE;
    int savedMonitorCount = 0;           // recursion count given up by wait
    MonitorRecord* monitor = nullptr;    // the monitor whose queue holds this thread
    // A monitor handed to this thread while it was blocked in monitor entry.
    // The interpreter retries the entering instruction when the thread
    // resumes; that retry takes the grant instead of counting a second level.
    MonitorRecord* monitorGranted = nullptr;
    uint8_t interrupted = 0;             // raise InterruptedException when next resumed
    void* nativeCallHandler = nullptr;   // the native call layer's handler in progress
    uint8_t mayBlock = 1;                // 0 for the system thread
    uint8_t eventHandler = 0;            // marked by Device.setThreadIsEventHandler
    const RuntimeClass* waitingClass = nullptr;   // THREAD_WAITING_FOR_CLASS: the class awaited
    uint32_t id = 0;                     // value kept in Thread.nativeObject (never 0)

    VmThread() = default;
    VmThread(const VmThread&) = delete;
    VmThread& operator=(const VmThread&) = delete;
    // Records live until the VM ends; the stack goes with its record.
    ~VmThread() { releaseThreadStack(stack); }
};

}  // namespace kiv
