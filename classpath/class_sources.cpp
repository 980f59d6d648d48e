// The ClassSourceList, the class path set-up and the lookups through them.
#include "classpath/class_sources.h"

#include <deque>
#include <mutex>
#include <optional>

#include "classpath/directory_source.h"
#include "classpath/image_source.h"
#include "classpath/image_table.h"
#include "classpath/module_resource.h"
#include "classpath/zip_source.h"
#include "platform/files.h"
#include "platform/sync.h"
#include "startup/launch_options.h"
#include "startup/vm_flags.h"

namespace kiv {

namespace {

bool hasClassFileMagic(const EntryBytes& bytes) {
    return bytes.length >= 4 && bytes.data[0] == 0xCA && bytes.data[1] == 0xFE && bytes.data[2] == 0xBA &&
           bytes.data[3] == 0xBE;
}

}  // namespace

std::unique_ptr<SourceEntry> ClassSource::openWide(std::u16string_view name) {
    // Names are modified UTF-8 inside the sources: Java strings carry no
    // surrogate processing, so each 16-bit unit is encoded on its own, and
    // U+0000 takes two bytes, so a name never holds a NUL byte.
    std::string narrow;
    narrow.reserve(name.size());
    for (char16_t c : name) {
        if (c != 0 && c < 0x80) {
            narrow += static_cast<char>(c);
        } else if (c < 0x800) {
            narrow += static_cast<char>(0xC0 | (c >> 6));
            narrow += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            narrow += static_cast<char>(0xE0 | (c >> 12));
            narrow += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            narrow += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return openNarrow(narrow);
}

void addSource(std::shared_ptr<ClassSource> source, bool atFront) {
    if (!source) return;
    ListGuard guard;
    if (atFront) {
        state().list.push_front(std::move(source));
    } else {
        state().list.push_back(std::move(source));
    }
}

void addImageSource() {
    ListGuard guard;
    if (state().imageSourceAdded) return;
    state().imageSourceAdded = true;
    addSource(std::make_shared<ImageSource>(), false);
}

bool classPathIsSetUp() {
    ListGuard guard;
    return state().setUp;
}

std::unique_ptr<SourceEntry> openInSources(std::string_view name) {
    ListGuard guard;
    for (const auto& source : state().list) {
        if (auto entry = source->openNarrow(name)) return entry;
    }
    return nullptr;
}

ClassBytes findClassBytes(std::string_view className) {
    std::string name(className);
    name += ".class";
    ClassBytes result;
    uint32_t imageLength = 0;
    const uint8_t* utfPool = nullptr;
    if (const uint8_t* data = findInImages(name, &imageLength, &utfPool)) {
        result.found = true;
        result.fromImage = true;
        result.data = data;
        result.length = imageLength;
        result.utfPool = utfPool;
        return result;
    }
    if (!classPathIsSetUp()) setUpClassPath();
    std::unique_ptr<SourceEntry> entry = openInSources(name);
    if (!entry) return result;
    EntryBytes bytes;
    bool read = entry->getBytes(bytes);
    entry.reset();
    if (!read || !hasClassFileMagic(bytes)) return result;

    result.found = true;
    result.length = bytes.length;
    if (!bytes.owned) {
        result.data = bytes.data;
        return result;
    }
    SourcesState& s = state();
    std::lock_guard<std::mutex> kept(s.keptLock);
    s.keptClassBytes.push_back(std::move(bytes.block));
    result.data = s.keptClassBytes.back().data();
    return result;
}

std::string classPathText() {
    ListGuard guard;
    return state().text;
}

std::vector<std::string> classPathParts() {
    ListGuard guard;
    return state().parts;
}

std::shared_ptr<ZipArchive> classLibraryArchive() {
    ListGuard guard;
    return state().classLibrary;
}

std::vector<std::string> describeClassSources() {
    ListGuard guard;
    std::vector<std::string> out;
    for (const auto& source : state().list) out.push_back(source->describe());
    return out;
}

void setSourceStreamFactory(const SourceStreamFactory& factory) {
    ListGuard guard;
    state().streams = factory;
}

const SourceStreamFactory& sourceStreamFactory() { return state().streams; }

void releaseClassSources() {
    ListGuard guard;
    SourcesState& s = state();
    s.list.clear();
    s.imageSourceAdded = false;
    s.setUp = false;
    s.text.clear();
    s.parts.clear();
    s.classLibrary.reset();
    std::lock_guard<std::mutex> kept(s.keptLock);
    s.keptClassBytes.clear();
}

}  // namespace kiv
