// ImageSource: every opened wrapper image as one class source, and the
// memory-backed SourceEntry used for bytes that live for the whole run.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

#include "classpath/class_sources.h"

namespace kiv {

class ImageSource final : public ClassSource {
public:
    std::unique_ptr<SourceEntry> openNarrow(std::string_view name) override;
    std::string describe() const override { return "<images>"; }
};

// A SourceEntry over bytes that stay valid for the run (image or resource data).
std::unique_ptr<SourceEntry> makeMemoryEntry(const uint8_t* data, size_t length);

}  // namespace kiv
