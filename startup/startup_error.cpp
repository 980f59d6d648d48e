// showStartupError: the message that ends a launch whose boot failed.
#include "startup/startup_error.h"

#include <atomic>

#include "platform/console.h"
#include "startup/host_core.h"
#include "startup/vm_error.h"

namespace kiv {

namespace {
std::atomic<bool> fatalShown{false};
}

std::string startupErrorText(int code) {
    std::string text = "An error was found in the program being\nrun by the Kiv VM.\n\nError: ";
    if (code != 0) {
        text += vmErrorText(code);
        text += ' ';
    }
    return text;
}

void showStartupError(int code) {
    // The splash window and the wait cursor belong to the desktop
    // integration and the window layer; the box is the user's only news, so
    // it goes out whether or not they exist.
    if (HostCore* host = vmHost()) host->applicationStarted();
    platform::showMessageBox(STARTUP_ERROR_CAPTION, startupErrorText(code));
    fatalShown = true;
    // A launch that could not start is a failure to whoever started it.
    requestExit(1);
}

bool fatalErrorShown() { return fatalShown; }

}  // namespace kiv
