// kiv/sys/Vm.getStreamedResource(Class, String name, boolean wantFile): a
// native stream over a resource of the class path. The sources are asked
// first (a file entry gives its file when wantFile, else any entry gives a
// stream over its bytes); a name no source has is looked up in the images
// directly. 0 when nothing is found. The Class argument is not used.
// kiv/sys/ResourceStream.openImageEntry(String name): a stream over the entry
// of the open wrapper images only (the first image holding it), the bytes
// behind the library's kiv: resource URLs.
#include "classpath/class_sources.h"
#include "classpath/image_table.h"
#include "classpath/source_entry.h"
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "io/memory_stream.h"
#include "memory/objects.h"

namespace kiv::natives {

namespace {

// Gives the stream its id; 0 (and the stream released) when the table is full.
Slot handOutStream(PlatformStream* stream) {
    uint32_t id = registerPeer(stream);
    if (id == 0) {
        closeOnce(stream);
        dropPeerReference(stream);
    }
    return id;
}

}  // namespace

Slot resourceStreamOpenImageEntry(Slot* args) {
    ObjectHandle name = argObject(args, 0);
    if (!storageOf(name)) return 0;
    uint32_t length = 0;
    // Image bytes stay mapped for the whole run, so the stream may borrow them.
    const uint8_t* data = findInImages(stringToUtf8(name), &length);
    return data ? handOutStream(new MemoryStream(data, length)) : 0;
}

Slot vmGetStreamedResource(Slot* args) {
    ObjectHandle name = argObject(args, 1);
    bool wantFile = argBool(args, 2);
    if (!storageOf(name)) return 0;
    std::string text = stringToUtf8(name);
    PlatformStream* stream = nullptr;
    if (std::unique_ptr<SourceEntry> entry = openInSources(text)) {
        stream = wantFile ? entry->openFile() : entry->openStream();
    } else {
        uint32_t length = 0;
        // Image bytes stay mapped for the whole run, so the stream may borrow them.
        if (const uint8_t* data = findInImages(text, &length)) stream = new MemoryStream(data, length);
    }
    return stream ? handOutStream(stream) : 0;
}

}  // namespace kiv::natives
