// Class sources: the ordered ClassSourceList through which every class file
// and named resource is found, and the class path that fills it.
//
// Order of the list (openInSources walks it from the front; findClassBytes
// looks in the images before it): the class library archive "kiv-classes.zip"
// when found beside the program or as a program resource; the ImageSource;
// the class path parts in order; a "kiv-classes.zip" from the working
// directory; the "kiv-resources.zip" resource archives; archives added by -jar.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "classpath/source_entry.h"

namespace kiv {

class ZipArchive;
struct ZipEntryInfo;

// A place classes and resources come from. Names inside sources are 8-bit
// (UTF-8) text with "/" separators; the 16-bit form converts and forwards.
class ClassSource {
public:
    virtual ~ClassSource() = default;
    virtual std::unique_ptr<SourceEntry> openNarrow(std::string_view name) = 0;
    std::unique_ptr<SourceEntry> openWide(std::u16string_view name);
    // What the source reads (for diagnostics and tests): a path, "<images>", ...
    virtual std::string describe() const = 0;
};

// Links a source at the front or the end of the ClassSourceList.
void addSource(std::shared_ptr<ClassSource> source, bool atFront);

// Adds the ImageSource (all opened wrapper images) at the end of the list.
// Called by openImage on its first call, so images precede the class path.
void addImageSource();

// Builds the ClassPathText from the launch options and adds the class path's
// ZipSources and DirectorySources, the class library archive and the
// resource archives. Runs once; later calls return at once.
void setUpClassPath();
bool classPathIsSetUp();

// Appends ":" + text to the ClassPathText (or makes it the whole text when
// there is none yet). Only the text changes: sources come from setUpClassPath.
void addToClassPath(std::string_view text);

// Opens `path` as a zip archive and adds its ZipSource at the end of the
// list (the -jar option). False when it does not open.
bool addZipSource(const std::string& path);
// As addZipSource, and also hands out the opened archive (for the manifest).
std::shared_ptr<ZipArchive> addZipSourceArchive(const std::string& path);

// The bytes of a class file.
struct ClassBytes {
    bool found = false;
    const uint8_t* data = nullptr;      // valid for the run
    size_t length = 0;
    const uint8_t* utfPool = nullptr;   // the image's "_UtfPool_" when read from an image
    bool fromImage = false;
    // Set when the class file is there but could not be read (a damaged
    // archive entry): what went wrong and where. `found` stays false.
    std::string error;
};

// Looks up className + ".class" (internal form, "/" separators): in the
// images first, then through the ClassSourceList. A class file that does not
// start with CA FE BA BE counts as absent; one that cannot be read leaves
// `error` set. Bytes read from archives and
// directories are kept by the VM for the run.
ClassBytes findClassBytes(std::string_view className);

// The first SourceEntry any source of the list yields for `name`, or nullptr.
std::unique_ptr<SourceEntry> openInSources(std::string_view name);

// The ClassPathText (the value of "java.class.path"); empty before set-up.
std::string classPathText();
// The parsed parts of the class path (empty parts skipped).
std::vector<std::string> classPathParts();
// Splits a class path text at ";" and ":" (both separate parts on this
// platform), dropping empty parts.
std::vector<std::string> splitClassPath(std::string_view text);

// The archive that was taken as the class library ("kiv-classes.zip"), or nullptr.
std::shared_ptr<ZipArchive> classLibraryArchive();

// Descriptions of the sources in list order (diagnostics and tests).
std::vector<std::string> describeClassSources();

// Streams over entries are made by the I/O layer. It installs these makers
// at start-up; until then entries hand out no streams.
struct SourceStreamFactory {
    PlatformStream* (*memoryStream)(const uint8_t* data, size_t length) = nullptr;
    PlatformStream* (*fileStream)(const std::string& path) = nullptr;
    // A stream over a zip entry's bytes: stored or inflated (method 8).
    PlatformStream* (*zipEntryStream)(std::shared_ptr<ZipArchive> archive,
                                      const ZipEntryInfo& entry) = nullptr;
};
void setSourceStreamFactory(const SourceStreamFactory& factory);
const SourceStreamFactory& sourceStreamFactory();

// Drops every source, the class path text and the kept class bytes (VM
// shutdown; tests use it to start over).
void releaseClassSources();

}  // namespace kiv
