// The ClassSourceList and the lookups through it.
#include "classpath/class_sources.h"

#include "classpath/class_sources_state.h"
#include "classpath/image_source.h"
#include "classpath/image_table.h"

namespace kiv {

namespace {

bool hasClassFileMagic(const EntryBytes& bytes) {
    return bytes.length >= 4 && bytes.data[0] == 0xCA && bytes.data[1] == 0xFE && bytes.data[2] == 0xBA &&
           bytes.data[3] == 0xBE;
}

}  // namespace

ClassSourcesState& classSourcesState() {
    static ClassSourcesState state;
    return state;
}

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
    ClassSourcesGuard guard;
    auto& list = classSourcesState().list;
    if (atFront) {
        list.push_front(std::move(source));
    } else {
        list.push_back(std::move(source));
    }
}

void addImageSource() {
    ClassSourcesGuard guard;
    ClassSourcesState& s = classSourcesState();
    if (s.imageSourceAdded) return;
    s.imageSourceAdded = true;
    addSource(std::make_shared<ImageSource>(), false);
}

std::unique_ptr<SourceEntry> openInSources(std::string_view name) {
    ClassSourcesGuard guard;
    for (const auto& source : classSourcesState().list) {
        if (auto entry = source->openNarrow(name)) return entry;
    }
    return nullptr;
}

ClassBytes findClassBytes(std::string_view className) {
    std::string name(className);
    name += ".class";
    ClassBytes result;
    // Images first: their entries may be prepared classes, which carry a
    // magic of their own, so they are taken without the class-file check.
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
    if (!entry->getBytes(bytes)) {
        result.error = entry->errorText();
        if (result.error.empty()) result.error = "the class file could not be read";
        return result;
    }
    entry.reset();
    if (!hasClassFileMagic(bytes)) return result;

    result.found = true;
    result.length = bytes.length;
    if (!bytes.owned) {
        result.data = bytes.data;
        return result;
    }
    ClassSourcesState& s = classSourcesState();
    std::lock_guard<std::mutex> kept(s.keptLock);
    s.keptClassBytes.push_back(std::move(bytes.block));
    result.data = s.keptClassBytes.back().data();
    return result;
}

std::vector<std::string> describeClassSources() {
    ClassSourcesGuard guard;
    std::vector<std::string> out;
    for (const auto& source : classSourcesState().list) out.push_back(source->describe());
    return out;
}

void setSourceStreamFactory(const SourceStreamFactory& factory) {
    ClassSourcesGuard guard;
    classSourcesState().streams = factory;
}

// Read without the lock: the factory is installed once at start-up, before
// any stream is asked for.
const SourceStreamFactory& sourceStreamFactory() { return classSourcesState().streams; }

void releaseClassSources() {
    ClassSourcesGuard guard;
    ClassSourcesState& s = classSourcesState();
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
