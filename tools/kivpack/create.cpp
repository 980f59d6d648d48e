// kivpack create OUT.kiv [--main CLASS] [-C DIR] PATH...
// Packs files and directory trees into a version-1 image. Entries are named by
// their path relative to the current -C directory (default "."), so
// "-C classes ." packs the contents of classes/ under their own names.
// --main writes the image's run entry, so that `kiv OUT.kiv` runs CLASS.
#include "classpath/image_writer.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "startup/launch_parser.h"
#include "tools/kivpack/kivpack.h"

namespace kiv::kivpack {

namespace {

std::string joinName(const std::string& prefix, const std::string& name) {
    return prefix.empty() ? name : prefix + "/" + name;
}

// Adds the file or tree at `path` under the entry name (or prefix) `name`.
bool addPath(const std::string& path, const std::string& name, std::vector<ImageWriterEntry>* entries,
             std::string* error) {
    if (platform::directoryExists(path)) {
        auto children = platform::listDirectory(path);
        if (!children) {
            *error = "cannot read directory: " + path;
            return false;
        }
        for (const std::string& child : *children) {
            if (!addPath(platform::joinPath(path, child), joinName(name, child), entries, error)) return false;
        }
        return true;
    }
    if (!platform::fileExists(path)) {
        *error = "no such file or directory: " + path;
        return false;
    }
    if (name.empty()) {
        *error = "a file needs a name inside the image: " + path;
        return false;
    }
    auto bytes = platform::readWholeFile(path);
    if (!bytes) {
        *error = "cannot read file: " + path;
        return false;
    }
    entries->push_back(ImageWriterEntry{name, std::move(*bytes)});
    return true;
}

}  // namespace

bool collectImageEntries(const Arguments& args, size_t from, PackedImage* packed, std::string* error) {
    std::string baseDirectory = ".";
    bool sawPath = false;
    for (size_t i = from; i < args.size(); ++i) {
        if (args[i] == "-C") {
            if (++i == args.size()) {
                *error = "-C needs a directory";
                return false;
            }
            baseDirectory = args[i];
            if (!platform::directoryExists(baseDirectory)) {
                *error = "no such directory: " + baseDirectory;
                return false;
            }
            continue;
        }
        if (args[i] == "--main") {
            if (++i == args.size() || args[i].empty()) {
                *error = "--main needs a class name";
                return false;
            }
            packed->mainClass = args[i];
            continue;
        }
        sawPath = true;
        const std::string& path = args[i];
        std::vector<std::string> parts;
        if (!splitRelativePath(path, &parts)) {
            *error = "path leaves its directory: " + path;
            return false;
        }
        std::string name;
        for (const std::string& part : parts) name = joinName(name, part);
        std::string location = !path.empty() && path[0] == '/' ? path : platform::joinPath(baseDirectory, path);
        if (!addPath(location, name, &packed->entries, error)) return false;
    }
    if (!sawPath) {
        *error = "nothing to pack (give a PATH)";
        return false;
    }
    if (packed->mainClass) {
        // The run entry kiv looks for when the image has no "<name>.run" of
        // its own: the image keeps working under any file name.
        const std::string& text = *packed->mainClass;
        packed->entries.push_back(ImageWriterEntry{DEFAULT_RUN_ENTRY, std::vector<uint8_t>(text.begin(), text.end())});
    }
    return true;
}

int createCommand(const Arguments& args) {
    if (args.empty()) return fail("create: missing output file");
    const std::string& output = args[0];
    PackedImage packed;
    std::string error;
    if (!collectImageEntries(args, 1, &packed, &error)) return fail("create: " + error);

    auto image = writeImage(std::move(packed.entries), &error);
    if (!image) return fail("create: " + error);
    if (!platform::writeFileAtomically(output, image->data(), image->size(), false, &error))
        return fail("create: " + error);
    return 0;
}

}  // namespace kiv::kivpack
