// ZipSource: an opened zip archive in the class path. A name opens the
// archive entry of exactly that name.
#pragma once
#include <memory>

#include "classpath/class_sources.h"
#include "classpath/zip_archive.h"

namespace kiv {

class ZipSource final : public ClassSource {
public:
    explicit ZipSource(std::shared_ptr<ZipArchive> archive) : archive_(std::move(archive)) {}
    std::unique_ptr<SourceEntry> openNarrow(std::string_view name) override;
    std::string describe() const override { return "zip:" + archive_->origin(); }
    const std::shared_ptr<ZipArchive>& archive() const { return archive_; }

private:
    std::shared_ptr<ZipArchive> archive_;
};

}  // namespace kiv
