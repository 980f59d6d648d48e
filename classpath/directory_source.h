// DirectorySource: a class path directory. A name opens the file at
// directory + "/" + name when that is an existing, readable plain file.
#pragma once
#include <string>

#include "classpath/class_sources.h"

namespace kiv {

class DirectorySource final : public ClassSource {
public:
    explicit DirectorySource(std::string directory) : directory_(std::move(directory)) {}
    std::unique_ptr<SourceEntry> openNarrow(std::string_view name) override;
    std::string describe() const override { return directory_; }
    const std::string& directory() const { return directory_; }

private:
    std::string directory_;
};

// A SourceEntry over a file read on demand.
std::unique_ptr<SourceEntry> makeFileEntry(std::string path);

}  // namespace kiv
