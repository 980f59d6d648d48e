// kivpack create OUT.kiv [-C DIR] PATH...
// Packs files and directory trees into a version-1 image. Entries are named by
// their path relative to the current -C directory (default "."), so
// "-C classes ." packs the contents of classes/ under their own names.
#include "classpath/image_writer.h"
#include "platform/files.h"
#include "platform/paths.h"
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

int createCommand(const Arguments& args) {
    if (args.empty()) return fail("create: missing output file");
    const std::string& output = args[0];
    std::string baseDirectory = ".";
    std::vector<ImageWriterEntry> entries;
    bool sawPath = false;
    std::string error;
    for (size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "-C") {
            if (++i == args.size()) return fail("create: -C needs a directory");
            baseDirectory = args[i];
            if (!platform::directoryExists(baseDirectory))
                return fail("create: no such directory: " + baseDirectory);
            continue;
        }
        sawPath = true;
        const std::string& path = args[i];
        std::vector<std::string> parts;
        if (!splitRelativePath(path, &parts)) return fail("create: path leaves its directory: " + path);
        std::string name;
        for (const std::string& part : parts) name = joinName(name, part);
        std::string location = !path.empty() && path[0] == '/' ? path : platform::joinPath(baseDirectory, path);
        if (!addPath(location, name, &entries, &error)) return fail("create: " + error);
    }
    if (!sawPath) return fail("create: nothing to pack (give a PATH)");

    auto image = writeImage(std::move(entries), &error);
    if (!image) return fail("create: " + error);
    if (!platform::writeFileAtomically(output, image->data(), image->size(), false, &error))
        return fail("create: " + error);
    return 0;
}

}  // namespace kiv::kivpack
