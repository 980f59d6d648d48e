// The "Main-Class:" line of a jar manifest, read by the -jar option.
#include <string_view>

#include "classpath/zip_archive.h"

namespace kiv {

namespace {
constexpr std::string_view MANIFEST_NAME = "META-INF/MANIFEST.MF";
constexpr std::string_view MAIN_CLASS_KEY = "Main-Class:";
}  // namespace

std::optional<std::string> manifestMainClass(std::string_view text) {
    size_t pos = 0;
    while (pos < text.size()) {
        // Carriage returns and line feeds between lines are skipped.
        while (pos < text.size() && (text[pos] == '\r' || text[pos] == '\n')) ++pos;
        if (text.substr(pos, MAIN_CLASS_KEY.size()) == MAIN_CLASS_KEY) {
            size_t i = pos + MAIN_CLASS_KEY.size();
            // Blanks and control bytes after the colon are skipped; the name
            // is the run of bytes above 32 that follows.
            while (i < text.size() && static_cast<unsigned char>(text[i]) <= 32) ++i;
            size_t begin = i;
            while (i < text.size() && static_cast<unsigned char>(text[i]) > 32) ++i;
            if (i == begin) return std::nullopt;
            return std::string(text.substr(begin, i - begin));
        }
        size_t lineEnd = text.find('\n', pos);
        if (lineEnd == std::string_view::npos) break;
        pos = lineEnd + 1;
    }
    return std::nullopt;
}

std::optional<std::string> readManifestMainClass(const ZipArchive& archive) {
    const ZipEntryInfo* entry = archive.find(MANIFEST_NAME);
    if (entry == nullptr) return std::nullopt;
    std::vector<uint8_t> bytes;
    if (!archive.readEntry(*entry, bytes, nullptr)) return std::nullopt;
    return manifestMainClass(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace kiv
