// kivpack prepare OUT.kiv [--pool] [--library LIB] [--main CLASS] [-C DIR] PATH...
// Writes a version-2 image: every class of the input is loaded and linked by
// the VM's own class loader (no class initialiser runs) and written as a
// PreparedClass record, so kiv loads it without parsing. Other files are
// carried over as they are. PATH may be a class file, a directory tree, a
// jar or zip archive (its entries) or a version-1 image (its entries).
//
// The classes link against the class library: LIB (an image, a directory of
// class files, or a kiv program carrying its library), by default the one
// inside the kiv beside kivpack, unless the input holds java/lang/Object
// itself (the class library being prepared). An application image must run
// with the class library it was prepared against: the method tables of its
// records name method records of the library's classes.
//
// Without --pool the image holds a "_UtfPool_" and one record per class (any
// number of images can be used together); with --pool it holds one
// "_ClassPool_" (at most 1023 classes; one such image per process, meant for
// the class library).
#include <deque>

#include "classload/class_lookup.h"
#include "classload/load_errors.h"
#include "classload/lookup_context.h"
#include "classload/prepared_writer.h"
#include "classpath/class_pool.h"
#include "classpath/image_table.h"
#include "classpath/resource_blocks.h"
#include "classpath/wrapper_image.h"
#include "classpath/zip_archive.h"
#include "engine/exceptions.h"
#include "memory/strings.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "startup/launch_options.h"
#include "startup/launch_parser.h"
#include "startup/memory_setup.h"
#include "tools/kivpack/kivpack.h"

namespace kiv::kivpack {

namespace {

constexpr std::string_view kClassSuffix = ".class";
constexpr std::string_view kLibraryEntry = "KIVFILE/KIV.KIV";

// Image bytes registered with the VM; they must outlive every class.
std::deque<std::vector<uint8_t>> gKeptImages;
std::vector<ResourceBlock> gKeptBlocks;

bool endsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

bool isClassEntry(std::string_view name) {
    // module-info and multi-release variants are not classes of the class path.
    return endsWith(name, kClassSuffix) && !endsWith(name, "module-info.class") && name.find("META-INF/") != 0;
}

bool addArchive(const std::string& path, std::vector<ImageWriterEntry>* entries, std::string* error) {
    std::string reason;
    auto archive = ZipArchive::openFile(path, &reason);
    if (!archive) {
        *error = "not a readable archive: " + path + (reason.empty() ? "" : " (" + reason + ")");
        return false;
    }
    for (const ZipEntryInfo& info : archive->entries()) {
        if (info.name.empty() || info.name.back() == '/') continue;   // directories
        std::vector<uint8_t> bytes;
        if (!archive->readEntry(info, bytes, &reason)) {
            *error = "cannot read " + info.name + " in " + path + ": " + reason;
            return false;
        }
        entries->push_back(ImageWriterEntry{info.name, std::move(bytes)});
    }
    return true;
}

bool addVersion1Image(const std::string& path, std::vector<ImageWriterEntry>* entries, std::string* error) {
    auto bytes = platform::readWholeFile(path);
    if (!bytes) {
        *error = "cannot read file: " + path;
        return false;
    }
    ImageView view(bytes->data(), bytes->size());
    if (!view.valid()) {
        *error = "not a wrapper image: " + path;
        return false;
    }
    if (view.formatVersion() == 2) {
        *error = "already a prepared image: " + path;
        return false;
    }
    for (uint32_t i = 0; i < view.entryCount(); ++i) {
        auto entry = view.entry(i);
        if (!entry) {
            *error = "malformed entry " + std::to_string(i) + " in " + path;
            return false;
        }
        entries->push_back(ImageWriterEntry{std::string(entry->name),
                                            std::vector<uint8_t>(entry->data, entry->data + entry->length)});
    }
    return true;
}

struct PrepareOptions {
    std::string output;
    bool classPool = false;
    std::optional<std::string> library;
    PackedImage input;
};

bool parseArguments(const Arguments& args, PrepareOptions* options, std::string* error) {
    if (args.empty()) {
        *error = "missing output file";
        return false;
    }
    options->output = args[0];
    std::string directory = ".";
    bool sawPath = false;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--pool") {
            options->classPool = true;
        } else if (arg == "--library" || arg == "-C" || arg == "--main") {
            if (i + 1 == args.size()) {
                *error = arg + " needs a value";
                return false;
            }
            const std::string& value = args[++i];
            if (arg == "--library") {
                options->library = value;
            } else if (arg == "-C") {
                directory = value;
                if (!platform::directoryExists(directory)) {
                    *error = "no such directory: " + directory;
                    return false;
                }
            } else {
                // The run entry kiv looks for, as "create --main" writes it.
                options->input.entries.push_back(
                    ImageWriterEntry{DEFAULT_RUN_ENTRY, std::vector<uint8_t>(value.begin(), value.end())});
            }
        } else {
            sawPath = true;
            std::string location = !arg.empty() && arg[0] == '/' ? arg : platform::joinPath(directory, arg);
            bool archive = endsWith(arg, ".jar") || endsWith(arg, ".zip");
            if (archive && platform::fileExists(location)) {
                if (!addArchive(location, &options->input.entries, error)) return false;
            } else if (endsWith(arg, ".kiv") && platform::fileExists(location)) {
                if (!addVersion1Image(location, &options->input.entries, error)) return false;
            } else if (!collectImageEntries({"-C", directory, arg}, 0, &options->input, error)) {
                return false;
            }
        }
    }
    if (!sawPath) {
        *error = "nothing to prepare (give a PATH)";
        return false;
    }
    return true;
}

