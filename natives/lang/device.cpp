// Natives of kiv/sys/Device other than the message box: beeps, capabilities,
// the idle timer, the battery, pending events, the screen rotation and the
// resident VM's preload state.
#include "engine/exceptions.h"
#include "engine/interpreter_state.h"
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "gui/native_window.h"
#include "platform/battery.h"
#include "platform/user_terminal.h"
#include "platform/window_system.h"
#include "startup/host_core.h"
#include "startup/launch_options.h"
#include "threads/native_calls.h"
#include "threads/vm_threads.h"

namespace kiv::natives {

namespace {

// GUI_CAN_MESSAGEBOX + GUI_CAN_DISPLAYTEXT + GUI_CAN_BEEP.
constexpr int32_t GUI_CAPABILITIES = 1 + 8 + 16;

// Asks for the resident VM (a round trip to its socket, which may take up to
// the answer time-out when a resident hangs) on a native call thread.
class PreloadQuery : public NativeCallHandler {
public:
    explicit PreloadQuery(bool sendQuit) : sendQuit_(sendQuit) {}
    void execute() override {
        if (HostCore* host = vmHost()) state_ = host->findRunning(sendQuit_);
    }
    Slot deliver(Slot* high) override {
        *high = 0;
        return static_cast<Slot>(state_);
    }

private:
    bool sendQuit_;
    int state_ = 0;
};

// Rings the display's bell, or the terminal's without a display. Opening the
// display may take a moment, so this runs on a native call thread too.
class Beep : public NativeCallHandler {
public:
    void execute() override {
        if (!platform::ringDisplayBell()) platform::ringTerminalBell();
    }
};

class ResetIdle : public NativeCallHandler {
public:
    void execute() override { platform::resetDisplayIdleTimer(); }
    Slot deliver(Slot* high) override {
        *high = 0;
        return 1;
    }
};

class BatteryQuery : public NativeCallHandler {
public:
    void execute() override { percent_ = platform::batteryPercent(); }
    Slot deliver(Slot* high) override {
        *high = 0;
        return static_cast<Slot>(percent_);
    }

private:
    int percent_ = -1;
};

// The Java thread that is running, or nullptr for the VM's own (the system
// thread, or none at all).
VmThread* callingJavaThread() {
    VmThread* t = CurrentThread;
    if (!t || t == systemVmThread() || t->kind != THREAD_KIND_JAVA) return nullptr;
    ObjectHandle system = systemThreadObject();
    if (system && t->threadObject == system) return nullptr;
    return t;
}

}  // namespace

// nativeMessageBeep(type): the type only chooses a sound on systems with
// sound themes; every type rings the bell here.
Slot deviceNativeMessageBeep(Slot*) { return startNativeCall(std::make_unique<Beep>()); }

Slot deviceNativeFlashMessage(Slot*) {
    throwException("java/lang/UnsupportedOperationException");
    return 0;
}

Slot deviceNativeGetGUICapabilities(Slot*) { return GUI_CAPABILITIES; }

Slot deviceNativeResetIdleState(Slot*) { return startNativeCall(std::make_unique<ResetIdle>()); }

// nativeGetBatteryState(which): the charge of the machine's battery in
// percent, BATTERY_STATE_UNKNOWN (-1) without one.
Slot deviceNativeGetBatteryState(Slot*) { return startNativeCall(std::make_unique<BatteryQuery>()); }

// pendingEvents(what): 0 asks whether any window has an event to deliver;
// 2 marks the calling thread as an event handler; 1 asks whether the caller
// should yield to the event handlers (not when it is one itself). 1 and 2
// are false on the VM's own thread.
Slot devicePendingEvents(Slot* args) {
    int32_t what = argInt(args, 0);
    if (what == 0) return gui::anyWindowHasDeliverableEvent(gui::monotonicMs()) ? 1 : 0;
    VmThread* t = callingJavaThread();
    if (!t) return 0;
    if (what == 2) {
        t->eventHandler = 1;
        return 1;
    }
    if (what == 1) return t->eventHandler ? 0 : 1;
    return 0;
}

// getSetRotation(value, get): the display rotation of the launch option -R.
Slot deviceGetSetRotation(Slot* args) {
    if (!argBool(args, 1)) launchOptions().screenRotation = argInt(args, 0);
    return static_cast<Slot>(launchOptions().screenRotation);
}

Slot deviceGetPreloadState(Slot* args) { return startNativeCall(std::make_unique<PreloadQuery>(argBool(args, 0))); }

}  // namespace kiv::natives
