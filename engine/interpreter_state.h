// The VM-globals of the interpreter. Only one OS thread runs the interpreter at
// a time (it holds the VM lock), so these are plain variables; nested
// activations save and restore what they change.
#pragma once
#include <cstdint>

#include "engine/stacks.h"
#include "memory/object_handle.h"

namespace kiv {

struct RuntimeClass;
struct RuntimeMethod;
struct RuntimeField;
struct VmThread;
struct InterpreterContext;

extern ThreadStack* CurrentStack;          // the stack the interpreter runs on
extern ThreadStack SystemStack;
extern uint32_t CurrentInstruction;        // code offset of the instruction being executed
extern uint8_t SuspendRequest;             // set by blocking operations
extern RuntimeMethod* CurrentNativeMethod; // set before every native call
extern RuntimeClass* CurrentNativeClass;
extern InterpreterContext* CurrentContext; // nullptr while on the SystemStack
extern VmThread* CurrentThread;            // the VmThread of the running time slice, or nullptr
extern int InterpreterErrorCode;           // non-zero (a VmErrorCode) ends every activation at once
// A native that needs a class initialised may ask the interpreter to run the
// initialiser in the calling thread and then call the native again (see
// engine/native_class_use.h). Allowed only while a native called from a
// thread that may block runs; set by the interpreter around that call.
extern bool NativeInitRequestsAllowed;
extern RuntimeClass* NativeInitRequest;

// Static fields `current` and `system` of java/lang/Thread, located by name.
extern RuntimeField* ThreadCurrentField;
extern RuntimeField* ThreadSystemField;
// Finds both fields in java/lang/Thread when that class is loaded; true when found.
bool locateThreadFields();
ObjectHandle systemThreadObject();

// The growable thread stack of the running time slice (nullptr on the SystemStack).
extern ThreadStack* GrowableStack;

}  // namespace kiv
