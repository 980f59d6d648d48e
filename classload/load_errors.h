// The one way class loading reports failures: a Java exception raised by
// class name and message, remembered as the last class-loading failure so
// that start-up diagnostics (and tests) can tell what went wrong even when no
// exception object could be made.
#pragma once
#include <string>
#include <string_view>

namespace kiv {

struct ClassLoadFailure {
    std::string exceptionClass;   // internal name, e.g. "java/lang/ClassFormatError"
    std::string message;
};

// Raises `exceptionClass` with `message` and records it.
void raiseLoadError(std::string_view exceptionClass, std::string_view message);
// java/lang/ClassFormatError with the class name and a short reason.
void raiseClassFormatError(std::string_view className, std::string_view reason);

const ClassLoadFailure& lastClassLoadFailure();
void clearLastClassLoadFailure();

}  // namespace kiv
