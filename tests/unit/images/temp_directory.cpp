// TempDirectory for the tests: made under $TMPDIR (or /tmp), removed at the end.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "tests/unit/images/image_fixtures.h"

namespace kiv::testing {

TempDirectory::TempDirectory() {
    const char* root = std::getenv("TMPDIR");
    // TMPDIR is used only when it is set and non-empty.
    std::string pattern = std::string(root && *root ? root : "/tmp") + "/kiv-test-XXXXXX";
    // mkdtemp replaces the six X characters in place, which is why it gets the string's writable
    // buffer and the result is then read from the same string.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary directory");
    path_ = pattern;
}

TempDirectory::~TempDirectory() {
    std::error_code ignored;
    // The error_code overload keeps the destructor from throwing; a failed removal is ignored.
    std::filesystem::remove_all(path_, ignored);
}

void TempDirectory::write(const std::string& name, const std::vector<uint8_t>& bytes) const {
    std::filesystem::path target = file(name);
    // Makes any parent directories first, so names such as "zdir/inner" can be written; the binary
    // stream truncates an existing file.
    std::filesystem::create_directories(target.parent_path());
    std::ofstream out(target, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

}  // namespace kiv::testing
