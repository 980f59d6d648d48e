// Reading the wrapper image container in place, with every read bounds-checked.
#include "classpath/wrapper_image.h"

namespace kiv {

// Compares byte by byte over the shorter length, then lets the length decide: key "AB" against
// name "ABC" is equal over two bytes, and 2 < 3 gives -1.
int compareEntryKey(const char* key, size_t keyLength, std::string_view name) {
    size_t span = keyLength < name.size() ? keyLength : name.size();
    for (size_t i = 0; i < span; ++i) {
        auto a = static_cast<unsigned char>(key[i]);
        auto b = static_cast<unsigned char>(name[i]);
        if (a != b) return a < b ? -1 : 1;
        if (a == 0) break;   // both end here as zero-terminated texts: equal over the span
    }
    if (keyLength == name.size()) return 0;
    return keyLength < name.size() ? -1 : 1;
}

// base_ and size_ are kept even when the view stays invalid, so formatVersion still reads the
// magic.
ImageView::ImageView(const uint8_t* base, size_t size) : base_(base), size_(size) {
    if (!base || size < IMAGE_HEADER_SIZE) return;
    uint64_t count = readBigEndian32(base + 4);
    // The offset table (N + 1 words) must fit behind the header.
    if (IMAGE_HEADER_SIZE + 4 * (count + 1) > size) return;
    count_ = static_cast<uint32_t>(count);
    valid_ = true;
}

int ImageView::formatVersion() const {
    if (!base_ || size_ < IMAGE_MAGIC_VERSION_2.size()) return 1;
    return std::string_view(reinterpret_cast<const char*>(base_), 4) == IMAGE_MAGIC_VERSION_2 ? 2 : 1;
}

std::optional<ImageEntryView> ImageView::entry(uint32_t index) const {
    if (!valid_ || index >= count_) return std::nullopt;
    const uint8_t* table = base_ + IMAGE_HEADER_SIZE;
    uint64_t start = readBigEndian32(table + 4 * uint64_t(index));
    uint64_t end = readBigEndian32(table + 4 * (uint64_t(index) + 1));
    // Checking end against size_ and start + 2 against end also keeps start and its two-byte name
    // length inside the container.
    if (end > size_ || start + 2 > end) return std::nullopt;
    uint64_t stored = readBigEndian16(base_ + start);
    if (start + 2 + stored > end) return std::nullopt;
    const char* name = reinterpret_cast<const char*>(base_ + start + 2);
    size_t trueLength = static_cast<size_t>(stored);
    while (trueLength > 0 && name[trueLength - 1] == '\0') --trueLength;
    ImageEntryView view;
    view.name = std::string_view(name, trueLength);
    view.data = base_ + start + 2 + stored;
    view.length = static_cast<uint32_t>(end - start - 2 - stored);
    return view;
}

std::optional<ImageEntryView> ImageView::find(const char* key, size_t keyLength) const {
    if (!valid_ || count_ == 0) return std::nullopt;
    uint32_t lo = 0, hi = count_;
    for (;;) {
        // lo is an inclusive and hi an exclusive bound; the sum is taken in 64 bits so it cannot
        // wrap.
        uint32_t mid = static_cast<uint32_t>((uint64_t(lo) + hi) / 2);
        std::optional<ImageEntryView> candidate = entry(mid);
        if (!candidate) return std::nullopt;
        int order = compareEntryKey(key, keyLength, candidate->name);
        if (order == 0) return candidate;
        // mid equals lo only when a single candidate is left, and it did not match.
        if (mid == lo) return std::nullopt;
        if (order < 0)
            hi = mid;
        else
            lo = mid;
    }
}

}  // namespace kiv
