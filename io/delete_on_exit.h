// Files to delete when the process ends normally (File.deleteOnExit): the
// most recently registered first, as Java does.
#pragma once
#include <string>

namespace kiv {

void deleteOnExit(const std::string& path);

}  // namespace kiv
