// kivpack: writes wrapper images, lists and extracts them, and appends
// resource blocks to executables. Each command takes its arguments after the
// command word and returns the process exit status (0, or 1 after printing one
// line "kivpack: ..." on standard error).
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "classpath/image_writer.h"

namespace kiv::kivpack {

using Arguments = std::vector<std::string>;

int createCommand(const Arguments& args);
int listCommand(const Arguments& args);
int extractCommand(const Arguments& args);
int appendCommand(const Arguments& args);
int exeCommand(const Arguments& args);
int prepareCommand(const Arguments& args);

// What "create" and "exe" pack: the entries, and the class that runs them.
struct PackedImage {
    std::vector<ImageWriterEntry> entries;
    std::optional<std::string> mainClass;   // --main
};

// Reads "[--main CLASS] [-C DIR] PATH..." from args[from] on; on failure
// `error` says why (without the "kivpack:" prefix).
bool collectImageEntries(const Arguments& args, size_t from, PackedImage* packed, std::string* error);

// The kiv program beside kivpack (bin/ when installed, the build
// directory's kiv for build/tools/kivpack), or nothing.
std::optional<std::string> findKivBesideKivpack();

// Prints "kivpack: <message>" and returns 1.
int fail(const std::string& message);

// Splits a relative path into its components, dropping empty and "."
// components. False for a ".." component, which could leave the directory.
bool splitRelativePath(const std::string& path, std::vector<std::string>* parts);

}  // namespace kiv::kivpack
