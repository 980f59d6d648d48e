// The "Main-Class:" and "Class-Path:" attributes of a jar manifest, read by
// the -jar option.
#include <string>
#include <string_view>
#include <vector>

#include "classpath/zip_archive.h"

namespace kiv {

namespace {
constexpr std::string_view MANIFEST_NAME = "META-INF/MANIFEST.MF";
constexpr std::string_view MAIN_CLASS_KEY = "Main-Class:";
constexpr std::string_view CLASS_PATH_KEY = "Class-Path:";

std::optional<std::string> readManifest(const ZipArchive& archive) {
    const ZipEntryInfo* entry = archive.find(MANIFEST_NAME);
    if (entry == nullptr) return std::nullopt;
    std::vector<uint8_t> bytes;
    if (!archive.readEntry(*entry, bytes, nullptr)) return std::nullopt;
    return std::string(bytes.begin(), bytes.end());
}

// The lines of a manifest with continuation lines joined to the line they
// continue (the jar tool wraps lines at 72 bytes).
std::vector<std::string> logicalLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        if (line.starts_with(" ") && !lines.empty()) lines.back().append(line.substr(1));
        else lines.emplace_back(line);
        pos = end;
        if (pos < text.size() && text[pos] == '\r') ++pos;
        if (pos < text.size() && text[pos] == '\n') ++pos;
    }
    return lines;
}

}  // namespace

std::vector<std::string> manifestClassPath(std::string_view text) {
    std::vector<std::string> entries;
    for (const std::string& line : logicalLines(text)) {
        if (!std::string_view(line).starts_with(CLASS_PATH_KEY)) continue;
        std::string_view value = std::string_view(line).substr(CLASS_PATH_KEY.size());
        size_t at = 0;
        while (at < value.size()) {
            while (at < value.size() && value[at] == ' ') ++at;
            size_t end = value.find(' ', at);
            if (end == std::string_view::npos) end = value.size();
            if (end > at) entries.emplace_back(value.substr(at, end - at));
            at = end;
        }
        break;
    }
    return entries;
}

std::vector<std::string> readManifestClassPath(const ZipArchive& archive) {
    std::optional<std::string> text = readManifest(archive);
    return text ? manifestClassPath(*text) : std::vector<std::string>{};
}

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
    std::optional<std::string> text = readManifest(archive);
    return text ? manifestMainClass(*text) : std::nullopt;
}

}  // namespace kiv
