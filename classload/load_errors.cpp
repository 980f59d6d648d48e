// Raising and remembering class-loading failures.
#include "classload/load_errors.h"

#include "engine/exceptions.h"

namespace kiv {
namespace {
// Holds only the most recent failure: each raise overwrites both fields, and
// clearLastClassLoadFailure resets them to empty strings.
ClassLoadFailure lastFailure;
}

// The failure is stored before throwException runs, so it stays readable however the throw turns
// out.
void raiseLoadError(std::string_view exceptionClass, std::string_view message) {
    lastFailure.exceptionClass.assign(exceptionClass);
    lastFailure.message.assign(message);
    throwException(exceptionClass, message);
}

void raiseClassFormatError(std::string_view className, std::string_view reason) {
    std::string message(className);
    message += " - ";
    message += reason;
    raiseLoadError("java/lang/ClassFormatError", message);
}

const ClassLoadFailure& lastClassLoadFailure() { return lastFailure; }
void clearLastClassLoadFailure() { lastFailure = ClassLoadFailure{}; }

}  // namespace kiv
