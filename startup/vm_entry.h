// The VM's entry points for hosting programs, and the launch they run.
//
// On this platform a module is named by its file path: `hostModule` and
// `programModule` are NUL-terminated paths (or null). A null program module
// means the process's own executable; a null host module means the VM runs
// as a program of its own.
#pragma once
#include <string>
#include <vector>

#if defined(__GNUC__)
#define KIV_EXPORT __attribute__((visibility("default")))
#else
#define KIV_EXPORT
#endif

extern "C" {

// Runs the VM with an 8-bit (modified UTF-8) launch command line; returns the
// exit code.
KIV_EXPORT int KivMain(void* instance, void* previousInstance, const char* commandLine, int showMode,
                       void* hostModule, void* programModule);
// The same with a 16-bit command line.
KIV_EXPORT int KivMainW(void* instance, void* previousInstance, const char16_t* commandLine, int showMode,
                        void* hostModule, void* programModule);
}

namespace kiv {

class HostCore;

// The host text by which other launches find a resident VM.
inline constexpr const char* RESIDENT_HOST_TEXT = "Preloaded Lom VM";

// 1 when this machine stores the first (lower-address) word of the double
// 1.0 as nonzero, i.e. high word first; 0 on little-endian machines.
int measureDoubleWordOrder();

// Parses the launch, boots, runs the program and shuts the VM down; returns
// the exit code. The launch is `arguments` when given (the process's own,
// already merged with the default command line), else the host's command
// line text.
int runVm(HostCore& host, const std::vector<std::string>* arguments = nullptr);

// The kiv program: runs the VM with the process arguments exactly as the
// shell split them.
int runProgram(const std::vector<std::string>& arguments, int showMode);

}  // namespace kiv
