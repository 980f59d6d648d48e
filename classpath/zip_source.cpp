// ZipSource and the zip-backed SourceEntry.
#include "classpath/zip_source.h"

namespace kiv {

namespace {

// Holds its archive, so the entry stays readable after the source is gone.
class ZipSourceEntry final : public SourceEntry {
public:
    ZipSourceEntry(std::shared_ptr<ZipArchive> archive, const ZipEntryInfo& entry)
        : archive_(std::move(archive)), entry_(entry) {}

    int64_t length() override { return entry_.uncompressedSize; }

    int64_t readAll(std::vector<uint8_t>& out) override {
        if (!archive_->readEntry(entry_, out, &errorText_)) {
            // Say which entry of which archive is damaged: the text reaches
            // the error the class loader raises.
            errorText_ += " (" + entry_.name + " in " + archive_->origin() + ")";
            return -1;
        }
        return static_cast<int64_t>(out.size());
    }

    PlatformStream* openStream() override {
        auto make = sourceStreamFactory().zipEntryStream;
        return make ? make(archive_, entry_) : nullptr;
    }

private:
    std::shared_ptr<ZipArchive> archive_;
    const ZipEntryInfo& entry_;   // lives as long as the archive
};

}  // namespace

std::unique_ptr<SourceEntry> ZipSource::openNarrow(std::string_view name) {
    const ZipEntryInfo* entry = archive_->find(name);
    if (entry == nullptr) return nullptr;
    return std::make_unique<ZipSourceEntry>(archive_, *entry);
}

}  // namespace kiv
