// The program's default command line: the "Text" resource "CommandLine"
// (on this platform an entry TEXT/COMMANDLINE of a block appended to the
// program file), merged with the process arguments.
#include "classpath/module_resource.h"
#include "startup/command_line.h"

namespace kiv {

std::string assembleCommandLine(std::string_view arguments) {
    ModuleResourceRef resource = findResource(ResourceModule::PROGRAM, "CommandLine", "Text");
    if (!resource || resource->size() == 0) return std::string(arguments);
    std::string_view defaultLine(reinterpret_cast<const char*>(resource->data()), resource->size());
    return mergeCommandLine(defaultLine, arguments);
}

}  // namespace kiv