// Registers image bytes with the VM, kept for the run.
bool registerKept(std::vector<uint8_t> bytes, const std::string& origin, std::string* error) {
    gKeptImages.push_back(std::move(bytes));
    const std::vector<uint8_t>& kept = gKeptImages.back();
    if (!registerImage(kept.data(), kept.size())) {
        *error = "not a usable wrapper image: " + origin;
        return false;
    }
    return true;
}

// The class library image inside a kiv program (its appended resource block).
bool registerProgramLibrary(const std::string& program, std::string* error) {
    std::vector<ResourceBlock> blocks = collectResourceBlocks(program);
    for (ResourceBlock& block : blocks) {
        auto entry = block.container().find(kLibraryEntry);
        if (!entry) continue;
        if (!registerImage(entry->data, entry->length)) break;
        gKeptBlocks.push_back(std::move(block));   // the entry's bytes live in the block
        return true;
    }
    *error = "no class library inside " + program;
    return false;
}

bool registerLibrary(const std::string& path, std::string* error) {
    if (platform::directoryExists(path)) {
        PackedImage tree;
        if (!collectImageEntries({"-C", path, "."}, 0, &tree, error)) return false;
        auto image = writeImage(std::move(tree.entries), error);
        return image && registerKept(std::move(*image), path, error);
    }
    auto bytes = platform::readWholeFile(path);
    if (!bytes) {
        *error = "cannot read class library: " + path;
        return false;
    }
    ImageView view(bytes->data(), bytes->size());
    if (!endsWith(path, ".kiv") || !view.valid()) return registerProgramLibrary(path, error);
    return registerKept(std::move(*bytes), path, error);
}

// What class loading said about the last failure, in one line.
std::string loadFailure(const std::string& className) {
    const ClassLoadFailure& failure = lastClassLoadFailure();
    if (failure.exceptionClass.empty()) return "cannot load class " + className + " (out of memory?)";
    std::string exceptionName = failure.exceptionClass;
    for (char& c : exceptionName)
        if (c == '/') c = '.';
    return "cannot load class " + className + ": " + exceptionName + ": " + failure.message;
}

bool inImage(const RuntimeClass* cls, const std::vector<uint8_t>& image) {
    return cls->bytes >= image.data() && cls->bytes < image.data() + image.size();
}

}  // namespace

int prepareCommand(const Arguments& args) {
    PrepareOptions options;
    std::string error;
    if (!parseArguments(args, &options, &error)) return fail("prepare: " + error);

    std::vector<ImageWriterEntry> resources;
    std::vector<std::string> classNames;
    bool hasObject = false;
    for (const ImageWriterEntry& entry : options.input.entries) {
        if (!isClassEntry(entry.name)) continue;
        classNames.push_back(entry.name.substr(0, entry.name.size() - kClassSuffix.size()));
        hasObject |= entry.name == "java/lang/Object.class";
    }
    // The input as a version-1 image, registered first so that its classes
    // are the ones found; writeImage also refuses duplicate names.
    auto inputImage = writeImage(options.input.entries, &error);
    if (!inputImage) return fail("prepare: " + error);
    for (ImageWriterEntry& entry : options.input.entries) {
        if (!isClassEntry(entry.name)) resources.push_back(std::move(entry));
    }
    options.input.entries.clear();
    if (!registerKept(std::move(*inputImage), "input", &error)) return fail("prepare: " + error);
    const std::vector<uint8_t>& input = gKeptImages.back();

    if (!options.library && !hasObject) {
        options.library = findKivBesideKivpack();
        if (!options.library) return fail("prepare: no kiv beside kivpack to take the class library from; name it with --library");
    }
    if (options.library && !registerLibrary(*options.library, &error)) return fail("prepare: " + error);

    LaunchOptions& launch = launchOptions();
    launch.maximumObjectMemoryBytes = int64_t{1} << 30;
    prepareMemory(1 << 20, 8 << 20, 64 << 20);
    if (!vmMemoryReady() || !prepareClassPoolTables()) return fail("prepare: cannot set up memory to load classes");

    // Classes are loaded and linked only; nothing of the program runs.
    DeferInitialisation noInitialisers;
    clearLastClassLoadFailure();
    RuntimeClass* string = loadClassNamed("java/lang/String");
    if (!string) return fail("prepare: " + loadFailure("java/lang/String"));
    setStringClass(string);

    std::vector<const RuntimeClass*> classes;
    for (const std::string& name : classNames) {
        clearLastClassLoadFailure();
        PendingException = 0;
        RuntimeClass* cls = loadClassNamed(name);
        if (!cls) return fail("prepare: " + loadFailure(name));
        if (!inImage(cls, input))
            return fail("prepare: class " + name + " is already in the class library; it cannot be replaced");
        classes.push_back(cls);
    }
    PreparedPoolKind kind = options.classPool ? PreparedPoolKind::ClassPool : PreparedPoolKind::UtfPool;
    auto image = writePreparedImage(classes, kind, std::move(resources), &error);
    if (!image) return fail("prepare: " + error);
    if (!platform::writeFileAtomically(options.output, image->data(), image->size(), false, &error))
        return fail("prepare: " + error);
    return 0;
}

}  // namespace kiv::kivpack
