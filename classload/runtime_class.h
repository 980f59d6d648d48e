// The runtime class model: RuntimeClass, RuntimeField and RuntimeMethod.
// Class bytes are used in place: a class keeps a pointer to its class file (or
// PreparedClass record) and reads names, descriptors and constants from it on
// demand; only fixed-size indexes are built. The fields below carry the
// meaning of the runtime class records; their layout is ours (64-bit build).
#pragma once
#include <cstdint>
#include <string_view>

#include "engine/slot.h"
#include "memory/object_handle.h"

namespace kiv {

struct RuntimeClass;
struct RuntimeMethod;
struct ResolvedEntry;
struct LambdaForward;

// A built-in native: receives the address of its first argument slot (slot 0 is
// `this` for instance methods) and returns one 32-bit word; 64-bit results put
// their upper slot into the ReturnCell.
using NativeFunction = Slot (*)(Slot* args);

// Per-class behaviour chosen by class name (release hooks and the like).
using ClassHook = void (*)(ObjectHandle object);

// Class access flags and our own marks in RuntimeClass::flags.
enum : uint16_t {
    ACC_PUBLIC = 0x0001,
    ACC_PRIVATE = 0x0002,
    ACC_PROTECTED = 0x0004,
    ACC_STATIC = 0x0008,
    ACC_FINAL = 0x0010,
    ACC_SUPER = 0x0020,
    ACC_SYNCHRONIZED = 0x0020,
    ACC_VOLATILE = 0x0040,
    ACC_TRANSIENT = 0x0080,
    ACC_NATIVE = 0x0100,
    ACC_INTERFACE = 0x0200,
    ACC_ABSTRACT = 0x0400,
    CLASS_PREPARED = 0x8000,        // came from a PreparedClass record
};

// RuntimeClass::vmFlags.
enum : uint16_t {
    VMFLAG_CLASS_ID_MASK = 0x03FF,  // class id in the ClassPool (prepared classes)
    VMFLAG_THROWABLE = 0x0400,      // java/lang/Throwable or a subclass
    VMFLAG_FINALIZER = 0x0800,      // has a finalizer
    VMFLAG_SYSTEM = 0x1000,         // name starts with "kiv/" or "java/"
    VMFLAG_INIT_STARTED = 0x2000,   // static initialisation started
    VMFLAG_ALIGNMENT_MASK = 0xC000, // unused here: records are C++ allocations
};

// RuntimeClass::initState.
enum : uint8_t { CLASS_INIT_RUNNING = 1, CLASS_INIT_FAILED = 2 };

// RuntimeClass::kind.
enum : uint16_t {
    KIND_REFERENCE = 0x0001,
    KIND_HIDDEN_FRAMES = 0x0002,    // generated (lambda classes): its frames are left out of stack traces
};

// RuntimeField::flags beyond the access flags.
enum : uint16_t {
    FIELD_WIDE = 0x4000,             // long or double
    FIELD_REFERENCE_OR_CONSTANT = 0x2000,  // instance reference field, or static with ConstantValue
    FIELD_PREPARED = 0x8000,
};

// RuntimeMethod::flags beyond the access flags.
enum : uint16_t {
    METHOD_HAS_CODE = 0x4000,
    METHOD_PREPARED = 0x8000,
};

// RuntimeMethod::info.
enum : uint16_t {
    INFO_DEFAULT_NATIVE = 0x0001,    // native bound to the default handler
    INFO_NAME_LENGTH_SHIFT = 2,      // built-in array methods: bits 2..8 name length
    INFO_NAME_LENGTH_MASK = 0x01FC,
    INFO_RETURNS_VALUE = 0x2000,     // returns a 32-bit value
    INFO_RETURNS_WIDE = 0x4000,      // returns long or double
    INFO_INIT_OR_CLINIT = 0x8000,    // name starts with "<i" or "<c"
};

struct RuntimeField {
    uint16_t flags = 0;
    uint16_t nameIndex = 0;
    uint16_t descriptorIndex = 0;
    uint16_t slot = 0;               // first instance slot, or static cell index (prepared)
    Slot* staticStorage = nullptr;   // static fields: 1 slot (2 for long/double, low word first)
    uint16_t constantIndex = 0;      // ConstantValue index, 0 when none
};

// One exception table entry, converted from the class file.
struct ExceptionTableEntry {
    uint16_t startPc, endPc, handlerPc, catchType;
};

// Made on demand for methods that have an exception table, an Exceptions
// attribute or a line table.
struct MethodExtras {
    uint16_t exceptionTableLength = 0;
    const ExceptionTableEntry* exceptionTable = nullptr;
    const uint8_t* exceptions = nullptr;     // Exceptions attribute body
    const uint8_t* lineNumbers = nullptr;    // LineNumberTable attribute body
    const LambdaForward* forward = nullptr;  // generated lambda methods that only forward (engine/lambda_forward.h)
};

struct RuntimeMethod {
    uint16_t nameIndex = 0;
    uint16_t descriptorIndex = 0;
    uint16_t flags = 0;
    uint16_t info = 0;
    uint16_t wideMask = 0;           // bit k: argument k (k < 16) is long or double
    uint8_t argSlotCount = 0;        // argument slots, receiver not counted (at most 255)
    RuntimeClass* owner = nullptr;   // declaring class
    const uint8_t* code = nullptr;   // Code attribute body: max_stack, max_locals, code_length, code...
    NativeFunction* nativeSlot = nullptr;  // where the bound native lives (nullptr for non-natives)
    NativeFunction native = nullptr; // the bound native of a plain class (nativeSlot points here)
    MethodExtras* extras = nullptr;
    uint32_t id = 0;                 // index in the method registry (frames hold it)
    uint8_t nativeBinding = 0;       // bit 0 library native, bit 1 second name form
    uint8_t codeCheck = 0;           // the one-time code check: 0 not yet, 1 passed, 2 refused
    // Built-in methods of arrays (owner == nullptr): the method name directly
    // followed by its descriptor, e.g. "hashCode()I"; nullptr for class methods.
    const char* builtinText = nullptr;

