// KivMain and KivMainW: from a command line to the exit code.
#include "startup/vm_entry.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "classpath/class_sources.h"
#include "classpath/image_table.h"
#include "classpath/native_libraries.h"
#include "engine/slot.h"
#include "sound/wave_device.h"
#include "threads/foreign_calls.h"
#include "threads/scheduler.h"
#include "threads/vm_lock.h"
#include "threads/vm_threads.h"
#include "platform/process_signals.h"
#include "startup/command_line.h"
#include "startup/host_core.h"
#include "startup/launch_parser.h"
#include "startup/memory_setup.h"
#include "startup/splash_screen.h"
#include "startup/startup_error.h"
#include "startup/text_conversion.h"
#include "startup/vm_error.h"

namespace kiv {

namespace {

std::string moduleFile(void* module) { return module ? std::string(static_cast<const char*>(module)) : std::string(); }

// Releases what the VM holds for the run, in the order the owners expect:
// memory first (nothing runs Java code any more), then the images the
// classes were read from, then the native libraries.
void shutdownVm() {
    // Call-ins from other OS threads fail from here on: nothing will run them.
    closeForeignCalls();
    // The scheduler stops after its current slice. A Java thread that never
    // blocks cannot be stopped; the memory it runs in is then left alone for
    // the process to end with.
    if (!stopSchedulerThread(2000)) return;
    closeAllWaveDevices();
    VmLockGuard guard(vmLock());
    releaseVmMemory();
    releaseClassSources();
    releaseAllImages();
    releaseNativeLibraries();
}

}  // namespace

int measureDoubleWordOrder() {
    double one = 1.0;
    uint32_t firstWord = 0;
    std::memcpy(&firstWord, &one, sizeof firstWord);
    return firstWord != 0 ? 1 : 0;
}

int runVm(HostCore& host, const std::vector<std::string>* arguments) {
    // The socket layer needs no start-up on this platform. The option parser
    // and the boot run under the VM lock.
    ExitRequested = false;
    vmLock().lock();
    LaunchOutcome outcome = arguments ? parseLaunch(*arguments) : parseLaunch(host.commandLine());
    int code = takeVmErrorCode();
    vmLock().unlock();

    // A launch handed to a resident VM ends here, without the error box or shutdown.
    if (outcome.handedToResident) return 0;
    if (code != 0 && !outcome.quit) showStartupError(code);
    if (outcome.quit) return outcome.exitStatus;

    // This is where the main window surface (WindowSurface.mainSurface and
    // its nativeWindow) and the host go to the window layer once it exists.
    // The scheduler thread runs the Java threads from here on, and this
    // thread runs the host's loop as the GUI thread until the program quits.
    if (!host.quit()) {
        startSchedulerThread();
        host.runEventLoop();
    }

    shutdownVm();
    return host.exitCode();
}

int runKiv(const char* commandLine, const std::vector<std::string>* arguments, int showMode, void* hostModule,
           void* programModule, void* instance, void* previousInstance) {
    // A write to a closed pipe fails as a write error instead of ending the process.
    platform::ignoreBrokenPipeSignal();
    // The ".kiv" association was written by the program entry; the splash
    // screen shows while the VM starts.
    startSplash();
    VmHost host;
    doubleWordOrder = measureDoubleWordOrder();
    host.setHostText(RESIDENT_HOST_TEXT);
    host.init(instance, previousInstance, commandLine ? commandLine : "", showMode, moduleFile(hostModule),
              moduleFile(programModule), 0);
    // The display colour depth (VM_FLAG_IS_MONOCHROME) is the window
    // layer's to report once it opens the display.
    host.startPlatform(0, 0, true);
    int result = runVm(host, arguments);
    closeSplash();
    host.shutdown();
    return result;
}

int runProgram(const std::vector<std::string>& arguments, int showMode) {
    std::string text = joinArguments(arguments);
    return runKiv(text.c_str(), &arguments, showMode, nullptr, nullptr, nullptr, nullptr);
}

}  // namespace kiv

extern "C" KIV_EXPORT int KivMain(void* instance, void* previousInstance, const char* commandLine, int showMode,
                                  void* hostModule, void* programModule) {
    return kiv::runKiv(commandLine, nullptr, showMode, hostModule, programModule, instance, previousInstance);
}

extern "C" KIV_EXPORT int KivMainW(void* instance, void* previousInstance, const char16_t* commandLine,
                                   int showMode, void* hostModule, void* programModule) {
    std::string text = kiv::modifiedUtf8FromUtf16(commandLine);
    return KivMain(instance, previousInstance, text.c_str(), showMode, hostModule, programModule);
}
