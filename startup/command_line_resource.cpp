// The program's default command line: the "Text" resource "CommandLine"
// (on this platform an entry TEXT/COMMANDLINE of a block appended to the
// program file), merged with the process arguments.
#include "classpath/module_resource.h"
#include "startup/command_line.h"

namespace kiv {

namespace {

std::string defaultCommandLine() {
    ModuleResourceRef resource = findResource(ResourceModule::PROGRAM, "CommandLine", "Text");
    if (!resource || resource->size() == 0) return {};
    return std::string(reinterpret_cast<const char*>(resource->data()), resource->size());
}

}  // namespace

std::string assembleCommandLine(std::string_view arguments) {
    return mergeCommandLine(defaultCommandLine(), arguments);
}

std::vector<std::string> assembleLaunchArguments(const std::vector<std::string>& arguments) {
    return mergeLaunchArguments(defaultCommandLine(), arguments);
}

}  // namespace kiv
