// The Java-hybrid check: when the class library archive carries Java-runnable
// twins of its classes (entries under "_J_/") and a Java runtime is
// registered, the launch properties "this.hybrid.*" tell the class library
// where the runtime and a jar copy of the archive are, so that it can run the
// program on that runtime instead.
#pragma once
#include <map>
#include <memory>
#include <string>

namespace kiv {

class RegistryStore;
class ZipArchive;

struct HybridFacts {
    std::shared_ptr<ZipArchive> archive;  // the class library archive, or null
    std::string archivePath;
    RegistryStore* machineRegistry = nullptr;
    std::string programPath;  // the host module's file, else the program's
};

// Adds the "this.hybrid.*" properties to `properties` when the check passes;
// leaves them untouched otherwise.
void runHybridCheck(const HybridFacts& facts, std::map<std::string, std::string>& properties);

}  // namespace kiv
