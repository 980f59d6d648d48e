// ConsoleInput: reads standard input byte for byte as it comes.
#include "io/console_input.h"

#include <mutex>

#include "platform/file_handles.h"

namespace kiv {

int64_t ConsoleInput::read(void* buffer, int64_t count) {
    // A non-positive count is reported as end of stream (-1), the same result as a read that gets
    // zero bytes.
    if (count <= 0) return -1;
    int error = 0;
    int64_t n = platform::readStandardInput(buffer, static_cast<size_t>(count), &error);
    if (n > 0) return n;
    if (n == 0) return -1;
    // A failed read returns 0, not -1, after recording the OS error.
    setOsError(error, "Error reading from console.");
    return 0;
}

bool ConsoleInput::write(const void*, int64_t) {
    setError("Can't write to this stream.");
    return false;
}

ConsoleInput* consoleInput() {
    // The mutex lets only one caller create the instance, even when several threads ask for it on
    // first use.
    static std::mutex lock;
    static ConsoleInput* instance = nullptr;
    std::lock_guard<std::mutex> guard(lock);
    if (!instance) {
        instance = new ConsoleInput();
        registerPeer(instance);
    }
    return instance;
}

}  // namespace kiv
