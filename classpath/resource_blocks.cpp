// Collecting the resource blocks appended to the program file.
#include "classpath/resource_blocks.h"

#include <mutex>
#include <new>

#include "platform/files.h"
#include "platform/program_paths.h"

namespace kiv {

namespace {

constexpr uint32_t kMinimumFrame = 9;   // two markers and at least one byte between

// The process-wide block list, filled once.
struct BlockList {
    std::mutex mutex;
    bool collected = false;
    std::vector<ResourceBlock> blocks;
};

BlockList& blockList() {
    static BlockList list;
    return list;
}

bool readWord(const BlockReader& readAt, uint64_t offset, uint32_t* value) {
    uint8_t bytes[4];
    if (readAt(offset, bytes, 4) != 4) return false;
    *value = readBigEndian32(bytes);
    return true;
}

}  // namespace

// Ordinary heap memory: a program has a few blocks, but a damaged file can
// frame thousands of tiny ones, and a mapping each would cost two system
// calls per block. The allocator maps large blocks by itself.
ResourceBlock::ResourceBlock(size_t length) {
    if (length == 0) return;
    data_ = new (std::nothrow) uint8_t[length];
    if (data_) length_ = length;
}

ResourceBlock::~ResourceBlock() { release(); }

ResourceBlock::ResourceBlock(ResourceBlock&& other) noexcept
    : data_(other.data_), length_(other.length_) {
    other.data_ = nullptr;
    other.length_ = 0;
}

ResourceBlock& ResourceBlock::operator=(ResourceBlock&& other) noexcept {
    if (this != &other) {
        release();
        data_ = other.data_;
        length_ = other.length_;
        other.data_ = nullptr;
        other.length_ = 0;
    }
    return *this;
}

void ResourceBlock::release() {
    delete[] data_;
    data_ = nullptr;
    length_ = 0;
}

std::string resourceBlockKey(std::string_view type, std::string_view name) {
    std::string key;
    key.reserve(type.size() + 1 + name.size());
    key.append(type).append("/").append(name);
    for (char& c : key)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return key;
}

std::vector<ResourceBlock> collectResourceBlocks(const std::string& path) {
    platform::ReadFile file;
    if (!file.open(path)) return {};
    int64_t length = file.size();
    if (length < 0) return {};
    return collectResourceBlocks(static_cast<uint64_t>(length), [&file](uint64_t offset, void* into, size_t count) {
        return file.readAt(offset, into, count);
    });
}

std::vector<ResourceBlock> collectResourceBlocks(uint64_t length, const BlockReader& readAt) {
    std::vector<ResourceBlock> blocks;
    uint64_t end = length;   // E: end of the region still searched
    while (end > 7) {
        uint32_t frame;
        if (!readWord(readAt, end - 4, &frame)) break;
        // A frame length below the minimum, with the top bit set or longer than
        // the region ends the search: the bytes before are the program itself.
        if (frame < kMinimumFrame || (frame & 0x80000000u) || frame > end) break;
        uint64_t start = end - frame;   // S: the leading marker
        uint32_t leading;
        if (!readWord(readAt, start, &leading) || leading != frame) break;
        uint64_t dataStart = (start + 7) & ~uint64_t(3);   // A: S + 4 rounded up to 4
        if (dataStart + 4 >= end) break;                   // no room for any data
        uint64_t dataLength = end - dataStart - 4;
        ResourceBlock block(static_cast<size_t>(dataLength));
        if (!block.ready()) break;
        if (readAt(dataStart, block.data(), block.length()) != int64_t(dataLength)) break;
        blocks.push_back(std::move(block));
        end = start;
    }
    return blocks;
}

const std::vector<ResourceBlock>& programResourceBlocks() {
    BlockList& list = blockList();
    std::lock_guard<std::mutex> guard(list.mutex);
    if (!list.collected) {
        list.blocks = collectResourceBlocks(platform::programFilePath());
        list.collected = true;
    }
    return list.blocks;
}

void useResourceBlocksFromFile(const std::string& path) {
    BlockList& list = blockList();
    std::lock_guard<std::mutex> guard(list.mutex);
    list.blocks = collectResourceBlocks(path);
    list.collected = true;
}

}  // namespace kiv