    int argSlots() const { return argSlotCount; }
    int returnSlots() const { return (info & INFO_RETURNS_WIDE) ? 2 : (info & INFO_RETURNS_VALUE) ? 1 : 0; }
    bool isStatic() const { return flags & ACC_STATIC; }
    uint16_t maxStack() const { return static_cast<uint16_t>(code[0] << 8 | code[1]); }
    uint16_t maxLocals() const { return static_cast<uint16_t>(code[2] << 8 | code[3]); }
    uint32_t codeLength() const {
        return static_cast<uint32_t>(code[4]) << 24 | static_cast<uint32_t>(code[5]) << 16 |
               static_cast<uint32_t>(code[6]) << 8 | code[7];
    }
    const uint8_t* bytecode() const { return code + 8; }
};

struct InterfaceCache;

struct RuntimeClass {
    uint16_t flags = 0;                  // access flags, CLASS_PREPARED
    RuntimeClass** ancestors = nullptr;  // java/lang/Object first, direct superclass last
    uint16_t ancestorCount = 0;          // at most 63
    uint16_t thisClassIndex = 0;
    const uint8_t* bytes = nullptr;      // class file or PreparedClass record
    const uint8_t* body = nullptr;       // access_flags, this_class, super_class, interfaces...
    uint16_t constantCount = 0;
    // Plain classes: offset from `bytes` of entry k's tag byte at [k-1]. The
    // invoke instructions may replace the word of a resolved method reference
    // (bit 31 set); such entries no longer give names.
    uint32_t* constantOffsets = nullptr;
    const uint16_t* constantRefs = nullptr;     // prepared classes: constant reference table
    const uint8_t* constantData = nullptr;      // prepared classes: constant data block
    ObjectHandle loader = 0;             // defining java/lang/ClassLoader, 0 for the VM's own
    uint16_t fieldCount = 0;
    uint16_t fieldsCounted = 0;
    RuntimeField* fields = nullptr;
    uint8_t* referenceMap = nullptr;     // one bit per instance slot, MSB first
    uint16_t methodCount = 0;
    RuntimeMethod* methods = nullptr;
    uint16_t* methodTable = nullptr;     // bits 0..5 ancestor index, 6..15 record number
    uint16_t inheritedCount = 0;
    uint16_t newVirtualCount = 0;
    uint16_t instanceSlots = 0;
    uint16_t vmFlags = 0;
    uint16_t kind = 0;
    ClassHook hook = nullptr;
    ObjectHandle classObject = 0;        // java/lang/Class object, made on first request
    RuntimeClass* nextInBucket = nullptr;
    const uint8_t* attributes = nullptr; // class-level attributes_count
    const uint8_t* utfPool = nullptr;    // prepared classes: the UtfPool their names come from
    InterfaceCache* interfaceCache = nullptr;
    ResolvedEntry* resolutionCache = nullptr;  // made on first use (engine/resolution_cache.h)
    int32_t stackTraceCounter = 0;
    uint32_t id = 0;                     // class registry id (object header word = id << 2)
    std::string_view name;               // internal name, from the this-class constant
    uint32_t byteLength = 0;             // length of `bytes`; every offset read was checked against it
    uint32_t utfPoolLength = 0;          // length of the UtfPool at `utfPool`
    uint32_t constantDataLength = 0;     // prepared classes: length of the constant data block
    uint16_t superClassIndex = 0;        // constant index of super_class, 0 for java/lang/Object
    uint16_t interfaceCount = 0;
    const uint8_t* interfaceIndexes = nullptr;  // interfaceCount big-endian u16 constant indexes
    bool linked = false;                 // set once the parse has linked the class (circularity test)
    // Initialisation beyond VMFLAG_INIT_STARTED: CLASS_INIT_RUNNING while an
    // initialiser of the class runs (initOwner is the VmThread running it),
    // CLASS_INIT_FAILED once it failed (the class is erroneous); 0 with the
    // started flag set means initialised.
    uint8_t initState = 0;
    const void* initOwner = nullptr;
    uint8_t* ownedBytes = nullptr;       // copied class bytes of a loader-defined class (freed on unload)
    // BootstrapMethods attribute: the first entry (u2 method handle index, u2
    // argument count, the argument indexes), checked at load; nullptr when none.
    const uint8_t* bootstrapMethods = nullptr;
    uint16_t bootstrapMethodCount = 0;

    RuntimeClass* superclass() const { return ancestorCount ? ancestors[ancestorCount - 1] : nullptr; }
    bool isInterface() const { return flags & ACC_INTERFACE; }
    bool isSystem() const { return vmFlags & VMFLAG_SYSTEM; }
    bool initialised() const { return (vmFlags & VMFLAG_INIT_STARTED) && initState == 0; }
};

}  // namespace kiv
