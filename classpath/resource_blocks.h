// Resource blocks appended to the end of the program's executable file.
//
// Each block is framed by its length D (big-endian u32, counted from the first
// byte of the leading marker to the last byte of the trailing marker):
//
//   D | 0..3 padding bytes to a 4-aligned file offset | container | D
//
// where the container has the wrapper image layout and holds entries named
// TYPE/NAME in upper case. Blocks are found by walking back from the end of
// the file, so the block nearest the end comes first. The program file is
// searched once per process; the blocks are read into memory of their own and
// kept for the whole run.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "classpath/wrapper_image.h"

namespace kiv {

// The data of one block, held in committed memory that the block owns.
class ResourceBlock {
public:
    explicit ResourceBlock(size_t length);
    ~ResourceBlock();
    ResourceBlock(ResourceBlock&& other) noexcept;
    ResourceBlock& operator=(ResourceBlock&& other) noexcept;
    ResourceBlock(const ResourceBlock&) = delete;
    ResourceBlock& operator=(const ResourceBlock&) = delete;

    // False when the memory could not be reserved and committed.
    bool ready() const { return data_ != nullptr; }
    uint8_t* data() { return data_; }
    const uint8_t* data() const { return data_; }
    size_t length() const { return length_; }
    ImageView container() const { return ImageView(data_, length_); }

private:
    void release();

    uint8_t* data_ = nullptr;
    size_t length_ = 0;
};

// The entry name under which a resource of `type` named `name` is stored in a
// block: type + "/" + name with the letters a to z turned into A to Z (texts
// are UTF-8; other characters are kept as they are).
std::string resourceBlockKey(std::string_view type, std::string_view name);

// Walks the blocks at the end of the file at `path`, nearest the end first.
// Stops at the first frame that does not fit; the blocks found before it stay.
std::vector<ResourceBlock> collectResourceBlocks(const std::string& path);

// The same walk over `length` bytes read through `readAt(offset, into, count)`,
// which answers how many bytes it read (a file, or bytes already in memory).
using BlockReader = std::function<int64_t(uint64_t offset, void* into, size_t count)>;
std::vector<ResourceBlock> collectResourceBlocks(uint64_t length, const BlockReader& readAt);

// The blocks of the program's own file, collected at the first call.
const std::vector<ResourceBlock>& programResourceBlocks();

// Test hook: replaces the process-wide blocks with those collected from
// `path`, as if that file were the program. Not for use while other threads
// look resources up.
void useResourceBlocksFromFile(const std::string& path);

}  // namespace kiv
