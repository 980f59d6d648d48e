// VmErrorCodes: the VM's fatal-condition codes and their texts, and the
// process-wide VmErrorRecord. The code itself is the interpreter's global
// `InterpreterErrorCode` (engine/interpreter_state.h): a nonzero value stops every
// activation, and start-up reads it after the boot to decide on the error box.
#pragma once
#include <string_view>

namespace kiv {

enum VmError : int {
    VM_ERROR_NONE = 0,
    VM_ERROR_SANITY = 1,
    VM_ERROR_INCOMPATIBLE_DEVICE = 2,
    VM_ERROR_CANT_ACCESS_CORE_CLASSES = 3,
    VM_ERROR_CANT_ACCESS_APP_CLASSES = 4,
    VM_ERROR_CANT_ALLOCATE_MEMORY = 5,
    VM_ERROR_OUT_OF_CLASS_MEMORY = 6,
    VM_ERROR_OUT_OF_OBJECT_MEMORY = 7,
    VM_ERROR_NATIVE_STACK_OVERFLOW = 8,
    VM_ERROR_NATIVE_STACK_UNDERFLOW = 9,
    VM_ERROR_STACK_OVERFLOW = 10,
    VM_ERROR_BAD_CLASS = 11,
    VM_ERROR_BAD_OPCODE = 12,
    VM_ERROR_CANT_FIND_CLASS = 13,
    VM_ERROR_CANT_FIND_METHOD = 14,
    VM_ERROR_CANT_FIND_FIELD = 15,
    VM_ERROR_NULL_OBJECT_ACCESS = 16,
    VM_ERROR_NULL_ARRAY_ACCESS = 17,
    VM_ERROR_INDEX_OUT_OF_RANGE = 18,
    VM_ERROR_DIVIDE_BY_ZERO = 19,
    VM_ERROR_BAD_CLASS_CAST = 20,
    VM_ERROR_CLASS_TOO_LARGE = 21,
    VM_ERROR_APPLICATION = 22,
    VM_ERROR_USER_1 = 23,
    VM_ERROR_LOCATION = 24,
    VM_ERROR_INVALID_COROUTINE_CALL = 25,
    VM_ERROR_NOT_AN_APPLICATION_CLASS = 26,
    VM_ERROR_CANT_CREATE_APPLICATION_CLASS = 27,
    VM_ERROR_STRING_INDEX_OUT_OF_RANGE = 28,
    VM_ERROR_CANT_FIND_CLASS_LIBRARY = 29,
    VM_ERROR_OUT_OF_SYSTEM_RESOURCES = 30,
};

constexpr int VM_ERROR_LAST = VM_ERROR_OUT_OF_SYSTEM_RESOURCES;

// The text shown for a code in the start-up error box; empty for 0 and for
// codes outside the table.
std::string_view vmErrorText(int code);

// The text buffers that follow the code in the VmErrorRecord. Nothing in this
// system fills them; they are kept (and cleared) so natives that report more
// detail have a place for it.
struct VmErrorTexts {
    char text1[128];
    char text2[40];
    char text3[128];
    char text4[128];
};
VmErrorTexts& vmErrorTexts();

// Clears the code and the texts (prepareMemory does this once).
void clearVmErrorRecord();
// Reads the current code and clears it.
int takeVmErrorCode();

}  // namespace kiv
