// The VM_FLAGS word and the window option bits. The flag names and values are
// the class library's own (kiv/sys/VmConstants); the library reads the word
// through kiv/sys/Vm.getSetVMValue and the window layer reads both.
#pragma once
#include <cstdint>

namespace kiv {

enum : uint32_t {
    VM_FLAG_USING_CLASSES = 1,
    VM_FLAG_IS_MOBILE = 2,
    VM_FLAG_SLOW_MACHINE = 4,
    VM_FLAG_IS_MONOCHROME = 8,
    VM_FLAG_NO_KEYBOARD = 16,
    VM_FLAG_NO_MOUSE_POINTER = 32,
    VM_FLAG_IS_APPLET = 64,
    VM_FLAG_NO_WINDOWS = 128,
    VM_FLAG_SIP_BUTTON_ON_SCREEN = 256,
    VM_FLAG_NO_CR = 512,
    VM_FLAG_LOW_MEMORY = 4096,
    VM_FLAG_NO_PEN = 16384,
    VM_FLAG_USE_NATIVE_TEXT_INPUT = 32768,
    VM_FLAG_HAS_SOFT_KEYS = 65536,
    VM_FLAG_SIP_BUTTON_ALWAYS_SHOWN = 131072,
    VM_FLAG_NO_GUI = 262144,
    VM_FLAG_HAS_BACK_BUTTON = 524288,
    VM_FLAG_NO_VISIBLE_WINDOW = 1048576,
    VM_FLAG_MAXIMIZE_APPS = 2097152,
    VM_FLAG_LOAD_FAKE_FILE = 4194304,
    VM_FLAG_SIP_DISABLED = 8388608,
    VM_FLAG_SYSTEM_FONTS_ONLY = 16777216,
    VM_FLAG_USE_SOFT_KEYPAD = 33554432,
    VM_FLAG_HIDDEN_SOFTKEYS = 67108864,
    VM_FLAG_HAS_SOFTKEY_MENU_BUTTON = 134217728,
};

// Window option bits (LaunchOptions::windowOptionBits).
enum : uint8_t {
    WINDOW_OPTION_SINGLE_WINDOW = 0x04,   // from VMOptions.singleWindowed at boot
    WINDOW_OPTION_SOFT_KEYS = 0x08,
    WINDOW_OPTION_SIMULATE_SIP = 0x20,
    WINDOW_OPTION_DEVICE = 0x40,          // set with 0x08 by the device options
};

}  // namespace kiv
