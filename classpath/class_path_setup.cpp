// The class path: its text from the launch options, a source for each part,
// the class library archive and the resource archives, and the archives
// added later (-jar, class file roots).
#include "classpath/class_sources.h"

#include "classpath/class_sources_state.h"
#include "classpath/directory_source.h"
#include "classpath/image_table.h"
#include "classpath/module_resource.h"
#include "classpath/zip_source.h"
#include "platform/files.h"
#include "platform/program_paths.h"
#include "startup/launch_options.h"
#include "startup/vm_flags.h"

namespace kiv {

namespace {

constexpr std::string_view CLASS_LIBRARY_ARCHIVE = "kiv-classes.zip";
constexpr std::string_view RESOURCE_ARCHIVE = "kiv-resources.zip";
constexpr std::string_view ARCHIVE_RESOURCE_TYPE = "ZIPFILE";
// The platform's path separator joins the parts of the class path text, as
// java.class.path shows it; splitting accepts ";" too.
constexpr char CLASS_PATH_SEPARATOR = ':';

std::string joinPath(std::string_view directory, std::string_view name) {
    std::string path(directory);
    if (!path.empty() && path.back() != '/' && path.back() != '\\') path += '/';
    path.append(name);
    return path;
}

std::shared_ptr<ZipArchive> openArchiveFile(const std::string& path) {
    return platform::fileExists(path) ? ZipArchive::openFile(path) : nullptr;
}

// A resource's bytes stay in the block's memory for the run, so the archive
// reads them in place.
std::shared_ptr<ZipArchive> openArchiveResource(const ModuleResourceRef& resource) {
    if (!resource) return nullptr;
    return ZipArchive::openMemory(resource->data(), resource->size());
}

// A class path part: a readable file that opens as an archive is a
// ZipSource; anything else is a DirectorySource, even a directory that does
// not exist (it simply never finds anything).
// A wrapper image named on the class path joins the opened images (their
// one source answers for all of them); it has no source of its own.
bool isImagePart(const std::string& part) {
    return part.size() > 4 && part.compare(part.size() - 4, 4, ".kiv") == 0;
}

std::shared_ptr<ClassSource> sourceForPart(const std::string& part) {
    if (isImagePart(part) && openImage(part, nullptr, false)) return nullptr;
    if (auto archive = openArchiveFile(part)) return std::make_shared<ZipSource>(archive);
    return std::make_shared<DirectorySource>(part);
}

void useAsClassLibrary(std::shared_ptr<ZipArchive> archive, bool atFront) {
    classSourcesState().classLibrary = archive;
    addSource(std::make_shared<ZipSource>(std::move(archive)), atFront);
}

// The class library archive: beside the program (or its host) it goes to
// the front; from the working directory to the end; as a program resource
// to the front again.
void addClassLibraryArchive() {
    const ProgramLocation& location = programLocation();
    std::vector<std::string> besideProgram{joinPath(location.programDirectory, CLASS_LIBRARY_ARCHIVE)};
    if (!location.hostModuleFile.empty()) {
        besideProgram.push_back(joinPath(location.hostDirectory, CLASS_LIBRARY_ARCHIVE));
    }
    for (const std::string& path : besideProgram) {
        if (auto archive = openArchiveFile(path)) return useAsClassLibrary(std::move(archive), true);
    }
    if (auto archive = openArchiveFile(std::string(CLASS_LIBRARY_ARCHIVE))) {
        return useAsClassLibrary(std::move(archive), false);
    }
    ModuleResourceRef resource = findProgramResource(CLASS_LIBRARY_ARCHIVE, ARCHIVE_RESOURCE_TYPE);
    if (auto archive = openArchiveResource(resource)) useAsClassLibrary(std::move(archive), true);
}

// Every "kiv-resources.zip" of the program module and then of the host
// module, all at the end. Both lookups end in the appended blocks, so an
// archive held there is added twice; the second copy is never reached
// before the first and costs only its entry table.
void addResourceArchives() {
    std::vector<ModuleResourceRef> resources;
    findResources(ResourceModule::PROGRAM, RESOURCE_ARCHIVE, ARCHIVE_RESOURCE_TYPE, &resources);
    findResources(ResourceModule::HOST, RESOURCE_ARCHIVE, ARCHIVE_RESOURCE_TYPE, &resources);
    for (const ModuleResourceRef& resource : resources) {
        if (auto archive = openArchiveResource(resource)) addSource(std::make_shared<ZipSource>(archive), false);
    }
}

}  // namespace

std::vector<std::string> splitClassPath(std::string_view text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find_first_of(";:", start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// The class path text: the ApplicationDirectory's "classes" folder and the
// directory itself, then either the class path the command line named or,
// when it named none, CLASSPATH or else the working directory. The working
// directory joins only then: a stray class file where the user happens to
// stand must not shadow the program's own classes.
std::string classPathTextOf(const LaunchOptions& options) {
    std::string text;
    auto append = [&text](std::string_view part) {
        if (part.empty()) return;
        if (!text.empty()) text += CLASS_PATH_SEPARATOR;
        text.append(part);
    };
    if (options.applicationDirectory) {
        append(*options.applicationDirectory + "/classes");
        append(*options.applicationDirectory);
    }
    if (!options.classPathGiven) {
        bool found = false;
        std::string environment = platform::environmentVariable("CLASSPATH", &found);
        append(found && !environment.empty() ? environment : std::string("."));
    }
    if (options.classPathAddition) append(*options.classPathAddition);
    return text;
}

void setUpClassPath() {
    ClassSourcesGuard guard;
    ClassSourcesState& s = classSourcesState();
    if (s.setUp) return;

    LaunchOptions& options = launchOptions();
    std::string text = classPathTextOf(options);
    options.vmFlags |= VM_FLAG_USING_CLASSES;

    s.parts = splitClassPath(text);
    s.setUp = true;
    for (const std::string& part : s.parts) addSource(sourceForPart(part), false);
    // The jar of -jar is already the first source; it heads the text too.
    if (options.jarFile) {
        text = text.empty() ? *options.jarFile : *options.jarFile + CLASS_PATH_SEPARATOR + text;
        s.parts.insert(s.parts.begin(), *options.jarFile);
    }
    s.text = text;
    addClassLibraryArchive();
    addResourceArchives();
}

bool classPathIsSetUp() {
    ClassSourcesGuard guard;
    return classSourcesState().setUp;
}

void addToClassPath(std::string_view text) {
    ClassSourcesGuard guard;
    ClassSourcesState& s = classSourcesState();
    if (!s.setUp) {
        // Before set-up the text joins the class path the options give, so
        // set-up builds its source in class path order.
        std::optional<std::string>& addition = launchOptions().classPathAddition;
        addition = addition && !addition->empty() ? *addition + CLASS_PATH_SEPARATOR + std::string(text)
                                                  : std::string(text);
        return;
    }
    // After set-up the text grows and the new parts are searched last.
    s.text = s.text.empty() ? std::string(text) : s.text + CLASS_PATH_SEPARATOR + std::string(text);
    for (const std::string& part : splitClassPath(text)) {
        s.parts.push_back(part);
        addSource(sourceForPart(part), false);
    }
}

std::shared_ptr<ZipArchive> addZipSourceArchive(const std::string& path) {
    auto archive = openArchiveFile(path);
    if (archive) addSource(std::make_shared<ZipSource>(archive), false);
    return archive;
}

bool addZipSource(const std::string& path) { return addZipSourceArchive(path) != nullptr; }

std::string classPathText() {
    ClassSourcesGuard guard;
    return classSourcesState().text;
}

std::vector<std::string> classPathParts() {
    ClassSourcesGuard guard;
    return classSourcesState().parts;
}

std::shared_ptr<ZipArchive> classLibraryArchive() {
    ClassSourcesGuard guard;
    return classSourcesState().classLibrary;
}

}  // namespace kiv
