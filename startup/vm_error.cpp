// The VmErrorCode texts and the VmErrorRecord.
#include "startup/vm_error.h"

#include <array>
#include <cstring>

#include "engine/interpreter_state.h"

namespace kiv {

namespace {

// Index = code. The texts are the VM's own messages and are shown as they stand.
constexpr std::array<std::string_view, VM_ERROR_LAST + 1> ERROR_TEXTS = {
    "",
    "sanity",
    "incompatible device",
    "can't access tavo classes",
    "can't access app classes",
    "can't allocate memory",
    "out of class memory",
    "out of object memory",
    "native stack overflow",
    "native stack underflow",
    "stack overflow",
    "bad class",
    "bad opcode",
    "can't find class",
    "can't find method",
    "can't find field",
    "null object access",
    "null array access",
    "index out of range",
    "divide by zero",
    "bad class cast",
    "class too large",
    "application error",
    "User Error 1",
    "Location Error",
    "invalid Coroutine call",
    "Not a valid application class",
    "Can't create application class",
    "string index out of range",
    "Can't find class library",
    "Out of system resources",
};

VmErrorTexts errorTexts;

}  // namespace

std::string_view vmErrorText(int code) {
    if (code < 0 || code > VM_ERROR_LAST) return {};
    return ERROR_TEXTS[static_cast<size_t>(code)];
}

VmErrorTexts& vmErrorTexts() { return errorTexts; }

void clearVmErrorRecord() {
    InterpreterErrorCode = 0;
    std::memset(&errorTexts, 0, sizeof errorTexts);
}

int takeVmErrorCode() {
    // The record's code is 16 bits wide; keep what a native stores in range.
    int code = InterpreterErrorCode & 0xFFFF;
    InterpreterErrorCode = 0;
    return code;
}

}  // namespace kiv
